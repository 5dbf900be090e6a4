#pragma once

#include "platform/engine/render/camera.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// Pins its object to a corner of a perspective camera's view: in its first two frames, or always.
class MainCameraAnchor : public OrvanEngine::ScriptComponent {
 public:
  enum class Point { BottomLeft, TopLeft, TopRight, BottomRight };

  Handle<OrvanEngine::Camera> MainCamera;  ///< By default the engine's main one.
  float Distance = 0;                      ///< In front of the camera; 0 keeps the object's own.
  Point Anchor = Point::TopLeft;
  /// World units to the right and up. Waking moves it further right on a notched screen.
  OrvanEngine::Vector3 Offset;
  bool UpdateAllTheTime = false;

  /// The first call only finds the camera and the distance.
  void AdjustPosition();
  /// The world position of a corner.
  OrvanEngine::Vector3 OperateOffset(float distance, Point anchor,
                                     OrvanEngine::Vector3 offset) const;

 protected:
  void Awake() override;

 private:
  void Update() override;
  void MeasureDistance();

  int mUpdateCount = 3;
  Handle<OrvanEngine::Transform> mCameraTrans;
};

}  // namespace client
