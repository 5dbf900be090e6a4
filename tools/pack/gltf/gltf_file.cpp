/*
 * Reads a glTF file through tinygltf and hands out its numbers to the rest of the import. The
 * constructor first parses the JSON itself, to explain some faults better than the parser does,
 * then lets the parser load the file with nothing but the source tree in its sight, and turns down
 * versions and required extensions that are not supported. After that, callers ask for accessors
 * by index, and a read goes from accessor to buffer view to buffer, with ranges checked on the way
 * and faults named by field. A small helper keeps imported names distinct.
 */
#include "pack/gltf/gltf_file.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include <nlohmann/json.hpp>

#include "base/http/url.h"
#include "base/log.h"
#include "base/number.h"
#include "base/text.h"

namespace pack::gltf {
namespace {

/// Extensions that need nothing of us: all number formats are read, and all materials are unlit.
constexpr std::string_view kKnownExtensions[] = {"KHR_mesh_quantization", "KHR_materials_unlit"};

/// An accessor need have no data, so the file's size does not bound its own.
constexpr std::size_t kMaxElements = 1 << 24;

template <class T>
double ReadComponent(base::ByteReader& reader, bool normalized) {
  const double value = reader.Read<T>();
  // Signed types reach one further down than up: -128 / 127 lies just below -1 and is held at -1.
  // An unsigned byte of 255 gives 1.
  return normalized ? std::max(value / std::numeric_limits<T>::max(), -1.0) : value;
}

double ReadComponent(base::ByteReader& reader, int type, bool normalized) {
  switch (type) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return ReadComponent<std::int8_t>(reader, normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return ReadComponent<std::uint8_t>(reader, normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return ReadComponent<std::int16_t>(reader, normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return ReadComponent<std::uint16_t>(reader, normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return ReadComponent<std::uint32_t>(reader, normalized);
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      // Never scaled down: divided by the largest float, a number would all but vanish.
      return ReadComponent<float>(reader, false);
    default:
      base::Fail("There is no component type {}", type);
  }
}

base::ByteReader ReaderAt(base::ByteView bytes, std::size_t offset) {
  base::ByteReader reader(bytes);
  reader.Take(offset);
  return reader;
}

/// Keeps the file of a picture that is written into the JSON. Nothing is decoded here, and a buffer
/// view is not touched, since the parser has not checked it.
bool KeepImageFile(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                   const unsigned char* bytes, int size, void*) {
  if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
  return true;
}

// "/heroes/../maps/a.png" becomes "maps/a.png". Under a leading "/", ".." cannot climb above the
// top, so "/../a.png" is "a.png".
std::string Normalized(const std::filesystem::path& path) {
  return path.lexically_normal().relative_path().string();
}

/// Lets the parser see the source tree, with "/" for its top, and no other file.
tinygltf::FsCallbacks TreeAccess(const SourceTree& tree) {
  return {
      .FileExists =
          [](const std::string& path, void* files) {
            // The parser may also try names that do not start from the folder it was given; these
            // are no files of the tree.
            return path.starts_with('/') &&
                   static_cast<const SourceTree*>(files)->Contains(Normalized(path));
          },
      .ExpandFilePath = [](const std::string& path, void*) { return path; },
      .ReadWholeFile =
          [](base::Bytes* bytes, std::string*, const std::string& path, void* files) {
            *bytes = static_cast<const SourceTree*>(files)->Read(Normalized(path));
            return true;
          },
      .user_data = const_cast<SourceTree*>(&tree),
  };
}

std::filesystem::path FolderOf(const Import& import) {
  // "/heroes" for heroes/knight.gltf, and "/" for a file at the top.
  return ("/" / std::filesystem::path(import.path())).parent_path();
}

/// The JSON of a .gltf file, or of the first chunk of a .glb one; none when there is none.
std::optional<nlohmann::json> DocumentOf(base::ByteView bytes) {
  constexpr std::size_t kHeader = 12;
  constexpr std::size_t kChunkHeader = 8;
  std::string_view text = base::AsText(bytes);
  if (text.starts_with("glTF")) {
    // Too short for its headers. The parser is left to say so, as it is for a chunk that claims
    // too much.
    if (bytes.size() < kHeader + kChunkHeader) return std::nullopt;
    base::ByteReader reader(bytes);
    reader.Take(kHeader);
    const std::uint32_t length = reader.Read<std::uint32_t>();
    // The check above keeps this from going below zero: a file of 30 bytes leaves at most 10 for
    // the chunk.
    if (length > bytes.size() - kHeader - kChunkHeader) return std::nullopt;
    text = text.substr(kHeader + kChunkHeader, length);
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    if (base::AsText(bytes).starts_with("glTF")) return std::nullopt;
    // Past the library's tag, the reason says where the text went wrong.
    const std::string_view reason = error.what();
    // The tag ends in "] ", hence the 2. The minimum keeps the start inside the text, past which
    // substr would throw.
    base::Fail("Not a valid glTF file: its JSON does not parse: {}",
               reason.substr(std::min(reason.find(']') + 2, reason.size())));
  }
}

bool IsBase64(std::string_view text) {
  while (text.ends_with('=')) text.remove_suffix(1);
  // The cast matters, since isalnum is undefined for a negative char. An empty text passes.
  return std::ranges::all_of(text, [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/';
  });
}

/// A data URI that the parser would take for the name of a file, or fail to decode unexplained.
void CheckDataUris(const nlohmann::json& document) {
  for (const char* list : {"buffers", "images"}) {
    const auto found = document.find(list);
    if (found == document.end() || !found->is_array()) continue;
    for (std::size_t i = 0; i < found->size(); ++i) {
      const nlohmann::json& element = (*found)[i];
      if (!element.is_object() || !element.contains("uri") || !element["uri"].is_string()) continue;
      const std::string uri = element["uri"];
      if (!uri.starts_with("data:")) continue;
      const std::size_t comma = uri.find(',');
      if (!tinygltf::IsDataURI(uri) || comma == std::string::npos) {
        base::Fail(
            "{}[{}].uri is a data URI of a kind that is not read: it must be base64, of "
            "application/octet-stream, application/gltf-buffer, image/png or image/jpeg",
            list, i);
      }
      if (!IsBase64(std::string_view(uri).substr(comma + 1))) {
        base::Fail("{}[{}].uri is a malformed data URI: what follows its comma is no base64", list,
                   i);
      }
    }
  }
}

/// The parser's reason, with the paths of the source tree relative to it, and without the bulk of
/// data URIs.
std::string Reason(std::string error) {
  constexpr std::size_t kLongestLine = 200;
  // The tree's top is "/" only for the parser; "/maps/a.bin" is to read "maps/a.bin", as in the
  // sources.
  error = base::ReplaceAll(base::Trim(error), "File not found : /", "File not found : ");
  std::string reason;
  for (std::string_view line : base::Split(error, '\n')) {
    if (line.size() > kLongestLine) line = line.substr(0, kLongestLine);
    reason += (reason.empty() ? "" : "; ") + std::string(line);
  }
  return reason.empty() ? "the parser gives no reason" : reason;
}

}  // namespace

File::File(const Import& import) : import_(import) {
  tinygltf::TinyGLTF parser;
  parser.SetImageLoader(KeepImageFile, nullptr);
  // Both hooks must be set before loading, and the tree behind them must last until it is done.
  parser.SetFsCallbacks(TreeAccess(import.tree()));

  const base::Bytes bytes = import.Read();
  const std::string_view text = base::AsText(bytes);
  if (const std::optional<nlohmann::json> document = DocumentOf(bytes)) CheckDataUris(*document);
  std::string error;
  std::string warning;  // Only of pictures that are missing, which matters if they are used.
  const bool parsed = text.starts_with("glTF")
                          ? parser.LoadBinaryFromMemory(&model_, &error, &warning, bytes.data(),
                                                        bytes.size(), FolderOf(import))
                          : parser.LoadASCIIFromString(&model_, &error, &warning, text.data(),
                                                       text.size(), FolderOf(import));
  if (!parsed) base::Fail("Not a valid glTF file: {}", Reason(error));
  CheckFeatures();
}

void File::CheckFeatures() {
  // With the dot, so that 2.0 and 2.1 pass but 20.0 does not.
  if (!model_.asset.version.starts_with("2.")) {
    base::Fail("glTF {} is not supported", model_.asset.version);
  }
  const auto is_known = [](const std::string& name) {
    return std::ranges::count(kKnownExtensions, name) > 0;
  };
  // Without an extension that it requires, a file cannot be read rightly, so that fails; one that
  // is merely used is left out with a warning.
  for (const std::string& name : model_.extensionsRequired) {
    if (!is_known(name)) base::Fail("It requires the extension {}, which is not supported", name);
  }
  for (const std::string& name : model_.extensionsUsed) {
    if (!is_known(name)) Unsupported("the extension " + name);
  }
  if (!model_.cameras.empty()) Unsupported("cameras");
  if (model_.scenes.size() > 1) Unsupported("further scenes");
}

void File::Unsupported(const std::string& what) {
  // Once for each file and matter: a hundred channels of animated weights make one warning.
  if (!reported_.insert(what).second) return;
  base::LogWarning("{}: not supported, and left out: {}", import_.path(), what);
}

std::string File::Resolve(const std::string& uri) const {
  // In heroes/knight.gltf, "my%20skin.png" becomes "heroes/my skin.png", a path as the source tree
  // has it.
  return Normalized(FolderOf(import_) / base::UnescapeUrl(uri));
}

base::ByteView File::View(int buffer_view, std::string_view field) const {
  const tinygltf::BufferView& view = Pick(model_.bufferViews, buffer_view, field, "buffer views");
  const tinygltf::Buffer& buffer = Pick(
      model_.buffers, view.buffer, fmt::format("bufferViews[{}].buffer", buffer_view), "buffers");
  // The offset is checked first and then subtracted, since offset plus length could wrap round. Of
  // 100 bytes, a view at 60 may take up to 40.
  if (view.byteOffset > buffer.data.size() ||
      view.byteLength > buffer.data.size() - view.byteOffset) {
    base::Fail("bufferViews[{}] reaches beyond the {} bytes of its buffer", buffer_view,
               buffer.data.size());
  }
  // Points into the model's buffer, so it lasts no longer than this File.
  return ReaderAt(buffer.data, view.byteOffset).Take(view.byteLength);
}

const tinygltf::Accessor& File::AccessorOf(int accessor, std::string_view field) const {
  return Pick(model_.accessors, accessor, field, "accessors");
}

int File::WidthOf(int accessor, std::string_view field) const {
  return tinygltf::GetNumComponentsInType(AccessorOf(accessor, field).type);
}

// Gives count * width numbers in a row, element by element. Doubles hold every 32-bit index
// exactly, where floats begin to skip whole numbers above 16777216.
std::vector<double> File::ReadNumbers(int index, int width, std::string_view field) const {
  const tinygltf::Accessor& accessor = AccessorOf(index, field);
  if (WidthOf(index, field) != width)
    base::Fail("Accessor {} is not of the type that its use needs", index);
  if (accessor.count > kMaxElements) base::Fail("Accessor {} is too long", index);

  // All zeros to begin with, which is what glTF lays down for an accessor without a buffer view.
  std::vector<double> numbers(accessor.count * width);
  // Moves the reader on by one element; the sparse values below rely on that.
  const auto read_element = [&](base::ByteReader& reader, std::size_t element) {
    for (double& number : std::span(numbers).subspan(element * width, width)) {
      number = ReadComponent(reader, accessor.componentType, accessor.normalized);
      if (!std::isfinite(number)) base::Fail("Accessor {} has a number that is not finite", index);
    }
  };

  if (accessor.bufferView >= 0) {
    const base::ByteView view =
        View(accessor.bufferView, fmt::format("accessors[{}].bufferView", index));
    const int stride = accessor.ByteStride(model_.bufferViews[accessor.bufferView]);
    if (stride <= 0) base::Fail("Accessor {} has no valid stride", index);
    for (std::size_t element = 0; element < accessor.count; ++element) {
      // A fresh reader for each element, as other data may lie between them: at a stride of 24,
      // element 2 begins 48 bytes past the accessor's offset.
      base::ByteReader reader = ReaderAt(view, accessor.byteOffset + element * stride);
      read_element(reader, element);
    }
  }
  if (const auto& sparse = accessor.sparse; sparse.isSparse) {
    base::ByteReader places =
        ReaderAt(View(sparse.indices.bufferView,
                      fmt::format("accessors[{}].sparse.indices.bufferView", index)),
                 sparse.indices.byteOffset);
    base::ByteReader values =
        ReaderAt(View(sparse.values.bufferView,
                      fmt::format("accessors[{}].sparse.values.bufferView", index)),
                 sparse.values.byteOffset);
    // Comes after the plain data, single elements of which it replaces. Both readers simply run
    // on, as places and values are packed without a stride.
    for (int i = 0; i < sparse.count; ++i) {
      const int place = base::Truncate(ReadComponent(places, sparse.indices.componentType, false));
      // Checked before it addresses the numbers, as subspan itself need not check.
      read_element(values, base::CheckIndex(place, accessor.count));
    }
  }
  return numbers;
}

std::vector<float> File::ReadFloats(int accessor, int width, std::string_view field) const {
  const std::vector<double> numbers = ReadNumbers(accessor, width, field);
  return {numbers.begin(), numbers.end()};
}

std::vector<int> File::ReadIndexes(int accessor, int width, std::string_view field) const {
  std::vector<int> indexes;
  for (const double number : ReadNumbers(accessor, width, field))
    indexes.push_back(base::Truncate(number));
  return indexes;
}

std::string UniqueNames::Take(std::string name, std::string_view fallback) {
  // These have a meaning in asset paths and in the pack's index, where "#" begins a part and "|"
  // stands before an extension.
  std::ranges::replace_if(
      name, [](char c) { return c == '/' || c == '#' || c == '|'; }, '_');
  // Also true of an empty name, so the fallback replaces that as well as "..".
  if (name.find_first_not_of('.') == std::string::npos) name = fallback;
  std::string unique = name;
  // Compared in lower case but returned as written: after "Arm", "arm" becomes "arm 2" and a third
  // one "arm 3".
  for (int number = 2; !taken_.insert(base::ToLower(unique)).second; ++number) {
    unique = fmt::format("{} {}", name, number);
  }
  return unique;
}

}  // namespace pack::gltf
