/*
 * Clicks, messages and the start state all go through Set, which records the state, sends the
 * data, changes the look and then turns the rest of the group off. SetBackSelect takes a shorter
 * way, through ShowState alone, so nobody is told and the group stays as it was. OnEnable fills
 * the empty handles first, because Set and SetBackSelect do nothing at all without a target.
 */
#include "ui/controls/ui_radio_button.h"

#include "platform/engine/scene/game_object.h"
#include "ui/common/vexa_tools.h"
#include "ui/controls/radio_group.h"
#include "ui/layout/ui_table.h"
#include "ui/sprites/ui_sprite.h"
#include "ui/text/ui_label.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr std::string_view kLightName = "light";

Handle<UISprite> FindLight(const Transform& own) {
  Handle<UISprite> light;
  for (Transform* child : own.children()) {
    const Handle<UISprite> sprite = child->get_gameObject()->GetComponent<UISprite>();
    if (sprite && child->get_gameObject()->get_name().find(kLightName) != std::string::npos) {
      light = sprite;
    }
  }
  return light;
}

}  // namespace

void UIRadioButton::OnEnable() {
  if (!target) target = get_gameObject()->GetComponentInChildren<UISprite>();
  if (!LblTarget) LblTarget = get_gameObject()->GetComponentInChildren<UILabel>();
  if (!TopLight) TopLight = FindLight(*get_transform());
  ShowLabelAndLight();
}

void UIRadioButton::Start() {
  // The table must be found before Set, which may ask it to lay out again. With `Auto` and an
  // active start state, that Set also sends the data.
  if (const Handle<Transform> parent = get_transform()->get_parent()) {
    mTable = parent->get_gameObject()->GetComponent<UITable>();
  }
  if (Auto) Set(Startstate);
}

void UIRadioButton::OnClick() {
  // A click on the active button is ignored, so clicking can't leave a group with nothing chosen.
  if (bActice || !get_enabled()) return;
  if (ClickForbidOnDataEmpty && user_data.is_null()) return;
  Set(true);
}

void UIRadioButton::Set(bool state) {
  if (!target) return;
  bActice = state;
  // `bActice` already holds the new state when the receivers run, but the look and the other
  // buttons don't follow until afterwards: a receiver can still find the previous choice active.
  if (state && !user_data_recvs.empty()) {
    if (userDataIsGo) user_data = get_gameObject();
    SendUserData(user_data_recvs, user_data_send_name, user_data);
  }
  ShowState(state);
  if (ActiveScaleX > 0 && ActiveScaleY > 0 && UnactiveScaleX > 0 && UnactiveScaleY > 0) {
    const Handle<Transform> shown = target->get_transform();
    const float z = shown->get_localScale().z;
    shown->set_localScale(state ? Vector3(ActiveScaleX, ActiveScaleY, z)
                                : Vector3(UnactiveScaleX, UnactiveScaleY, z));
  }
  if (ActiveFontSize > 0 && UnActiveFontSize > 0 && LblTarget) {
    const int size = state ? ActiveFontSize : UnActiveFontSize;
    LblTarget->set_FontSize(size);
    LblTarget->set_Dimensions({static_cast<float>(size), static_cast<float>(size)});
  }
  // Only an active state gets here. The Set(false) that each other button receives therefore stops
  // short of this call, and the buttons can't call each other endlessly.
  if (option && state) UnsetOthers();
  VEXATools::SetActiveSelf(AttachShow, state);
  if (IsFixSpace && state && mTable) mTable->repositionNow = true;
}

void UIRadioButton::SetBackSelect(bool state) {
  if (!target) return;
  bActice = state;
  ShowState(state);
}

void UIRadioButton::ShowState(bool state) {
  if (!UseSingleActiveSprite) {
    target->set_spriteName(state ? ActiveSprite : UnactiveSprite);
    // Has to follow the change of sprite, because the label's colour is chosen by the sprite's
    // name.
    ShowLabelAndLight();
  } else if (!ActiveSprite.empty()) {
    target->get_gameObject()->SetActive(state);
    if (UseColorInSingleSprite && LblTarget) {
      LblTarget->set_color(state ? ActiveLblColor : UnactiveLblColor);
    }
  }
  target->MakePixelPerfect();
}

void UIRadioButton::ShowLabelAndLight() {
  // The label follows the sprite that is showing and the highlight follows `bActice`, so on
  // enabling, the label matches the sprite even before any Set.
  const bool shows_active = target && target->get_spriteName() == ActiveSprite;
  if (LblTarget) LblTarget->set_color(shows_active ? ActiveLblColor : UnactiveLblColor);
  if (!TopLight) return;
  Color light = TopLight->get_color();
  // An alpha of 223 becomes about 0.87, and 70 about 0.27.
  light.a = static_cast<float>(bActice ? ActiveTopLightAlpha : UnActiveTopLightAlpha) / 255;
  TopLight->set_color(light);
}

void UIRadioButton::UnsetOthers() {
  for (const Handle<UIRadioButton>& other : GroupOf(*this)) {
    if (other != this && other->get_enabled()) other->Set(false);
  }
}

}  // namespace client
