#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <tiny_gltf.h>

#include "base/error.h"
#include "pack/import.h"

namespace pack::gltf {

/// The element that a field of the file names, such as "textures[0].source" naming an image. A
/// fault names the field: it is missing, or names none of them.
template <class T>
const T& Pick(const std::vector<T>& elements, int index, std::string_view field,
              std::string_view kind) {
  if (index < 0) base::Fail("{} is missing", field);
  if (elements.empty()) base::Fail("{} is {}, but there are no {}", field, index, kind);
  if (static_cast<std::size_t>(index) >= elements.size()) {
    base::Fail("{} is {}, but the {} are numbered from 0 to {}", field, index, kind,
               elements.size() - 1);
  }
  return elements[index];
}

/// A parsed .gltf or .glb file, with checked access to its data. Every fault throws Error.
class File {
 public:
  explicit File(const Import& import);

  const tinygltf::Model& model() const { return model_; }

  /// An accessor's elements, which must have `width` numbers each, one after the other. `field`
  /// is the one that names the accessor, for the messages.
  std::vector<float> ReadFloats(int accessor, int width, std::string_view field) const;
  std::vector<int> ReadIndexes(int accessor, int width, std::string_view field) const;
  int WidthOf(int accessor, std::string_view field) const;
  const tinygltf::Accessor& AccessorOf(int accessor, std::string_view field) const;

  base::ByteView View(int buffer_view, std::string_view field) const;

  /// The source tree's path for a file that this one names.
  std::string Resolve(const std::string& uri) const;

  /// Logs a warning that the import leaves this out; once for each text.
  void Unsupported(const std::string& what);

 private:
  std::vector<double> ReadNumbers(int accessor, int width, std::string_view field) const;
  void CheckFeatures();

  const Import& import_;
  tinygltf::Model model_;
  std::set<std::string> reported_;
};

/// Hands out names that can be steps of a path, and that differ even when case is ignored.
class UniqueNames {
 public:
  /// `fallback` is for something without a name.
  std::string Take(std::string name, std::string_view fallback);

 private:
  std::set<std::string> taken_;
};

}  // namespace pack::gltf
