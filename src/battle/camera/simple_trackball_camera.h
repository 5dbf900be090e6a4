#pragma once

#include <optional>

#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/scene/script_component.h"

namespace OrvanEngine {
class Camera;
}

namespace client {

/// An orbit camera for looking at a model from all sides: while its owner drags a pointer, a
/// virtual trackball turns it about `target` at `distance`, looking `loopAtOffetY` above it. It has
/// no frame work of its own: the owner sets `isDragging` and `mousePos` and calls `UpdateByEditor`
/// once a frame.
class SimpleTrackballCamera final : public OrvanEngine::ScriptComponent {
 public:
  using Vector3 = OrvanEngine::Vector3;
  using Quaternion = OrvanEngine::Quaternion;

  float distance = 8;
  float virtualTrackballDistance = 0.25f;  ///< World units at the near plane.
  Handle<OrvanEngine::GameObject> target;
  std::optional<Vector3> lastMousePosition;
  Vector3 mousePos;  ///< Screen pixels.
  Vector3 defaultDir{0, -0.2f, 1};
  Vector3 lastDir{0, -0.2f, 1};
  Vector3 lastTargetPos;
  bool isDragging = false;
  bool IsPanOn = true;  ///< Follows the target; else turns about `lastTargetPos`.
  Handle<OrvanEngine::Camera> previewCamera;
  float loopAtOffetY = 1;

  void Init(Handle<OrvanEngine::GameObject> targetObject);
  void SetLastDirGoDefault() { lastDir = defaultDir; }
  void LookAtOffset(Vector3 pos);
  void UpdateByEditor();
  Quaternion FigureOutAxisAngleRotation(Vector3 lastMousePosn, Vector3 mousePosn) const;
  static Quaternion TrackBall(float p1x, float p1y, float p2x, float p2y, float radius);
  static Vector3 ProjectToSphere(float distance, float x, float y);
};

}  // namespace client
