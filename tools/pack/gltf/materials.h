#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "pack/gltf/gltf_file.h"

namespace pack::gltf {

/// Adds a model's materials and textures to its import, each when it is first asked for.
class Materials {
 public:
  /// `changes` has, by name, the path of a material to use instead, or fields to write over its
  /// own.
  Materials(Import& import, File& file, nlohmann::json changes);

  /// How documents refer to the file's material of that index; -1 is plain white.
  const std::string& Reference(int index);

 private:
  std::string AddMaterial(int index);
  nlohmann::json Describe(const tinygltf::Material& material);
  std::string AddTexture(const tinygltf::Texture& texture, int index);

  Import& import_;
  File& file_;
  nlohmann::json changes_;
  UniqueNames material_names_;
  UniqueNames texture_names_;
  std::map<int, std::string> materials_;
  std::map<std::pair<int, int>, std::string> textures_;  // By picture and sampler.
};

}  // namespace pack::gltf
