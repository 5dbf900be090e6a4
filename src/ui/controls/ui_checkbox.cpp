/*
 * Passes every change of a two-state box through Set, which unchecks the rest of an option group,
 * then stores, shows, reports and animates the new state. Because the others go first, their
 * reports come before this box's own.
 */
#include "ui/controls/ui_checkbox.h"

#include "platform/engine/animation/animation.h"
#include "script-host/behaviours/message_receivers.h"
#include "ui/common/vexa_tools.h"
#include "ui/sprites/ui_sprite.h"
#include "ui/tweens/color_tweens.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kFadeSeconds = 0.2f;

}  // namespace

void UICheckbox::Awake() {
  if (!eventReceiver) eventReceiver = get_gameObject();
  // Set ignores a state equal to the current one, so the opposite is stored first to have the
  // starting state shown and reported.
  mChecked = !startsChecked;
  Set(startsChecked);
}

void UICheckbox::OnClick() {
  if (get_enabled()) set_isChecked(!mChecked);
}

void UICheckbox::set_isChecked(bool checked) {
  // Clicking a checked option asks for false, which is refused here unless `optionCanBeNone` is
  // set.
  if (checked || !option || optionCanBeNone) Set(checked);
}

void UICheckbox::Set(bool state) {
  if (state == mChecked) return;
  if (option && state) UncheckOthers();
  // The others have just reported, and one of their receivers may have destroyed this box.
  if (is_destroyed()) return;

  mChecked = state;
  ShowSprite(state);
  VEXATools::SetActiveSelf(checkObj, state);
  Report(state);
  Animate(mChecked);  // The receiver may have changed it back.
}

void UICheckbox::UncheckOthers() {
  const Handle<Transform> parent = get_transform()->get_parent();
  if (!parent) return;
  for (const Handle<UICheckbox> other : parent->GetComponentsInChildren<UICheckbox>()) {
    if (other && other != this) other->Set(false);
  }
}

void UICheckbox::ShowSprite(bool state) {
  if (!checkSprite) return;
  const Color now = checkSprite->get_color();
  const Color wanted(now.r, now.g, now.b, state ? 1 : 0);
  if (!needAlphaChangeDuration) return checkSprite->set_color(wanted);

  // A tween on an inactive object has yet to find the sprite that it would start from.
  TweenColor::Begin(*checkSprite->get_gameObject(), kFadeSeconds, wanted)->from = now;
}

void UICheckbox::Report(bool state) {
  if (!eventReceiver || functionName.empty()) return;
  Any argument = state;
  if (eventReceiver->GetComponent<LuaMessageReceiver>()) {
    argument = MakeRef<LuaMessage>(get_gameObject(), state, "OnChecked");
  }
  eventReceiver->SendMessage(std::string(functionName), argument);
}

void UICheckbox::Animate(bool forward) {
  if (!checkAnimation) return;
  checkAnimation->set_enabled(true);
  checkAnimation->Play();
  for (const Ref<AnimationState>& state : checkAnimation->states()) {
    if (!state->get_enabled()) continue;
    // Only the sign changes, so the pace is kept: 1.5 becomes -1.5 and later 1.5 again.
    state->set_speed(std::copysign(state->get_speed(), forward ? 1.0f : -1.0f));
    // Played backward from time 0 there would be nothing left to show, so it starts from the end.
    if (!forward && state->get_time() <= 0) state->set_time(state->get_length());
  }
}

}  // namespace client
