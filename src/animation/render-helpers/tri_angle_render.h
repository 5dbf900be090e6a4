#pragma once

#include "platform/engine/render/line_renderer.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// A triangle between three points local to its mesh, for skill aiming, with an optional outline.
/// It is rebuilt when the points have moved, in all, by a squared distance of 0.1 or more.
/// Texture coordinates span the triangle's box; along an axis on which it is flat they are 0.
class TriAngleRender final : public OrvanEngine::ScriptComponent {
 public:
  OrvanEngine::Vector3 Pos1;
  OrvanEngine::Vector3 Pos2;
  OrvanEngine::Vector3 Pos3;
  Handle<OrvanEngine::LineRenderer> lineRender;  ///< Optional; gets the three corners.
  SK_TRANSIENT Handle<OrvanEngine::MeshFilter> meshFilter;
  SK_TRANSIENT OrvanEngine::Vector3 lastPos1;
  SK_TRANSIENT OrvanEngine::Vector3 lastPos2;
  SK_TRANSIENT OrvanEngine::Vector3 lastPos3;

  void CheckReBuild();
  void ReBuild();

 protected:
  void Awake() override;
  void Update() override { CheckReBuild(); }
};

}  // namespace client
