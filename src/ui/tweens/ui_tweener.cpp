/*
 * Drives a tween from frame to frame. Update first counts down the delay, then moves mFactor by a
 * signed speed, shapes it by easing and curve, and hands it to the subclass through OnUpdate. The
 * sign of mAmountPerDelta is the direction of play. Once and PingPong come to an end, where an
 * optional wait precedes Finish, while the loop styles run on until something disables them.
 */
#include "ui/tweens/ui_tweener.h"

#include <algorithm>
#include <cmath>

#include "script-host/behaviours/lua_message.h"
#include "ui/common/vexa_tools.h"
#include "ui/widgets/ui_widget.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kInstantSpeed = 1000;  // That of a tween without a duration.
constexpr float kTopSpeed = 1e6f;
constexpr float kLeastRemainder = 0.001f;  // Keeps the acceleration finite at the end.

float Fraction(float value) { return value - std::floor(value); }

float Ease(UITweener::Method method, float t) {
  using enum UITweener::Method;
  constexpr float kQuarterTurn = Mathf::PI / 2;
  constexpr float kTurn = Mathf::PI * 2;
  switch (method) {
    case EaseIn:
      return 1 - std::sin((1 - t) * kQuarterTurn);
    case EaseOut:
      return std::sin(t * kQuarterTurn);
    case EaseInOut:
      // Slow at both ends: 0.25 gives about 0.09, 0.5 gives 0.5 and 0.75 gives about 0.91.
      return t - std::sin(kTurn * t) / kTurn;
    default:
      return t;
  }
}

}  // namespace

float UITweener::get_amountPerDelta() {
  // The direction survives only while the duration is unchanged. A new duration plays forward.
  const bool backward = duration == mDuration && mAmountPerDelta < 0;
  const float speed = duration > 0 ? std::min(1 / duration, kTopSpeed) : kInstantSpeed;
  mDuration = duration;
  mAmountPerDelta = backward ? -speed : speed;
  return mAmountPerDelta;
}

void UITweener::Play(bool forward) {
  mAmountPerDelta = std::copysign(get_amountPerDelta(), forward ? 1.0f : -1.0f);
  // Playing during the end wait cancels it. The factor may have overshot to 1.04, and a small
  // backward step from there would still count as past the end.
  if (std::exchange(mWait, false)) mFactor = Mathf::Clamp01(mFactor);
  set_enabled(true);
}

void UITweener::Restart(float seconds) {
  duration = seconds;
  mFactor = 0;
  Play(true);
  FillChidrenWidgets();
}

void UITweener::StopToEnd() {
  mFactor = 1;
  OnUpdate(1);
}

void UITweener::FillChidrenWidgets() {
  chidrenWidgets =
      VEXATools::CombieArray(GetComponentsInChildren<UIWidget>(true), GetComponents<UIWidget>());
}

void UITweener::Start() {
  if (chidrenWidgets.empty()) FillChidrenWidgets();
  Update();
}

void UITweener::Update() {
  const float delta = UpdateRealTimeDelta();
  if (delayTime > 0) {
    delayTime -= delta;
    // Time left over from the delay is dropped. The delay is counted down in place, so Restart
    // does not repeat it.
    return;
  }
  if (mWait) {
    waitTime -= delta;
    if (!(waitTime > 0)) Finish();
    return;
  }

  Advance(delta);
  for (const Handle<UIWidget> widget : chidrenWidgets) {
    if (widget) widget->MarkAsChanged();
  }
  OnUpdate(ShapedFactor());

  const bool ends = style == Style::Once || style == Style::PingPong;
  if (ends && (mFactor > 1 || mFactor < 0)) ReachEnd();
}

void UITweener::Advance(float delta) {
  float step = delta * get_amountPerDelta();
  const float progress = Mathf::Clamp01(mFactor);
  // These two methods shape the speed, and Ease leaves them linear. At 0.75, Acceler steps four
  // times as far as at 0.
  if (method == Method::Acceler) step /= std::max(1 - progress, kLeastRemainder);
  if (method == Method::Decelerate) step /= 1 + progress / 2;
  mFactor += step;

  const bool bounces = style == Style::PingPong || style == Style::PingPongLoop;
  if (mFactor > 1 && style == Style::Loop) {
    mFactor = Fraction(mFactor);
  } else if (mFactor > 1 && bounces) {
    // 1.3 becomes 0.7 on the way back. Below 0 only PingPongLoop turns again, so PingPong ends
    // there.
    mFactor = 1 - Fraction(mFactor);
    mAmountPerDelta = -mAmountPerDelta;
  } else if (mFactor < 0 && style == Style::PingPongLoop) {
    mFactor = Fraction(-mFactor);
    mAmountPerDelta = -mAmountPerDelta;
  }
}

float UITweener::ShapedFactor() const {
  // Clamped, so an overshoot to 1.04 still shows the exact end value.
  const float eased = Ease(method, Mathf::Clamp01(mFactor));
  return animationCurve.keys.empty() ? eased : animationCurve.Evaluate(eased);
}

void UITweener::ReachEnd() {
  if (!(waitTime > 0)) return Finish();
  // Set before the report, so that a Play from the handler can cancel the wait.
  mWait = true;
  if (!callWhenWait.empty()) Report(callWhenWait, "TweenWait");
}

void UITweener::Finish() {
  mWait = false;
  mFactor = Mathf::Clamp01(mFactor);
  bool restarted = false;
  if (!callWhenFinished.empty()) {
    Report(callWhenFinished, "TweenEnd");
    // The handler may have destroyed this tween.
    if (is_destroyed()) return;
    // The clamp above makes these exact comparisons work. A factor at one end with a speed towards
    // the other means that the handler started the tween again, so it must stay enabled.
    restarted = (mFactor == 1 && mAmountPerDelta < 0) || (mFactor == 0 && mAmountPerDelta > 0);
  }
  if (!restarted) set_enabled(false);
  if (mDestroyAfterTween) Destroy(get_gameObject());
}

// The name is a copy, since the receiver may change the field.
void UITweener::Report(std::string message, const char* function_name) {
  const Handle<GameObject> self = get_gameObject();
  const Handle<GameObject> receiver = eventReceiver ? eventReceiver : self;
  receiver->SendMessage(
      message, MakeRef<LuaMessage>(isSenderToMessage ? self : nullptr, this, function_name));
}

}  // namespace client
