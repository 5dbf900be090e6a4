#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <tiny_gltf.h>

#include "base/error.h"
#include "pack/import.h"

namespace pack::gltf {

/// A parsed .gltf or .glb file, with checked access to its data. Every fault throws Error.
class File {
 public:
  explicit File(const Import& import);

  const tinygltf::Model& model() const { return model_; }

  /// An accessor's elements, which must have `width` numbers each, one after the other.
  std::vector<float> ReadFloats(int accessor, int width) const;
  std::vector<int> ReadIndexes(int accessor, int width) const;
  int WidthOf(int accessor) const;

  base::ByteView View(int buffer_view) const;

  /// The source tree's path for a file that this one names.
  std::string Resolve(const std::string& uri) const;

  /// Logs a warning that the import leaves this out; once for each text.
  void Unsupported(const std::string& what);

 private:
  std::vector<double> ReadNumbers(int accessor, int width) const;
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
