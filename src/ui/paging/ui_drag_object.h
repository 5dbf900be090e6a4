#pragma once

#include <string>

#include "platform/engine/math/bounds.h"
#include "platform/engine/math/vector2.h"
#include "ui/common/drag_plane.h"
#include "ui/common/ignore_time_scale.h"

namespace client {

class UIPanel;
class UISlicedSprite;

/// Drags `target` with the finger and lets it run on by its momentum on real time, keeping its
/// widgets inside the clipping panel above it with `restrictWithinPanel`: at once, or by a spring
/// at the release with `MomentumAndSpring`. A 0 in `scale` pins that local coordinate. At the
/// release `EventReceiver` hears `DargEndCall`, and `MsgReceiver` a LuaMessage `MsgName` that
/// carries the control.
class UIDragObject : public IgnoreTimeScale {
 public:
  enum class DragEffect { None, Momentum, MomentumAndSpring };

  Handle<OrvanEngine::Transform> target;
  OrvanEngine::Vector3 scale = OrvanEngine::Vector3::get_one();
  float scrollWheelFactor = 0;
  bool restrictWithinPanel = false;
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  float momentumAmount = 25;
  bool isDragAnyWhere = false;  ///< Drags its own object, along every axis.
  bool backTop = false;         ///< Content shorter than the panel goes to its top.
  bool IgnoreTexture = false;   ///< Measures the content without its textures.
  Handle<UISlicedSprite> itemBg;
  Handle<OrvanEngine::GameObject> EventReceiver;
  std::string DargEndCall = "OnDragEnd";
  Handle<OrvanEngine::GameObject> MsgReceiver;
  std::string MsgName = "OnDragEnd";

  bool get_pressed() const { return mPressed; }
  /// Stops the momentum, and any drag under way.
  void StopScroll();
  void SetDragMsg(Handle<OrvanEngine::GameObject> go) { MsgReceiver = go; }

 protected:
  SK_HANDLER virtual void OnPress(bool pressed);
  SK_HANDLER virtual void OnDrag(OrvanEngine::Vector2 delta);
  void LateUpdate() override;

  void Press();
  void Release();
  /// Moves the target by a world offset, keeping the pinned coordinate and the bounds in step.
  void MoveBy(OrvanEngine::Vector3 offset);
  void Coast(float delta);
  bool Clipped() const;

  Handle<UIPanel> mPanel;
  bool mPressed = false;
  OrvanEngine::Vector3 mMomentum;
  float mScroll = 0;
  OrvanEngine::Bounds mBounds;
  bool mStopScroll = false;

 private:
  SK_HANDLER void OnScroll(float delta);

  DragPlane mPlane;
  OrvanEngine::Vector3 mLastPos;
  float mRealDelta = 0;
};

}  // namespace client
