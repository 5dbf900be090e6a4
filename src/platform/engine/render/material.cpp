/*
 * Keeps a shader together with the values, keywords and switched-off passes to draw with. Writers
 * by name resolve it with PropertyId and readers with FindPropertyId; both then work on values_,
 * which is keyed by id. Floats, ints, vectors and colours share one table of vectors there, so
 * setting one kind replaces another under the same name. Load moves the authored maps into that
 * storage through the ordinary setters.
 */
#include "platform/engine/render/material.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "base/error.h"
#include "platform/engine/render/built_in_shaders.h"
#include "platform/engine/render/property_id.h"

namespace OrvanEngine {
namespace {

constexpr std::string_view kColor = "_Color";
constexpr std::string_view kMainTexture = "_MainTex";

}  // namespace

Material::Material(Ref<Shader> shader) : shader_(std::move(shader)) {
  if (shader_) set_name(shader_->get_name());
}

// The source must not be null. The shader is copied here because CopyPropertiesFromMaterial leaves
// it out.
Material::Material(Ref<Material> source) : shader_(source->shader_) {
  set_name(source->get_name());
  CopyPropertiesFromMaterial(*source);
}

void Material::Load(base::ByteView) {
  // A built-in name takes precedence over the authored shader reference. Its text is looked up
  // first, so an unknown name fails the load instead of leaving the material without a shader.
  if (!builtInShader_.empty()) {
    if (BuiltInShaderText(builtInShader_).empty()) {
      base::Fail("There is no built-in shader \"{}\"", builtInShader_);
    }
    shader_ = Shader::Find(builtInShader_);
  }
  // Each exchange empties the authored map, so its entries are applied once. The order matters for
  // a name found in several maps: a vector replaces a float, and a colour replaces both.
  for (const auto& [name, value] : std::exchange(floats_, {})) SetFloat(name, value);
  for (const auto& [name, value] : std::exchange(vectors_, {})) SetVector(name, value);
  for (const auto& [name, value] : std::exchange(colors_, {})) SetColor(name, value);
  for (const auto& [name, value] : std::exchange(textures_, {})) SetTexture(name, value);
  for (const auto& [name, value] : std::exchange(tilings_, {})) {
    // Touches the tiling alone, so the texture bound by the loop above stays.
    values_.textures[PropertyId(name)].tiling = value;
  }
  for (const std::string& keyword : std::exchange(keywords_, {})) EnableKeyword(keyword);
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
  values_ = other.values_;
  disabledPasses_ = other.disabledPasses_;
  renderQueue_ = other.renderQueue_;
}

namespace {

bool SamePassName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    // The casts are needed because tolower is undefined for negative char values other than EOF.
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

// The list holds the passes that are off, with no two names that differ by case alone. Switching
// off "Glow" and then "GLOW" leaves one entry, so a single erase is enough to switch it on again.
void Material::SetShaderPassEnabled(std::string_view passName, bool enabled) {
  const auto found = std::ranges::find_if(
      disabledPasses_, [&](const std::string& name) { return SamePassName(name, passName); });
  if (enabled && found != disabledPasses_.end()) disabledPasses_.erase(found);
  if (!enabled && found == disabledPasses_.end()) disabledPasses_.emplace_back(passName);
}

bool Material::GetShaderPassEnabled(std::string_view passName) const {
  return std::ranges::none_of(
      disabledPasses_, [&](const std::string& name) { return SamePassName(name, passName); });
}

bool Material::IsPassEnabled(const ShaderPass& pass) const {
  // A pass without a name cannot be switched off, even if the list holds an empty name.
  return pass.name.empty() || disabledPasses_.empty() || GetShaderPassEnabled(pass.name);
}

int Material::get_renderQueue() const {
  // Zero counts as a queue of the material's own; only negative values defer to the shader.
  if (renderQueue_ >= 0) return renderQueue_;
  return shader_ ? shader_->get_renderQueue() : RenderQueue::kGeometry;
}

int Material::get_passCount() const {
  return shader_ ? static_cast<int>(shader_->source().passes.size()) : 1;
}

Color Material::get_color() const { return GetColor(kColor); }
void Material::set_color(Color color) { SetColor(kColor, color); }
Ref<Texture> Material::get_mainTexture() const { return GetTexture(kMainTexture); }
void Material::set_mainTexture(Ref<Texture> texture) {
  SetTexture(kMainTexture, std::move(texture));
}
Vector2 Material::get_mainTextureOffset() const { return GetTextureOffset(kMainTexture); }
void Material::set_mainTextureOffset(Vector2 offset) { SetTextureOffset(kMainTexture, offset); }
Vector2 Material::get_mainTextureScale() const { return GetTextureScale(kMainTexture); }
void Material::set_mainTextureScale(Vector2 scale) { SetTextureScale(kMainTexture, scale); }

bool Material::HasProperty(int id) const { return shader_ && shader_->source().FindProperty(id); }
bool Material::HasProperty(std::string_view name) const {
  return HasProperty(FindPropertyId(name));
}

Vector4 Material::GetVector(int id) const {
  // A value that was set wins, then the shader's default, then zero. The default is looked up on
  // each read and not stored, so it follows a change of shader. The float, int and colour getters
  // end up here too.
  if (const Vector4* value = values_.vectors.Find(id)) return *value;
  const ShaderProperty* const property = shader_ ? shader_->source().FindProperty(id) : nullptr;
  return property ? property->initial : Vector4();
}

int Material::GetInt(int id) const { return base::Truncate(GetFloat(id)); }

Ref<Texture> Material::GetTexture(int id) const {
  // Unlike GetVector, this does not ask the shader for a default: a texture that was never set
  // reads as null.
  const TextureBinding* const binding = values_.textures.Find(id);
  return binding ? binding->texture : nullptr;
}

Vector4 Material::GetVector(std::string_view name) const { return GetVector(FindPropertyId(name)); }
float Material::GetFloat(std::string_view name) const { return GetVector(name).x; }
int Material::GetInt(std::string_view name) const { return base::Truncate(GetFloat(name)); }
Color Material::GetColor(std::string_view name) const { return GetVector(name); }

void Material::SetVector(std::string_view name, Vector4 value) {
  SetVector(PropertyId(name), value);
}
void Material::SetFloat(std::string_view name, float value) { SetFloat(PropertyId(name), value); }
void Material::SetInt(std::string_view name, int value) {
  // Ints are stored as floats, so they are exact up to 16777216 in size; 16777217 reads back as
  // 16777216.
  SetFloat(name, static_cast<float>(value));
}
void Material::SetColor(std::string_view name, Color value) { SetColor(PropertyId(name), value); }

void Material::SetMatrix(std::string_view name, const Matrix4x4& value) {
  values_.matrices[PropertyId(name)] = value;
}

const TextureBinding& Material::Binding(std::string_view name) const {
  // Static, so that the reference returned for an unset name stays valid. A reference to a real
  // binding points into values_, and the callers here copy what they need from it at once.
  static const TextureBinding kUnset;
  const TextureBinding* const binding = values_.textures.Find(FindPropertyId(name));
  return binding ? *binding : kUnset;
}

Ref<Texture> Material::GetTexture(std::string_view name) const { return Binding(name).texture; }

void Material::SetTexture(std::string_view name, Ref<Texture> texture) {
  // Setting null keeps the entry, and with it the scale and offset of that name.
  values_.textures[PropertyId(name)].texture = std::move(texture);
}

Vector2 Material::GetTextureScale(std::string_view name) const {
  const Vector4 tiling = Binding(name).tiling;
  return {tiling.x, tiling.y};
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
  Vector4& tiling = values_.textures[PropertyId(name)].tiling;
  // Scale sits in x and y, offset in z and w, and each setter must carry the other half over.
  // Setting a scale of (2, 2) on {1, 1, 0.5, 0} gives {2, 2, 0.5, 0}.
  tiling = {scale.x, scale.y, tiling.z, tiling.w};
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
  const Vector4 tiling = Binding(name).tiling;
  return {tiling.z, tiling.w};
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
  Vector4& tiling = values_.textures[PropertyId(name)].tiling;
  tiling = {tiling.x, tiling.y, offset.x, offset.y};
}

}  // namespace OrvanEngine
