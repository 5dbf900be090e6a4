/*
 * Moves a transform in x and y by a progress value that grows with frame time. The Begin overloads
 * build on one another: the longest calls the middle one, which calls the shortest to reset
 * progress and bind the transform. Update then advances progress and passes it, clamped, to
 * OnUpdate for placing.
 */
#include "avatars/avatar/tween_frame_pos.h"

#include "platform/engine/scene/time.h"

namespace client {

using namespace OrvanEngine;

float TweenFramePos::get_amountPerDelta() {
  // The rate is worked out again only when duration has changed, so duration may be altered after
  // Begin. A duration of 0.5 gives 2 per second; zero or less gives kInstantRate, where a 16 ms
  // frame adds 16 and arrives at once.
  if (duration != mDuration) {
    mDuration = duration;
    mAmountPerDelta = duration > 0 ? 1 / duration : kInstantRate;
  }
  return mAmountPerDelta;
}

void TweenFramePos::set_position(Vector3 position) {
  if (mTrans) mTrans->set_position(position);
}

Ref<TweenFramePos> TweenFramePos::Begin(Handle<GameObject> go, float duration,
                                        Ref<TweenFramePos> tweenComp) {
  if (!go) return nullptr;
  if (!tweenComp) tweenComp = MakeRef<TweenFramePos>();
  tweenComp->Enable = true;
  tweenComp->mTrans = go->get_transform();
  tweenComp->duration = duration;
  tweenComp->mFactor = 0;
  return tweenComp;
}

Ref<TweenFramePos> TweenFramePos::Begin(Handle<GameObject> go, float duration, Vector3 pos,
                                        Vector2 Velocity, Vector2 AVelocity,
                                        Ref<TweenFramePos> tweenComp) {
  const Ref<TweenFramePos> tween = Begin(go, duration, std::move(tweenComp));
  if (!tween) return nullptr;
  // Read after the shorter Begin has bound the transform, so a restart in mid-flight continues
  // from the present place without a jump.
  tween->from = tween->get_position();
  tween->to = pos;
  tween->Speed = Velocity;
  tween->ASpeed = AVelocity;
  return tween;
}

Ref<TweenFramePos> TweenFramePos::Begin(Handle<GameObject> go, float duration, Vector3 pos,
                                        float moveSpeed, Vector2 Velocity, Vector2 AVelocity,
                                        Ref<TweenFramePos> tweenComp) {
  const auto tween = Begin(go, duration, pos, Velocity, AVelocity, std::move(tweenComp));
  if (!tween) return nullptr;
  const float distance = Vector2::Distance(tween->from, pos);
  // A distance of 10 in a duration of 1 at speed 5 exceeds 5, so the duration becomes 2. Shorter
  // distances keep the given duration and move more slowly.
  if (distance > duration * moveSpeed) tween->duration = distance / moveSpeed;
  return tween;
}

void TweenFramePos::Update() {
  if (!Enable) return;
  mFactor += Time::get_deltaTime() * get_amountPerDelta();
  // Clamping makes an overshoot such as 1.2 land exactly on the target; this last placement
  // happens before Enable is cleared.
  OnUpdate(Mathf::Clamp01(mFactor));
  if (mFactor >= 1) Enable = false;
}

void TweenFramePos::OnUpdate(float factor) {
  const Vector3 point = from * (1 - factor) + to * factor;
  // Depth is read afresh, so a z set elsewhere during the slide is kept.
  set_position({point.x, point.y, get_position().z});
}

}  // namespace client
