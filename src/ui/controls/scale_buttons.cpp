/*
 * Resizes buttons on press, by a tween in UIButtonScale and at once in UIButtonScale2. Both look
 * up their target at the first event they handle, not at start, and OnDisable returns the target
 * to its base size.
 */
#include "ui/controls/scale_buttons.h"

#include "base/log.h"
#include "platform/engine/animation/animation.h"
#include "platform/engine/input/input.h"
#include "ui/tweens/transform_tweens.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr Vector3 kBaseScale = Vector3::get_one();

}  // namespace

void UIButtonScale::Init() {
  // Marks itself done first, so the lookups happen once, and values set beforehand are kept.
  if (std::exchange(initialised_, true)) return;
  if (!tweenTarget) tweenTarget = get_transform();
  if (!animation) animation = GetComponent<Animation>();
}

void UIButtonScale::OnPress(bool isPressed) {
  if (!get_enabled()) return;
  Init();
  if (isPressed) {
    TweenTo(pressed);
  } else if (!animation || Input::get_touchCount() > 0) {
    // A release shares the path of a hover that ends: back to scale 1, or the animation if there
    // is one.
    OnHover(false);
  }
}

void UIButtonScale::OnHover(bool isOver) {
  if (!get_enabled()) return;
  Init();
  if (!animation) return TweenTo(isOver ? hover : kBaseScale);
  animation->set_enabled(true);
  animation->Play();
}

void UIButtonScale::TweenTo(Vector3 scale) {
  if (!tweenTarget) return;
  TweenScale::Begin(tweenTarget->get_gameObject(), duration, scale, 0)->method =
      UITweener::Method::EaseInOut;
}

void UIButtonScale::OnDisable() {
  if (!tweenTarget) return;
  tweenTarget->set_localScale(kBaseScale);

  // A tween that was cut short would go on to the pressed size when the button is shown again.
  const Handle<TweenScale> tween = tweenTarget->GetComponent<TweenScale>();
  if (initialised_ && tween && tween->to == pressed) tween->set_enabled(false);
}

void UIButtonScale2::OnPress(bool isPressed) {
  if (!get_enabled()) return;
  if (!std::exchange(initialised_, true)) {
    if (!tweenTarget) tweenTarget = get_transform();
    // Read once, before the first change of size; a later reading could take the pressed size for
    // the base.
    base_scale_ = tweenTarget->get_localScale();
  }
  base::LogError("OnPress {}", isPressed);
  if (tweenTarget) tweenTarget->set_localScale(isPressed ? pressed : hover);
}

void UIButtonScale2::OnDisable() {
  // Without a press so far, `base_scale_` was never read and must not be applied.
  if (initialised_ && tweenTarget) tweenTarget->set_localScale(base_scale_);
  Destroy(GetComponent<TweenScale>());
}

}  // namespace client
