#pragma once

#include "platform/engine/math/vector2.h"
#include "platform/engine/scene/transform.h"

namespace client {

/// Slides a unit in a straight line to its position of the latest logic frame. It moves x and y
/// only. It is no component: its owner restarts it for each target, and steps it in each frame.
class TweenFramePos final : public HostObject {
 public:
  using GameObject = OrvanEngine::GameObject;
  using Vector2 = OrvanEngine::Vector2;
  using Vector3 = OrvanEngine::Vector3;

  Vector3 from;
  Vector3 to;
  float duration = 1;  ///< Scaled seconds.
  Vector2 Speed;       ///< Only kept, like the next.
  Vector2 ASpeed;
  bool Enable = true;  ///< Cleared on arrival.

  /// Progress per second.
  float get_amountPerDelta();

  /// In world space.
  Vector3 get_position() const { return mTrans ? mTrans->get_position() : Vector3(); }
  void set_position(Vector3 position);

  /// These restart `tweenComp`, or a new tween, and return it. Without an object they return none.
  /// The first keeps the two ends; the others go from where the object stands to `pos`, the last
  /// taking longer if that would be faster than `moveSpeed`.
  static Ref<TweenFramePos> Begin(Handle<GameObject> go, float duration,
                                  Ref<TweenFramePos> tweenComp);
  static Ref<TweenFramePos> Begin(Handle<GameObject> go, float duration, Vector3 pos,
                                  Vector2 Velocity, Vector2 AVelocity,
                                  Ref<TweenFramePos> tweenComp);
  static Ref<TweenFramePos> Begin(Handle<GameObject> go, float duration, Vector3 pos,
                                  float moveSpeed, Vector2 Velocity, Vector2 AVelocity,
                                  Ref<TweenFramePos> tweenComp);

  void Update();

  /// Places the object for a progress from 0 to 1.
  void OnUpdate(float factor);

 private:
  Handle<OrvanEngine::Transform> mTrans;
  float mFactor = 0;
  float mDuration = 0;  // What mAmountPerDelta was worked out for.
  float mAmountPerDelta = kInstantRate;

  static constexpr float kInstantRate = 1000;
};

}  // namespace client
