/*
 * Keeps the values that the engine itself gives to shaders, and finds each uniform by searching
 * them before the material's and the globals. SetView fills in what holds for a run of draws,
 * SetDraw what changes with each one. The look-ups read through the material pointer that SetDraw
 * stores, so it must come first.
 */
#include "platform/engine/render/draw_values.h"

#include "platform/engine/render/material.h"
#include "platform/engine/render/property_id.h"
#include "platform/engine/render/render_settings.h"
#include "platform/engine/scene/time.h"

namespace OrvanEngine {
namespace {

const int kMainTexture = PropertyId("_MainTex");
const int kObjectToWorld = PropertyId("u_object_to_world");
const int kTint = PropertyId("u_tint");

/// The factor and the term that turn a distance into an amount of fog.
Vector4 FogRamp() {
  // With both at zero, the amount of fog is zero at any distance.
  if (!RenderSettings::fog) return {};
  // Keeps the division finite when the end is at or before the start. A fog from 10 to 60 gives
  // 0.02 and -0.2, so a distance of 35 yields 0.5.
  constexpr float kThinnest = 1e-4f;
  const float start = RenderSettings::fogStartDistance;
  const float thickness = std::max(kThinnest, RenderSettings::fogEndDistance - start);
  return {1 / thickness, -start / thickness, 0, 0};
}

const Texture* TextureIn(const ShaderValues& values, int id) {
  const TextureBinding* const binding = values.textures.Find(id);
  return binding ? binding->texture.get() : nullptr;
}

}  // namespace

void DrawValues::SetView(const View& view) {
  auto& matrices = built_in_.matrices;
  matrices[PropertyId("u_view")] = view.world_to_camera;
  matrices[PropertyId("u_projection")] = view.projection;
  matrices[PropertyId("u_view_projection")] = view.projection * view.world_to_camera;

  auto& vectors = built_in_.vectors;
  const auto [x, y, z] = view.camera_position;
  vectors[PropertyId("u_camera_position")] = {x, y, z, 1};
  vectors[PropertyId("u_viewport_size")] = Vector4(view.viewport.width, view.viewport.height, 0, 0);
  vectors[PropertyId("u_time")].x = Time::get_timeSinceLevelLoad();
  vectors[PropertyId("u_ambient")] = RenderSettings::ambientLight;
  vectors[PropertyId("u_fog_color")] = RenderSettings::fogColor;
  vectors[PropertyId("u_fog_ramp")] = FogRamp();
  vectors[PropertyId("u_bones_per_vertex")].x =
      std::max(1, static_cast<int>(QualitySettings::blendWeights));
}

void DrawValues::SetDraw(const Geometry& geometry, const Material& material) {
  built_in_.matrices[kObjectToWorld] = geometry.object_to_world;
  built_in_.vectors[kTint] = geometry.tint;
  // Set even when null, so that the texture of an earlier draw does not carry over.
  main_texture_ = geometry.main_texture;
  material_ = &material.values();
}

Vector4 DrawValues::Vector(int id, const ShaderProperty* property) const {
  if (const Vector4* value = built_in_.vectors.Find(id)) return *value;
  if (const Vector4* value = material_->vectors.Find(id)) return *value;
  // A declared property ends the search, so a global of the same name does not show through.
  if (property) return property->initial;
  const Vector4* const global = Shader::globals().vectors.Find(id);
  return global ? *global : Vector4();
}

const Matrix4x4& DrawValues::Matrix(int id) const {
  // Static, because the result is returned by reference.
  static constexpr Matrix4x4 kZero = Matrix4x4::get_zero();
  if (const Matrix4x4* value = built_in_.matrices.Find(id)) return *value;
  if (const Matrix4x4* value = material_->matrices.Find(id)) return *value;
  const Matrix4x4* const global = Shader::globals().matrices.Find(id);
  return global ? *global : kZero;
}

// The tiling comes from the material even where the geometry replaces its main texture.
Vector4 DrawValues::Tiling(int id) const {
  const TextureBinding* const binding = material_->textures.Find(id);
  return binding ? binding->tiling : TextureBinding().tiling;
}

const Texture* DrawValues::FindTexture(int id, const ShaderProperty* property) const {
  if (main_texture_ && id == kMainTexture) return main_texture_;
  // A binding without a texture counts as none, and the search goes on.
  if (const Texture* texture = TextureIn(*material_, id)) return texture;
  return property ? nullptr : TextureIn(Shader::globals(), id);
}

}  // namespace OrvanEngine
