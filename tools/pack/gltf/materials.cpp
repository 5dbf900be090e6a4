/*
 * Turns the file's materials and their base colour textures into parts of the import. Reference
 * looks a material up by index and, on its first use, has AddMaterial describe it, lay the
 * caller's changes over the result and add it. Describe does the same for a texture, so a part for
 * the texture is there before the material that names it. Both caches keep the finished
 * references, and features with no counterpart go to File::Unsupported.
 */
#include "pack/gltf/materials.h"

#include "pack/gltf/meshes.h"

namespace pack::gltf {
namespace {

using nlohmann::json;

// Only wrapS is read here; AddTexture reports a sampler whose wrapT differs. tinygltf leaves an
// unset filter at -1, which matches none of the filters tested, so a texture without a sampler
// gets Repeat, Bilinear and mipmaps.
json DescribeSampler(const tinygltf::Sampler& sampler) {
  const int wrap = sampler.wrapS;
  return {
      {"wrapMode", wrap == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE     ? "Clamp"
                   : wrap == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT ? "Mirror"
                                                                   : "Repeat"},
      {"filterMode", sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST ? "Point" : "Bilinear"},
      {"mipmaps", sampler.minFilter != TINYGLTF_TEXTURE_FILTER_NEAREST &&
                      sampler.minFilter != TINYGLTF_TEXTURE_FILTER_LINEAR}};
}

void ReportUnsupported(File& file, const tinygltf::Material& material) {
  const tinygltf::PbrMetallicRoughness& surface = material.pbrMetallicRoughness;
  const std::pair<bool, const char*> features[] = {
      {surface.metallicRoughnessTexture.index >= 0, "metallic and roughness maps"},
      {material.normalTexture.index >= 0, "normal maps"},
      {material.occlusionTexture.index >= 0, "occlusion maps"},
      {material.emissiveTexture.index >= 0, "emission maps"},
      {material.alphaMode == "MASK", "the alpha cutoff (the material is blended)"},
      {material.doubleSided && material.alphaMode == "OPAQUE", "back faces of opaque materials"},
      {surface.baseColorTexture.texCoord != 0, "a texture's choice of coordinates"},
  };
  for (const auto& [used, what] : features) {
    if (used) file.Unsupported(what);
  }
}

}  // namespace

Materials::Materials(Import& import, File& file, json changes)
    : import_(import), file_(file), changes_(std::move(changes)) {
  // A change for a name that no material has is an error, so a misspelt name does not go
  // unnoticed.
  for (const auto& [name, change] : changes_.items()) {
    if (std::ranges::count(file.model().materials, name, &tinygltf::Material::name) == 0) {
      base::Fail("There is no material \"{}\"", name);
    }
  }
}

const std::string& Materials::Reference(int index) {
  if (!materials_.contains(index)) materials_.emplace(index, AddMaterial(index));
  return materials_[index];
}

std::string Materials::AddMaterial(int index) {
  tinygltf::Material material;
  material.alphaMode = "OPAQUE";
  if (index >= 0)
    material = Pick(file_.model().materials, index, "a primitive's material", "materials");
  const json change = changes_.value(material.name, json::object());
  // A string is the path of a material to use instead, so nothing of the file's own material is
  // described or added.
  if (change.is_string()) return change;

  json document = Describe(material);
  // A change that brings its own shader must not leave the built-in one beside it. The merge then
  // goes field by field, and a null in the change removes a field.
  if (change.contains("shader")) document.erase("builtInShader");
  document.merge_patch(change);
  return import_.AddPart("material/" + material_names_.Take(material.name, "Material"), "Material",
                         document);
}

json Materials::Describe(const tinygltf::Material& material) {
  ReportUnsupported(file_, material);
  json document = {
      {"builtInShader", material.alphaMode == "OPAQUE" ? "Unlit/Texture" : "Unlit/Transparent"}};
  const tinygltf::PbrMetallicRoughness& surface = material.pbrMetallicRoughness;
  if (const std::vector<double>& c = surface.baseColorFactor; c.size() == 4) {
    // Alpha is not a colour and stays as it is: 0.5 remains 0.5, while a red of 0.5 becomes about
    // 0.735.
    document["colors"]["_Color"] = {ToDisplay(c[0]), ToDisplay(c[1]), ToDisplay(c[2]), c[3]};
  }
  if (const int index = surface.baseColorTexture.index; index >= 0) {
    const tinygltf::Texture& texture = Pick(
        file_.model().textures, index,
        fmt::format("the base colour texture of the material \"{}\"", material.name), "textures");
    // Textures with the same picture and sampler share one reference, and an empty string marks
    // one that is still to be added.
    std::string& reference = textures_[{texture.source, texture.sampler}];
    if (reference.empty()) reference = AddTexture(texture, index);
    document["textures"]["_MainTex"] = reference;
  }
  return document;
}

std::string Materials::AddTexture(const tinygltf::Texture& texture, int index) {
  const tinygltf::Image& image = Pick(file_.model().images, texture.source,
                                      fmt::format("textures[{}].source", index), "images");
  if (!image.uri.empty()) return file_.Resolve(image.uri);  // It is an asset of its own.

  tinygltf::Sampler sampler;
  if (texture.sampler >= 0) {
    sampler = Pick(file_.model().samplers, texture.sampler,
                   fmt::format("textures[{}].sampler", index), "samplers");
  }
  if (sampler.wrapS != sampler.wrapT) file_.Unsupported("a second wrap mode for a texture");
  return import_.AddPart(
      "texture/" + texture_names_.Take(image.name, "Texture"), "Texture2D",
      DescribeSampler(sampler),
      image.bufferView >= 0
          ? base::ToBytes(
                file_.View(image.bufferView, fmt::format("images[{}].bufferView", texture.source)))
          : image.image);
}

}  // namespace pack::gltf
