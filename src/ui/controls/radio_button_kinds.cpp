/*
 * Gives five kinds of radio button their behaviour. In each, OnClick drops a click on a button
 * that is already active, and Set stores `bActice`, changes the look and, for true, calls
 * Set(false) on other buttons of the group. That goes no further, since Set(false) leaves the
 * group alone. Where a kind sends a message, it does so before it switches the others off, so the
 * earlier choice is still marked active at that moment. Set itself does not check for a change, so
 * a second Set(true) sends again.
 */
#include "ui/controls/radio_button_kinds.h"

#include "ui/controls/radio_group.h"
#include "ui/sprites/ui_sprite.h"
#include "ui/text/ui_label.h"
#include "ui/tweens/transform_tweens.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kScaleSeconds = 0.1f;

/// Sends `data`, or the sender's own object when `isGo`, as a button becomes active.
void SendChoice(Component& sender, const std::vector<Handle<GameObject>>& receivers,
                const std::string& name, Any& data, bool isGo) {
  // Comes before the write to `data`, so a button without receivers keeps its `user_data` as it
  // was.
  if (receivers.empty()) return;
  // `data` is the button's own `user_data`, so the object stays stored there after the send, and
  // later null checks see it.
  if (isGo) data = sender.get_gameObject();
  SendUserData(receivers, name, data);
}

void ScaleTo(UISprite& target, bool active, Vector2 on, Vector2 off) {
  // One factor of 0 or less leaves the size alone. UIWorldRadioButton's factors default to 0, so a
  // button that sets none keeps its laid-out scale.
  if (!(on.x > 0 && on.y > 0 && off.x > 0 && off.y > 0)) return;
  const Handle<Transform> shown = target.get_transform();
  const Vector2 scale = active ? on : off;
  shown->set_localScale({scale.x, scale.y, shown->get_localScale().z});
}

}  // namespace

// UIRadioComplexButton

void UIRadioComplexButton::OnEnable() {
  // Without `childGameobject` the target stays null, and Set and SetPlain then do nothing.
  if (!target && childGameobject) target = childGameobject->GetComponentInChildren<UISprite>();
  if (!mLabel) mLabel = get_gameObject()->GetComponentInChildren<UILabel>();
}

void UIRadioComplexButton::Start() {
  // The rest position is read once. MoveToRest adds to this value and not to the current position,
  // so repeated moves do not add up: with rest x 10 and a move of 5, each activation ends at 15.
  localPos = get_transform()->get_localPosition();
  mStarted = true;
}

std::string UIRadioComplexButton::get_Text() const { return mLabel ? mLabel->get_text() : ""; }

void UIRadioComplexButton::set_Text(const std::string& text) {
  if (mLabel) mLabel->set_text(text);
}

void UIRadioComplexButton::set_check(bool state) {
  // Stored here as well as in Set, because Set returns before storing when there is no target.
  bActice = state;
  if (state) return Set(true);
  ShowSprite();
  VEXATools::SetActiveSelf(m_ActiveObject, bActice);
  // Puts the started members back at rest, this one included, without changing the others'
  // `bActice`.
  ResetGroup();
}

void UIRadioComplexButton::OnClick() {
  if (bActice) return;
  if (!user_data.is_null()) return Set(true);
  if (userNormalBtn) SetPlain();
}

void UIRadioComplexButton::Set(bool state) {
  if (!target) return;
  bActice = state;
  if (state) SendChoice(*this, user_data_recvs, user_data_send_name, user_data, userDataIsGo);
  ShowSprite();
  VEXATools::SetActiveSelf(m_ActiveObject, state);
  if (state) {
    for (const Handle<UIRadioComplexButton>& other : GroupOf(*this)) {
      if (other != this) other->Set(false);
    }
  }
  // Before Start has run, `localPos` is not yet the rest position, so no move is made.
  if (makeAction && mStarted) MoveToRest(state);
}

// The click path for a button without data. Unlike Set(true) it sends an empty argument and leaves
// the position alone.
void UIRadioComplexButton::SetPlain() {
  if (!target) return;
  bActice = true;
  VEXATools::SendAll(user_data_recvs, user_data_send_name, {},
                     SendMessageOptions::DontRequireReceiver);
  ShowSprite();
  VEXATools::SetActiveSelf(m_ActiveObject, true);
  for (const Handle<UIRadioComplexButton>& other : GroupOf(*this)) {
    if (other != this) other->Set(false);
  }
}

void UIRadioComplexButton::ShowSprite() {
  if (!target || ActiveSprite.empty()) return;
  target->set_spriteName(bActice ? ActiveSprite : UnactiveSprite);
  target->MakePixelPerfect();
}

