/*
 * Tweens that move, turn and scale an object. Begin stores the two ends in the tween, and OnUpdate
 * blends them by the factor and writes the result to the transform. TweenPosition, TweenRotation
 * and TweenScale write local values, while TweenWorldPosition writes the world position.
 * TweenTransform holds two other transforms as its ends and reads them at every step.
 */
#include "ui/tweens/transform_tweens.h"

#include <utility>

#include "ui/common/vexa_tools.h"
#include "ui/layout/ui_table.h"

namespace client {

using namespace OrvanEngine;

Handle<TweenPosition> TweenPosition::Begin(Handle<GameObject> go, float duration, Vector3 position,
                                           float delayTime) {
  if (!go) return nullptr;
  const auto tween = UITweener::Begin<TweenPosition>(*go, duration);
  tween->from = go->transform().get_localPosition();
  tween->to = position;
  tween->tweenZ = false;
  tween->delayTime = delayTime;
  return tween;
}

Handle<TweenPosition> TweenPosition::BeginZ(GameObject& go, float duration, float deltaZ) {
  const auto tween = UITweener::Begin<TweenPosition>(go, duration);
  tween->from = go.transform().get_localPosition();
  // The distance is relative, unlike the target that Begin takes: from z 5, a delta of -2 ends at
  // 3.
  tween->to = tween->from + Vector3(0, 0, deltaZ);
  tween->tweenZ = true;
  return tween;
}

void TweenPosition::OnUpdate(float factor) {
  Transform& transform = *get_transform();
  // The present x and y are read at each step, so in z mode something else can move the object
  // sideways meanwhile.
  const Vector3 now = transform.get_localPosition();
  const Vector3 point = Blend(from, to, factor);
  transform.set_localPosition(tweenZ ? Vector3(now.x, now.y, point.z) : point);
}

Handle<TweenWorldPosition> TweenWorldPosition::Begin(GameObject& go, float duration,
                                                     Vector3 position, bool destroyAfterTween) {
  const auto tween = UITweener::Begin<TweenWorldPosition>(go, duration, destroyAfterTween);
  tween->from = go.transform().get_position();
  tween->to = position;
  return tween;
}

void TweenWorldPosition::OnUpdate(float factor) {
  Transform& transform = *get_transform();
  const Vector3 point = Blend(from, to, factor);
  // The present z is kept, so the z of the target position has no effect.
  transform.set_position({point.x, point.y, transform.get_position().z});
}

Handle<TweenRotation> TweenRotation::Begin(GameObject& go, float duration, Quaternion rotation) {
  const auto tween = UITweener::Begin<TweenRotation>(go, duration);
  tween->from = go.transform().get_localEulerAngles();
  tween->to = rotation.get_eulerAngles();
  return tween;
}

void TweenRotation::OnUpdate(float factor) {
  // Blending goes through quaternions and not through the angles. From 350 to 10 degrees it turns
  // by 20, where blended angles would sweep back through 340. For the same reason a target one
  // full turn away gives no motion.
  get_transform()->set_localRotation(
      Quaternion::Slerp(Quaternion::Euler(from), Quaternion::Euler(to), factor));
}

Handle<TweenScale> TweenScale::Begin(Handle<GameObject> go, float duration, Vector3 scale,
                                     float delayTime) {
  if (!go) return nullptr;
  const auto tween = UITweener::Begin<TweenScale>(*go, duration);
  tween->from = go->transform().get_localScale();
  tween->to = scale;
  tween->delayTime = delayTime;
  return tween;
}

void TweenScale::OnUpdate(float factor) {
  get_transform()->set_localScale(Blend(from, to, factor));
  if (!updateTable) return;
  // The search is marked as done whatever it finds, so an object without a table above it is not
  // searched for again at every step. An object that gets a new parent later keeps the table found
  // first.
  if (!std::exchange(mTableSought, true)) {
    // Starting at the parent passes over a table on the object itself.
    const Handle<Transform> parent = get_transform()->get_parent();
    if (parent) mTable = VEXATools::FindInParents<UITable>(parent->get_gameObject());
  }
  if (mTable) mTable->repositionNow = true;
}

Handle<TweenTransform> TweenTransform::Begin(GameObject& go, float duration, Handle<Transform> from,
                                             Handle<Transform> to) {
  const auto tween = UITweener::Begin<TweenTransform>(go, duration);
  tween->from = from;
  tween->to = to;
  return tween;
}

void TweenTransform::OnUpdate(float factor) {
  // Either end may be destroyed midway. The object then stays where the last step put it.
  if (!from || !to) return;
  Transform& transform = *get_transform();
  // The ends are read anew, so the object follows them if they move. Position and rotation are
  // world values, but scale is local on both sides.
  transform.set_position(Blend(from->get_position(), to->get_position(), factor));
  transform.set_localScale(Blend(from->get_localScale(), to->get_localScale(), factor));
  transform.set_rotation(Quaternion::Slerp(from->get_rotation(), to->get_rotation(), factor));
}

}  // namespace client
