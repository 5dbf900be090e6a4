#pragma once

#include <string_view>

#include "platform/engine/assets/asset.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/math/vector4.h"
#include "platform/engine/render/device_slot.h"
#include "platform/engine/render/shader_source.h"

namespace OrvanEngine {

class Texture;
struct ShaderValues;

/// Passes of GLSL with their render state, properties and keywords; see docs/rendering.md.
/// Its `name` is the one that its text gives, not its path. It is compiled when first drawn.
class Shader : public Asset {
 public:
  /// The built-in or loaded shader of that name, or none.
  static Ref<Shader> Find(std::string_view name);

  int get_renderQueue() const { return source_.queue; }

  /// Whether the device can compile it. True while there is no device to ask.
  bool get_isSupported() const;

  static int PropertyToID(std::string_view name);

  /// Global values reach the uniforms that neither a material nor a property's default fills.
  static void SetGlobalFloat(std::string_view name, float value);
  static float GetGlobalFloat(std::string_view name);
  static void SetGlobalVector(std::string_view name, Vector4 value);
  static Vector4 GetGlobalVector(std::string_view name);
  static void SetGlobalColor(std::string_view name, Color value);
  static void SetGlobalMatrix(std::string_view name, const Matrix4x4& value);
  static void SetGlobalTexture(std::string_view name, Ref<Texture> texture);
  static Ref<Texture> GetGlobalTexture(std::string_view name);
  static void EnableKeyword(std::string_view keyword);
  static void DisableKeyword(std::string_view keyword);

  SK_HOST_SECTION;

  /// The data is the text of a .shader file that has no includes left. Errors name the line.
  void Load(base::ByteView data) override;
  static Ref<Shader> FromText(std::string_view text);

  /// Stands in for a shader that is missing or does not compile: plain magenta.
  static Shader& Error();

  static ShaderValues& globals();

  const ShaderSource& source() const { return source_; }
  DeviceSlot& device_slot() const { return slot_; }

 protected:
  void Unload() override { slot_.Release(); }

 private:
  ShaderSource source_;
  mutable DeviceSlot slot_;
};

}  // namespace OrvanEngine
