/*
 * Gathers a glTF document as JSON beside its binary data, and writes the two as text or as a
 * binary file. Accessor stores numbers through View and returns the index by which the rest of
 * `document`, filled in by the caller, refers to them. Text and Binary complete a copy, so
 * building can go on afterwards.
 */
#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/bytes.h"
#include "base/crypto/base64.h"

namespace test {

/// A glTF file in the making, whose data is one buffer.
struct Gltf {
  int View(base::ByteView bytes) {
    document["bufferViews"].push_back(
        {{"buffer", 0}, {"byteOffset", buffer.size()}, {"byteLength", bytes.size()}});
    buffer += base::AsText(bytes);
    // Pads with zeros so that the next view is aligned for floats. A first view of 6 bytes keeps
    // its length of 6, and the next starts at 8.
    buffer.resize((buffer.size() + 3) / 4 * 4);
    return static_cast<int>(document["bufferViews"].size()) - 1;
  }

  /// `T` is float, or an unsigned integer of 8 or 16 bits.
  template <class T = float>
  int Accessor(int width, const std::vector<T>& numbers, bool normalized = false) {
    // The component type follows from the size of `T` alone, so a 32-bit integer would be labelled
    // as float. The count is in elements: 12 numbers of width 3 make 4 of VEC3.
    document["accessors"].push_back(
        {{"bufferView", View({reinterpret_cast<const std::uint8_t*>(numbers.data()),
                              numbers.size() * sizeof(T)})},
         {"componentType", sizeof(T) == 4   ? 5126
                           : sizeof(T) == 2 ? 5123
                                            : 5121},
         {"normalized", normalized},
         {"count", numbers.size() / width},
         {"type", width == 1    ? "SCALAR"
                  : width == 16 ? "MAT4"
                                : fmt::format("VEC{}", width)}});
    return static_cast<int>(document["accessors"].size()) - 1;
  }

  /// Without a URI the buffer is written into the text.
  std::string Text(std::string uri = "") const {
    if (uri.empty()) uri = "data:application/octet-stream;base64," + base::EncodeBase64(buffer);
    nlohmann::json whole = document;
    whole["buffers"] = {{{"byteLength", buffer.size()}, {"uri", uri}}};
    return whole.dump();
  }

  std::string Binary() const {
    nlohmann::json whole = document;
    // Without a URI, the buffer refers to the binary chunk that follows the JSON.
    whole["buffers"] = {{{"byteLength", buffer.size()}}};
    std::string text = whole.dump();
    // Chunks must end on a multiple of 4. JSON is padded with spaces, which parsers skip; View has
    // already padded the data.
    text.resize((text.size() + 3) / 4 * 4, ' ');
    // Copies the number as it lies in memory, so the host must be little-endian, like the format.
    const auto word = [](std::uint32_t n) { return std::string(reinterpret_cast<char*>(&n), 4); };
    // The explicit length keeps the zero byte that ends the chunk's name.
    const std::string chunks =
        word(text.size()) + "JSON" + text + word(buffer.size()) + std::string("BIN\0", 4) + buffer;
    // The total includes this 12-byte header: 20 bytes of JSON and 8 of data make chunks of 44 and
    // a total of 56.
    return "glTF" + word(2) + word(chunks.size() + 12) + chunks;
  }

  nlohmann::json document = {{"asset", {{"version", "2.0"}}}};
  std::string buffer;
};

}  // namespace test
