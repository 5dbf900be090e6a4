#pragma once

#include "platform/engine/render/graphics_device.h"
#include "platform/engine/render/shader_source.h"
#include "platform/engine/render/shader_values.h"

namespace OrvanEngine {

/// Answers what each uniform of a draw holds: the engine's own value, else the material's, else
/// the default of the shader's `property` if it has one, else the global value, else zero.
class DrawValues {
 public:
  void SetView(const View& view);

  /// Both must last until the draw is done.
  void SetDraw(const Geometry& geometry, const Material& material);

  Vector4 Vector(int id, const ShaderProperty* property) const;
  const Matrix4x4& Matrix(int id) const;
  Vector4 Tiling(int id) const;
  const Texture* FindTexture(int id, const ShaderProperty* property) const;

 private:
  ShaderValues built_in_;
  const ShaderValues* material_ = nullptr;
  const Texture* main_texture_ = nullptr;
};

}  // namespace OrvanEngine
