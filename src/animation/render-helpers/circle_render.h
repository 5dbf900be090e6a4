#pragma once

#include <string>

#include "platform/engine/math/color.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// A flat ring in the object's x-y plane, for aiming and health indicators. Its shader draws the
/// fill: u runs from 0 at angle 0 along the ring, v from 0 inside to 1 outside, and "_Percent"
/// says how far the fill goes.
///
/// The ring is built once, when the component wakes, from the fields as authored; later changes of
/// size go through `scale`. It draws with a copy of its renderer's shared material, so rings of one
/// template fill and tint apart.
class CircleRender final : public OrvanEngine::ScriptComponent {
 public:
  float radius = 5;    ///< To the middle of the band, in local units.
  float width = 0.2f;  ///< Of the band.
  /// Degrees between points, above 0. The ring closes only when it divides 360.
  float deltaAngle = 5;

  SK_TRANSIENT Handle<OrvanEngine::MeshFilter> meshFilter;
  SK_TRANSIENT Handle<OrvanEngine::MeshRenderer> meshRender;
  SK_TRANSIENT Ref<OrvanEngine::Mesh> mesh;
  SK_TRANSIENT Ref<OrvanEngine::Material> mat;  ///< The ring's own copy.

  /// The local scale becomes a tenth of this.
  void set_scale(OrvanEngine::Vector3 scale);
  void set_color(OrvanEngine::Color color) { SetColor(color); }
  /// "_Diffuse".
  void SetColor(OrvanEngine::Color color);
  /// "_Percent", from 0 to 1.
  void SetPercent(float percent);
  /// "_MainTex": the 2D texture at the path, or none.
  void SetTexture(const std::string& path);

  /// A pooled instance of the template at the path, at that world position; none when the pool
  /// gives no object, or one without a ring.
  static Handle<CircleRender> Create(const std::string& path, OrvanEngine::Vector3 position);

  SK_HOST_SECTION;

  /// Replaces the mesh by a new ring of the present fields.
  void Rebuild();

 protected:
  void Awake() override;

 private:
  bool own_mesh_ = false;  // Whether `mesh` is one that Rebuild made.
};

}  // namespace client
