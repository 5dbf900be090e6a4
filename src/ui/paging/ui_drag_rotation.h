#pragma once

#include "platform/engine/math/vector2.h"
#include "ui/common/drag_plane.h"
#include "ui/common/ignore_time_scale.h"

namespace client {

/// A dial of twelve sectors that a finger spins about its z axis. At the release it runs on by its
/// momentum and settles on a whole sector, 30 degrees apart, with a TweenRotation.
class UIDragRotation : public IgnoreTimeScale {
 public:
  Handle<OrvanEngine::Transform> target;
  float momentumAmount = 35;

  /// The sector from 1 to 12 of an angle in degrees: 1 within 15 degrees of 0, then on clockwise.
  static int GetIndexByRotationZ(float z);
  /// The angle of a sector.
  static float GetStarRightRotation(int star) { return (static_cast<float>(star) - 1) * 30; }

 protected:
  void LateUpdate() override;

 private:
  SK_HANDLER void OnPress(bool pressed);
  SK_HANDLER void OnDrag(OrvanEngine::Vector2 delta);

  void StopTween();
  void Release();

  float mMomentum = 0;
  float mRealDelta = 0;
  bool mPressed = false;
  DragPlane mPlane;
  OrvanEngine::Vector3 mLastPos;
};

}  // namespace client
