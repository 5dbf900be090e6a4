#pragma once

#include <string>

#include "platform/engine/math/vector2.h"
#include "ui/common/drag_plane.h"
#include "ui/common/ignore_time_scale.h"

namespace client {

/// Drags a list's cells along one axis, and tells the target how fast it was let go: `m_PressCall`
/// at the press, `m_UnPressCall` with the speed in units a second at the release, positive
/// towards the next cell. With no game time between the two the speed is 0.
class UIDragPage : public IgnoreTimeScale {
 public:
  enum class DragDirection { Horizontal, Vertical };

  Handle<OrvanEngine::Transform> m_Target;
  std::string m_PressCall = "OnPressCell";
  std::string m_UnPressCall = "OnUnPressCell";

  DragDirection get_DragDirection() const { return m_DragDirection; }
  /// Also keeps the drag to that axis.
  void set_DragDirection(DragDirection direction);

 protected:
  void OnEnable() override;

 private:
  SK_HANDLER void OnPress(bool pressed);
  SK_HANDLER void OnDrag(OrvanEngine::Vector2 delta);

  float Along(OrvanEngine::Vector3 local) const;
  void Release();

  DragDirection m_DragDirection = DragDirection::Horizontal;
  OrvanEngine::Vector3 m_Scale = {1, 0, 0};
  bool mPressed = false;
  DragPlane mPlane;
  OrvanEngine::Vector3 mLastPos;
  float mPressCoordinate = 0;
  float mPressTime = 0;
};

}  // namespace client
