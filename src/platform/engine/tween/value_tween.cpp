/*
 * Carries a position, rotation, scale or plain number from a start to an end over time, reports by
 * message and destroys itself when done. The static functions add the component through Begin, and
 * the caller sets ease, loop, delay and messages on the handle they return. Each Update turns
 * elapsed time into progress, bends it by the ease and applies it as a weight between the two
 * ends.
 */
#include "platform/engine/tween/value_tween.h"

#include <cmath>

#include "platform/engine/scene/time.h"

namespace OrvanEngine {
namespace {

float Eased(ValueTween::Ease ease, float t) {
  constexpr float kOvershoot = 1.70158f;  // By a tenth.
  const float rest = 1 - t;
  switch (ease) {
    case ValueTween::Ease::In:
      return t * t;
    case ValueTween::Ease::Out:
      return 1 - rest * rest;
    case ValueTween::Ease::InOut:
      return t * t * (3 - 2 * t);
    case ValueTween::Ease::OutBack:
      // Passes the end and comes back: about 1.1 at t = 0.58, and exactly 1 at t = 1.
      return 1 - rest * rest * ((kOvershoot + 1) * rest - kOvershoot);
    default:
      return t;
  }
}

}  // namespace

Handle<ValueTween> ValueTween::MoveTo(GameObject& object, Vector3 position, float seconds) {
  return Begin(object, Target::kPosition, object.transform().get_localPosition(), position,
               seconds);
}

Handle<ValueTween> ValueTween::RotateTo(GameObject& object, Vector3 angles, float seconds) {
  return Begin(object, Target::kRotation, object.transform().get_localEulerAngles(), angles,
               seconds);
}

Handle<ValueTween> ValueTween::ScaleTo(GameObject& object, Vector3 scale, float seconds) {
  return Begin(object, Target::kScale, object.transform().get_localScale(), scale, seconds);
}

Handle<ValueTween> ValueTween::ValueTo(GameObject& object, float from, float to, float seconds) {
  const Handle<ValueTween> tween = Begin(object, Target::kValue, {from, 0, 0}, {to, 0, 0}, seconds);
  // So that get_value gives the start until the first step, also during a delay.
  tween->value_ = from;
  return tween;
}

void ValueTween::Stop(GameObject& object) {
  for (const Handle<ValueTween> tween : object.GetComponents<ValueTween>()) DestroyImmediate(tween);
}

Handle<ValueTween> ValueTween::Begin(GameObject& object, Target target, Vector3 from, Vector3 to,
                                     float seconds) {
  for (const Handle<ValueTween> running : object.GetComponents<ValueTween>()) {
    // Two tweens of the same part of the transform would overwrite each other, whereas numbers may
    // run side by side.
    if (target != Target::kValue && running->target_ == target) DestroyImmediate(running);
  }
  const Handle<ValueTween> tween = object.AddComponent<ValueTween>();
  tween->target_ = target;
  tween->from_ = from;
  tween->to_ = to;
  tween->seconds_ = seconds;
  return tween;
}

void ValueTween::Update() {
  elapsed_ += ignoreTimeScale ? Time::get_unscaledDeltaTime() : Time::get_deltaTime();
  // The start was taken when the tween was made, so a move of the object during the delay is
  // undone by the first step.
  if (elapsed_ < delay) return;
  const float progress = Progress();
  Apply(Eased(ease, progress));

  const Handle<GameObject> object = get_gameObject();
  if (!onUpdate.empty()) object->SendMessage(std::string(onUpdate), value_);
  // The receiver may have destroyed this tween, and then no completion is sent.
  if (is_destroyed() || loop != Loop::Once || progress < 1) return;
  DestroyImmediate(this);  // First, so that the receiver may start the next tween.
  if (!onComplete.empty()) object->SendMessage(onComplete);
}

float ValueTween::Progress() const {
  // Written this way round so that NaN, like 0 or less, counts as finished at once.
  if (!(seconds_ > 0)) return 1;
  const double rounds = (elapsed_ - delay) / seconds_;
  if (loop == Loop::Restart) return static_cast<float>(std::fmod(rounds, 1));
  // Goes up and down over two rounds: 0.25 gives 0.25, 1.25 gives 0.75 and 2.25 gives 0.25 again.
  if (loop == Loop::PingPong) return static_cast<float>(1 - std::abs(std::fmod(rounds, 2) - 1));
  return static_cast<float>(std::min(rounds, 1.0));
}

void ValueTween::Apply(float weight) {
  const Vector3 now = from_ * (1 - weight) + to_ * weight;
  value_ = target_ == Target::kValue ? now.x : weight;
  if (target_ == Target::kPosition) get_transform()->set_localPosition(now);
  if (target_ == Target::kScale) get_transform()->set_localScale(now);
  // Blending the angles themselves would turn from 350 to 10 degrees through 340; between
  // quaternions it is a turn of 20.
  if (target_ == Target::kRotation) {
    get_transform()->set_localRotation(
        Quaternion::Slerp(Quaternion::Euler(from_), Quaternion::Euler(to_), weight));
  }
}

}  // namespace OrvanEngine
