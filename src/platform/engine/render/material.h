#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/color.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/render/shader.h"
#include "platform/engine/render/shader_values.h"
#include "platform/engine/render/texture.h"

namespace OrvanEngine {

/// A shader, and the values to draw with.
///
/// Values and keywords are kept by name whether or not the shader knows them, so they survive a
/// change of shader. One that was never set reads as the shader's default, or else as zero.
class Material : public Asset {
 public:
  /// Is named after the shader. Without one it draws in the error colour.
  static Ref<Material> New(Ref<Shader> shader) { return MakeRef<Material>(std::move(shader)); }
  /// A copy, with the same name.
  static Ref<Material> New(Ref<Material> source) { return MakeRef<Material>(std::move(source)); }

  Ref<Shader> get_shader() const { return shader_; }
  void set_shader(Ref<Shader> shader) { shader_ = std::move(shader); }

  /// The shader's, until one is set; a negative one goes back to that.
  int get_renderQueue() const;
  void set_renderQueue(int queue) { renderQueue_ = queue; }
  int get_passCount() const;

  /// "_Color" and "_MainTex".
  Color get_color() const;
  void set_color(Color color);
  Ref<Texture> get_mainTexture() const;
  void set_mainTexture(Ref<Texture> texture);
  Vector2 get_mainTextureOffset() const;
  void set_mainTextureOffset(Vector2 offset);
  Vector2 get_mainTextureScale() const;
  void set_mainTextureScale(Vector2 scale);

  /// Whether the current shader has the property.
  bool HasProperty(std::string_view name) const;

  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  int GetInt(std::string_view name) const;
  void SetInt(std::string_view name, int value);
  Vector4 GetVector(std::string_view name) const;
  void SetVector(std::string_view name, Vector4 value);
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, Color value);
  void SetMatrix(std::string_view name, const Matrix4x4& value);
  Ref<Texture> GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, Ref<Texture> texture);
  Vector2 GetTextureOffset(std::string_view name) const;
  void SetTextureOffset(std::string_view name, Vector2 offset);
  Vector2 GetTextureScale(std::string_view name) const;
  void SetTextureScale(std::string_view name, Vector2 scale);

  bool IsKeywordEnabled(std::string_view keyword) const { return values_.HasKeyword(keyword); }
  void EnableKeyword(std::string_view keyword) { values_.SetKeyword(keyword, true); }
  void DisableKeyword(std::string_view keyword) { values_.SetKeyword(keyword, false); }

  /// Whether drawing the material runs the shader's passes of that name, whatever their case. All
  /// are on until switched off; a name that the shader lacks is kept for the next shader.
  void SetShaderPassEnabled(std::string_view passName, bool enabled);
  bool GetShaderPassEnabled(std::string_view passName) const;

  /// Takes the other's values, keywords, passes that are off and queue, but not its shader.
  void CopyPropertiesFromMaterial(const Material& other);

  SK_HOST_SECTION;

  Material() = default;
  explicit Material(Ref<Shader> shader);
  explicit Material(Ref<Material> source);

  void Load(base::ByteView data) override;

  // The same by Shader::PropertyToID, which saves the search for the name.
  bool HasProperty(int id) const;
  Vector4 GetVector(int id) const;
  float GetFloat(int id) const { return GetVector(id).x; }
  int GetInt(int id) const;
  Color GetColor(int id) const { return GetVector(id); }
  Ref<Texture> GetTexture(int id) const;
  void SetFloat(int id, float value) { SetVector(id, {value, 0, 0, 0}); }
  void SetInt(int id, int value) { SetFloat(id, static_cast<float>(value)); }
  void SetVector(int id, Vector4 value) { values_.vectors[id] = value; }
  void SetColor(int id, Color value) { SetVector(id, value); }
  void SetTexture(int id, Ref<Texture> texture) {
    values_.textures[id].texture = std::move(texture);
  }

  /// Whether a draw of all passes runs this one of the shader.
  bool IsPassEnabled(const ShaderPass& pass) const;

  const ShaderValues& values() const { return values_; }

 protected:
  void Unload() override { values_ = {}; }

 private:
  const TextureBinding& Binding(std::string_view name) const;

  SK_AUTHORED Ref<Shader> shader_;
  SK_AUTHORED int renderQueue_ = -1;
  ShaderValues values_;
  std::vector<std::string> disabledPasses_;

  // The authored form of the rest, which Load uses up.
  SK_AUTHORED std::string builtInShader_;
  SK_AUTHORED std::map<std::string, float> floats_;
  SK_AUTHORED std::map<std::string, Vector4> vectors_;
  SK_AUTHORED std::map<std::string, Color> colors_;
  SK_AUTHORED std::map<std::string, Ref<Texture>> textures_;
  SK_AUTHORED std::map<std::string, Vector4> tilings_;
  SK_AUTHORED std::vector<std::string> keywords_;
};

}  // namespace OrvanEngine