void UIRadioComplexButton::MoveToRest(bool moved) {
  get_transform()->set_localPosition(moved ? localPos + mVecMove : localPos);
}

void UIRadioComplexButton::ResetGroup() {
  for (const Handle<UIRadioComplexButton>& member : GroupOf(*this)) {
    // A member that has not started has no recorded rest position to go back to.
    if (member->mStarted) member->MoveToRest(false);
  }
}

// UIRadioLableButton

void UIRadioLableButton::Start() {
  // With `StartActive` this is a full activation: it sends the message and clears the group, as a
  // click does.
  if (Auto) Set(StartActive);
}

void UIRadioLableButton::OnClick() {
  if (!bActice) Set(true);
}

void UIRadioLableButton::Set(bool state) {
  if (!lable) return;
  bActice = state;
  lable->set_color(state ? ActiveColor : UnactiveColor);
  if (!state) return;
  SendUserData(userDataRecv_Order, userDataSendMessage, userData);
  if (!option) return;
  for (const Handle<UIRadioLableButton>& other : GroupOf(*this)) {
    // `option` counts on both sides: a button without it neither switches others off nor is
    // switched off by them.
    if (other != this && other->option) other->Set(false);
  }
}

// UIRadioScaleButton

void UIRadioScaleButton::Start() {
  if (Auto) Set(Startstate);
}

void UIRadioScaleButton::OnClick() {
  if (bActice || (ClickForbidOnDataEmpty && user_data.is_null())) return;
  Set(true);
}

void UIRadioScaleButton::Set(bool state) {
  if (!target) return;
  bActice = state;
  if (state) SendChoice(*this, user_data_recvs, user_data_send_name, user_data, userDataIsGo);
  const Handle<TweenScale> tween = TweenScale::Begin(target->get_gameObject(), kScaleSeconds,
                                                     state ? activeScale : unactiveScale, 0);
  tween->method = UITweener::Method::EaseInOut;
  if (!(option && state)) return;
  for (const Handle<UIRadioScaleButton>& other : GroupOf(*this)) {
    if (other != this && other->option) other->Set(false);
  }
}

// UIRadioUnactiveButton

Handle<GameObject> UIRadioUnactiveButton::Shown() {
  // There is no fall back to the sprite here: a null `objTarget` comes back as null, and the
  // callers check for it.
  if (UseObjTarget) return objTarget;
  if (!target) target = get_gameObject()->GetComponentInChildren<UISprite>();
  return target ? target->get_gameObject() : nullptr;
}

void UIRadioUnactiveButton::OnClick() {
  // This kind also tests that it is enabled, which the OnClick of the other four does not.
  if (get_enabled() && !bActice) Set(true);
}

void UIRadioUnactiveButton::Set(bool state) {
  const Handle<GameObject> shown = Shown();
  if (!shown) return;
  bActice = state;
  shown->SetActive(state);
  if (!(option && state)) return;
  for (const Handle<UIRadioUnactiveButton>& other : GroupOf(*this)) {
    if (other != this && other->option) other->Set(false);
  }
}

void UIRadioUnactiveButton::InitCheck(bool state) {
  // Stored even when there is no object to show, whereas Set keeps the old state in that case.
  bActice = state;
  if (const Handle<GameObject> shown = Shown()) shown->SetActive(state);
}

// UIWorldRadioButton

void UIWorldRadioButton::Start() {
  if (Auto) Set(Startstate);
}

void UIWorldRadioButton::OnClick() {
  if (bActice || (ClickForbidOnDataEmpty && user_data.is_null())) return;
  Set(true);
}

void UIWorldRadioButton::Set(bool state) {
  if (!target) return;
  bActice = state;
  if (state) SendChoice(*this, user_data_recvs, user_data_send_name, user_data, userDataIsGo);
  target->set_spriteName(state ? ActiveSprite : UnactiveSprite);
  // Reads the colour back first, so that only the alpha changes and the tint stays.
  Color color = target->get_color();
  color.a = state ? ActiveAlpha : UnactiveAlpha;
  target->set_color(color);
  ScaleTo(*target, state, {ActiveScaleX, ActiveScaleY}, {UnactiveScaleX, UnactiveScaleY});
  if (option && state) {
    for (const Handle<UIWorldRadioButton>& other :
         GameObject::FindObjectsOfType<UIWorldRadioButton>()) {
      if (other != this && other->option) other->Set(false);
    }
  }
  VEXATools::SetActiveSelf(AttachShow, state);
}

}  // namespace client
