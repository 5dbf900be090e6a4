/*
 * Runs one skill button's touch input, casting, target choice and cooldown display. A touch enters
 * through `OnPress`, which goes on to one of two handlers bound by `SetUp`: one casts as the
 * finger goes down, the other as it lifts. Between the two, `OnDrag` aims and `Update` times long
 * presses, tests the cancel zone and looks for a portrait under the finger. These steps share
 * `mLastTouchInfo`, a copy of the last accepted touch, whose `isPressed` decides whether a release
 * still counts. Cooldown is separate: the setters store the times, and `StepCoolDown` counts them
 * down and repaints.
 */
#include "battle/joystick/skill_btn.h"

#include <cmath>

#include <fmt/format.h>

#include "base/log.h"
#include "battle/aiming/base_skill_filter.h"
#include "battle/aiming/range_tips.h"
#include "battle/camera/camera_control.h"
#include "battle/joystick/cancle_skill_btn.h"
#include "battle/joystick/hero_icon_btn.h"
#include "battle/joystick/joystick_ctr.h"
#include "network/battle/game_control.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/material.h"
#include "platform/engine/scene/time.h"
#include "ui/scripting/lua_color.h"
#include "ui/sprites/ui_sprite.h"
#include "ui/text/ui_label.h"
#include "ui/textures/ui_texture.h"
#include "ui/tweens/transform_tweens.h"

namespace client {

using namespace OrvanEngine;

namespace {

// Both circles are hidden from this cut upwards, so the last hundredth of a cooldown is not drawn.
constexpr float kCircleShownBelow = 0.99f;
constexpr Vector3 kPortraitSkillPressScale{1.3f, 1.3f, 1};
// Logged when a portrait skill is released without a target: this kind of skill is cast by
// dragging to a portrait.
constexpr const char* kNeedsPortrait = "该类型技能需要拖头像释放";

/// Every field: the record itself cannot be copied.
void CopyPointer(UICamera::MouseOrTouch& to, const UICamera::MouseOrTouch& from) {
  to.pos = from.pos;
  to.delta = from.delta;
  to.totalDelta = from.totalDelta;
  to.pressedCam = from.pressedCam;
  to.current = from.current;
  to.hover = from.hover;
  to.pressed = from.pressed;
  to.touchPressure = from.touchPressure;
  to.considerForClick = from.considerForClick;
  to.isPressed = from.isPressed;
}

}  // namespace

void SkillBtn::Start() {
  ShowPressed(false);
  if (bg) bg->set_color(LuaColor::SkillBlue);
  // The pressed size is relative to the button's own scale: with `pressed` at 0.9, a button scaled
  // to 2 shrinks to 1.8.
  if (scaleTween) {
    const Vector3 now = get_transform()->get_localScale();
    scaleTween->from = now;
    scaleTween->to = Vector3::Scale(now, pressed);
  }
}

void SkillBtn::OnDestroy() { mSkillCastHandler = nullptr; }

void SkillBtn::SetUp(PressType pressType, SkillRangeType rangeType, int skillBtnIndex, int skillId,
                     Handle<CancleSkillBtn> cancleBtn, bool isCommonAttackSkill, bool circleStatic,
                     Vector2 circleOffset) {
  mCircleOffset = circleOffset;
  mCircleStatic = circleStatic;
  if (bg) bg->SetDimesions(circeRaidus, circeRaidus);
  radius = circeRaidus;
  IsCommonAttackSkill = isCommonAttackSkill;
  skillBtnPressType = pressType;
  // The cast moment is chosen once here, so `OnPress` need not test the press type.
  mSkillCastHandler = pressType == PressType::UnpressCast
                          ? decltype(mSkillCastHandler)(this, &SkillBtn::UnpressCastOnPress)
                          : decltype(mSkillCastHandler)(this, &SkillBtn::PressCastOnPress);
  SkillBtnIndex = skillBtnIndex;
  RangeType = rangeType;
  SkillID = skillId;
  CancleBtn = cancleBtn;
  if (SkillStackObj) SkillStackObj->SetActive(false);

  Vector3 press_scale = Vector3::get_one();
  if (rangeType == SkillRangeType::HeroIconSkillFiltr) {
    // Looked up only while unset, so a repeated `SetUp` for a portrait skill keeps the arrow it
    // has.
    if (!arrowTrans && PressShow) arrowTrans = PressShow->get_transform()->Find("SkillDirTip");
    press_scale = kPortraitSkillPressScale;
  } else {
    ShowArrow(false);
    // `CheckSpecialSkillSelectTarget` takes a null arrow to mean that no slot is chosen.
    arrowTrans = nullptr;
  }
  if (PressShow) PressShow->get_transform()->set_localScale(press_scale);

  SetUpCircle(AdditionalCDTex, AdditionalCDTexPath);
  SetUpCircle(CDTex, CDTexPath);
  // Must follow the assignments above: it reads `RangeType` and hands this button to listeners,
  // who should find the new skill on it.
  ClearPressState();
}

void SkillBtn::SetUpCircle(const Handle<UITexture>& circle, const std::string& path) {
  if (!circle) return;
  // The material is made only once; a later `SetUp` reuses it and just resets the cut.
  if (!circle->get_material()) circle->SetUpCDTexture(path);
  CutCircle(circle, 1);
  circle->get_gameObject()->SetActive(false);
}

void SkillBtn::CutCircle(const Handle<UITexture>& circle, float cut) {
  if (!circle) return;
  if (const Ref<Material> material = circle->get_material()) material->SetFloat("_CullOff", cut);
}

void SkillBtn::set_Enable(bool on) {
  if (on == enable) return;
  // While disabled, `OnPress` returns before it copies the touch, so the finger's later release
  // would not clear a press still recorded here.
  if (!on) ClearPressState();
  if (DisableSpr) DisableSpr->SetActive(!on);
  enable = on;
}

void SkillBtn::set_CDActive(bool active) {
  if (active == cdActive_) return;
  cdActive_ = active;
  if (CDTex) CDTex->get_gameObject()->SetActive(active);
}

void SkillBtn::set_AddCDActive(bool active) {
  if (active == addCdActive_) return;
  addCdActive_ = active;
  if (AdditionalCDTex) AdditionalCDTex->get_gameObject()->SetActive(active);
}

// Drops the recorded press without casting. The flag goes first, so that listeners asking
// `IsPressNow` get false and a later release finds no press to cast from. A circle-point skill is
// cleared through the hub instead of by the press event.
void SkillBtn::ClearPressState() {
  mLastTouchInfo->isPressed = false;
  if (SkillBtnPress && joystickCtr) {
    if (RangeType == SkillRangeType::CirclePointTriggerFilter) {
      joystickCtr->ClearBtnState(this);
    } else {
      SkillBtnPress(this, false);
    }
  }
  ShowPressed(false);
}

// Replaying a press casts again on a press-cast button. Replaying a release on a release-cast one
// casts nothing, because `mLastTouchInfo` is then no longer pressed.
void SkillBtn::PressAgain() { OnPress(*mLastTouchInfo); }

void SkillBtn::ShowPressed(bool show) {
  if (PressShow) PressShow->SetActive(show);
}

void SkillBtn::OnHover(const MouseOrTouch& touchInfo) {
  if (get_enabled() && scaleTween) scaleTween->Play(touchInfo.isPressed);
}

void SkillBtn::OnPress(const MouseOrTouch& touchInfo) {
  bIsPressed = touchInfo.isPressed;
  if (!enable) return;
  if (!touchInfo.isPressed) {
    StopLongPress();
    const bool follows =
        joystickCtr && joystickCtr->NowSkillFilter && joystickCtr->NowSkillFilter->isCameraFollow;
    // Done ahead of the cooldown test below, so the camera returns even when that test turns the
    // release away.
    if (RangeType == SkillRangeType::CircleSkillFilter && follows && CameraControl::Instance) {
      CameraControl::Instance->SetCameraBackTomainPlayer(true);
    }
  }
  if (NowCDTime > GameControl::OneFrame && !IsCommonAttackSkill) {
    // The cooldown may start while the finger is still down. The release of such an accepted press
    // is recorded and reported, so listeners see it end, but it casts nothing.
    if (!touchInfo.isPressed && mLastTouchInfo->isPressed) {
      CopyPointer(*mLastTouchInfo, touchInfo);
      SkillBtnPress(this, false);
      ShowPressed(false);
    }
    return;
  }

  if (PressShow && UICamera::lastCamera) {
    if (mCircleStatic) {
      PressShow->get_transform()->set_localPosition(mCircleOffset);
    } else {
      PressShow->get_transform()->set_position(FingerWorldPoint(touchInfo));
    }
    // `OnDrag` measures from this point to decide whether the finger is far enough out to aim.
    mCenterScreenPos =
        UICamera::lastCamera->WorldToScreenPoint(PressShow->get_transform()->get_position());
  }
  // The handler must run before the copy: it compares this touch with the previous one in
  // `mLastTouchInfo`. The press event comes after the copy, so its listeners see the new state.
  if (mSkillCastHandler) mSkillCastHandler(touchInfo);
  CopyPointer(*mLastTouchInfo, touchInfo);
  SkillBtnPress(this, touchInfo.isPressed);
  if (scaleTween) scaleTween->Play(touchInfo.isPressed);
}

void SkillBtn::PressCastOnPress(const MouseOrTouch& touchInfo) {
  if (!touchInfo.isPressed) return;
  // Any other skill cast while a circle-point skill is active is reported to that skill's filter
  // before the cast itself.
  if (joystickCtr && joystickCtr->NowCirclePointTriggerFilter &&
      RangeType != SkillRangeType::CirclePointTriggerFilter) {
    joystickCtr->NowCirclePointTriggerFilter->SetSkillTriggerTimes(SkillID);
  }
  SkillCast(SkillID, PressType::PressCast, targetIndex);
  if (IsCommonAttackSkill) Click();
}

void SkillBtn::UnpressCastOnPress(const MouseOrTouch& touchInfo) {
  if (!IsCommonAttackSkill) ShowPressed(touchInfo.isPressed);
  if (IsCommonAttackSkill && touchInfo.isPressed) Click();
  GoHome();
  if (touchInfo.isPressed) {
    posWhenPress = touchInfo.pos;
    isDragMoved = false;
    // Set at once, so that `TestCancel` and `TestPortraitDrag` do not judge a new press by where
    // the last one ended.
    if (UICamera::lastCamera) FingerPosNow = ToCameraSpace(FingerWorldPoint(touchInfo));
  } else if (!isCancle && mLastTouchInfo->isPressed) {
    // Needs `targetIndex` and `JoystickAxis` as the drag left them, so both are reset only
    // afterwards.
    ReleaseCast();
  }
  if (!touchInfo.isPressed) {
    ClearHeroIconSelectState();
    JoystickAxis = {};
  }
}

void SkillBtn::ReleaseCast() {
  switch (RangeType) {
    case SkillRangeType::CircleSkillFilter:
      // A circle skill with a zero axis has no aim, and its release casts nothing.
      if (!(JoystickAxis == Vector2())) SkillCast(SkillID, PressType::UnpressCast, targetIndex);
      break;
    case SkillRangeType::HeroIconSkillFiltr:
      if (!joystickCtr) break;
      // Checks the arrow once more, since the cast needs the `targetIndex` that this call sets.
      if (CheckSpecialSkillSelectTarget(false)) {
        SkillCast(SkillID, PressType::UnpressCast, targetIndex);
        if (CancleSpecialSkillSelectTarget) {
          CancleSpecialSkillSelectTarget();
          // An angle of exactly 0 lies in none of the slot ranges, so the next press starts
          // without a chosen portrait.
          if (arrowTrans) arrowTrans->set_localEulerAngles({});
        }
      } else {
        base::LogMessage("{}", kNeedsPortrait);
      }
      break;
    default:
      SkillCast(SkillID, PressType::UnpressCast, targetIndex);
      break;
  }
}

void SkillBtn::OnDrag(const MouseOrTouch& touchInfo) {
  nowTouchInfo = const_cast<MouseOrTouch*>(&touchInfo);
  const Vector2 screen = touchInfo.pos;
  // Small movements count as a tap. With the default distance of 8, a move of 5 pixels is ignored;
  // one of 8 sets the flag, and the next drag event is the first to aim.
  if (!isDragMoved) {
    isDragMoved = Vector2::Distance(screen, posWhenPress) >= dragMovedDist;
    return;
  }
  // `SetJoystickAxis` tests this flag, so it is brought up to date before the base class handles
  // the drag.
  DragMinDis = Vector2::Distance(screen, mCenterScreenPos) >= dragMovedDist;
  StopLongPress();
  Joystick::OnDrag(touchInfo);
}

void SkillBtn::SetJoystickAxis(Vector2 newAxis) {
  if (DragMinDis || RangeType == SkillRangeType::CircleSkillFilter) {
    Joystick::SetJoystickAxis(newAxis);
  }
}

// Raises the event with false on every call, even if no long press was reported before, so
// listeners must accept a false without a true.
void SkillBtn::StopLongPress() {
  bIsPressed = false;
  bHaveCallLongPressed = false;
  PressTime = 0;
  SkillBtnLongPress(this, false);
}

void SkillBtn::Update() {
  if (Freezed) return;
  const float delta = Time::get_deltaTime();
  // These two run before the `enable` test: a disabled button still cools down, whereas a frozen
  // one stands still.
  StepLongPress(delta);
  StepCoolDown(delta);
  if (!enable) return;
  if (skillBtnPressType == PressType::UnpressCast) {
    TestCancel();
    TestPortraitDrag();
  }
  if (RangeType == SkillRangeType::HeroIconSkillFiltr && joystickCtr &&
      joystickCtr->isSetHeroIconForSpecialSkill) {
    CheckSpecialSkillSelectTarget(true);
  }
}

void SkillBtn::StepLongPress(float delta) {
  if (bIsPressed) {
    PressTime += delta;
    if (PressTime > kLongPressSeconds && !bHaveCallLongPressed) {
      bHaveCallLongPressed = true;
      SkillBtnLongPress(this, true);
    }
  } else if (bHaveCallLongPressed) {
    // Reached when the finger lifts from a disabled button: `OnPress` clears `bIsPressed` but
    // returns before it can end the long press.
    StopLongPress();
  }
}

// Whole seconds round up, so 2.1 shows "3" and the text never reads 0 while time is left. With
// `ShowFloatCD`, less than a second shows tenths: 0.34 gives "0.3".
std::string SkillBtn::CountdownText(float seconds) {
  if (seconds < 1 && ShowFloatCD) return fmt::format("{:.1f}", std::round(seconds * 10) / 10);
  return fmt::format("{}", static_cast<int>(std::ceil(seconds)));
}

void SkillBtn::StepCoolDown(float delta) {
  if (NowCDTime > 0) {
    NowCDTime -= delta;
    if (NowCDTime <= 0) {
      EndCoolDownLook();
      // Clamped so that the lines below see a finished cooldown: the text is emptied and the cut
      // is exactly 1, which hides the circle.
      NowCDTime = 0;
    }
    // The common attack and skills with several charges still count down, but show no number, grey
    // icon or circle, as they can be used meanwhile.
    if (IsCommonAttackSkill || isMultiSkill) return;
    if (SkillInfoLbl) SkillInfoLbl->set_text(NowCDTime > 0 ? CountdownText(NowCDTime) : "");
    PaintIcon(kGrey);
    // The finished share of the cooldown: with 4 of 10 seconds left the cut is 0.6. Without a
    // total it counts as complete, which also avoids dividing by zero.
    const float cut = mTotalCD > 0 ? (mTotalCD - NowCDTime) / mTotalCD : 1;
    CutCircle(CDTex, cut);
    set_CDActive(cut < kCircleShownBelow);
  } else {
    // Painted in every idle frame, so a button without charges stays grey after its cooldown.
    // `mStack` starts at 0, so the icon turns white here only once `SetSkillStack` has given a
    // count.
    PaintIcon(mStack != 0 ? Color::get_white() : kGrey);
    if (SkillInfoLbl) SkillInfoLbl->set_text("");
  }
}

void SkillBtn::TestCancel() {
  if (!mLastTouchInfo->isPressed || !CancleBtn || !CancleBtn->get_Active()) return;
  const bool cancelling = CancleBtn->CanCancle(FingerPosNow, *mLastTouchInfo);
  // The colour and the event change only when the finger crosses the zone's edge, not in each
  // frame. `UnpressCastOnPress` reads `isCancle` to hold back the cast.
  if (cancelling == isCancle) return;
  isCancle = cancelling;
  if (bg) bg->set_color(cancelling ? LuaColor::SkillRed : LuaColor::SkillBlue);
  SkillCancel(cancelling);
}

void SkillBtn::TestPortraitDrag() {
  const bool drags_to_portraits = RangeType == SkillRangeType::CircleSkillTip ||
                                  RangeType == SkillRangeType::FanDirSkillFilter ||
                                  RangeType == SkillRangeType::HeroIconSkillFiltr;
  if (!drags_to_portraits || !mLastTouchInfo->isPressed) return;
  for (const Handle<HeroIconBtn>& portrait : heroIconBtnList) {
    if (!portrait || !portrait->get_gameObject()->get_activeSelf()) continue;
    const Vector4 box = portrait->GetBounds();
    // The box holds minimum x, maximum x, minimum y and maximum y, in that order. Edges are
    // outside, and the first matching portrait in the list wins.
    if (FingerPosNow.x > box.x && FingerPosNow.x < box.y && FingerPosNow.y > box.z &&
        FingerPosNow.y < box.w) {
      targetIndex = portrait->targetIndex;
      portrait->SetHeroIconBtnPressState();
      return;
    }
    portrait->SetHeroIconBtnUnPressState(true);
  }
}

// Turns the arrow's angle into a portrait slot and, if a living hero is shown there, makes it the
// target. `Update` calls it with true, which does nothing while the arrow is hidden; `ReleaseCast`
// calls it with false to settle the target. Each failed check past that point also raises the
// cancel event.
bool SkillBtn::CheckSpecialSkillSelectTarget(bool isUpdate) {
  if (!joystickCtr) return false;
  const std::vector<Handle<HeroIconBtn>>& heroes = joystickCtr->SpecialHeroIconBtnList;
  const bool arrow_shown = arrowTrans && arrowTrans->get_gameObject()->get_activeSelf();
  if (isUpdate && !arrow_shown) return false;

  const float angle = arrowTrans ? arrowTrans->get_localEulerAngles().z : -1;
  int slot = -1;
  if (angle > 90 && angle <= 125) {
    slot = 0;
  } else if (angle > 55 && angle <= 90) {
    slot = 1;
  } else if (angle > 20 && angle <= 55) {
    slot = 2;
  } else if ((angle > 0 && angle <= 20) || (angle > 345 && angle <= 360)) {
    // This slot spans the zero direction, hence two ranges: 10 and 350 both select it.
    slot = 3;
  }
  const auto shown = [](const Handle<HeroIconBtn>& hero) {
    return hero && hero->get_gameObject()->get_activeSelf();
  };
  const Handle<HeroIconBtn> chosen =
      slot >= 0 && slot < static_cast<int>(heroes.size()) ? heroes[slot] : nullptr;
  if (shown(chosen) && chosen->isHeroAlive) {
    targetIndex = chosen->targetIndex;
    chosen->SetHeroIconBtnPressState();
    SpecialSkillSelectTarget(targetIndex);
    for (const Handle<HeroIconBtn>& other : heroes) {
      if (other != chosen && shown(other)) other->SetHeroIconBtnUnPressState(false);
    }
    // Snaps the arrow to the portrait. Each default angle lies within its own slot's range, such
    // as 67.5 between 55 and 90, so the next check picks the same hero.
    if (slot < static_cast<int>(arrowAngles.size())) {
      arrowTrans->set_localEulerAngles({0, 0, arrowAngles[slot]});
    }
    ShowArrow(true);
    if (thumb) thumb->get_gameObject()->SetActive(false);
    return true;
  }
  ShowArrow(false);
  for (const Handle<HeroIconBtn>& hero : heroes) {
    if (shown(hero)) hero->SetHeroIconBtnUnPressState(false);
  }
  CancleSpecialSkillSelectTarget();
  return false;
}

void SkillBtn::ClearHeroIconSelectState() {
  for (const Handle<HeroIconBtn>& portrait : heroIconBtnList) {
    if (portrait && portrait->targetIndex == targetIndex) {
      portrait->SetHeroIconBtnUnPressState(true);
    }
  }
  // Cleared last, because the loop finds the portrait to release by this index.
  targetIndex = 0;
}

void SkillBtn::SetCD(float time, float totalTime) {
  mTotalCD = totalTime;
  NowCDTime = time;
  // `StepCoolDown` updates the circle only while time is left, so a zero has to hide it here.
  if (time == 0) {
    CutCircle(CDTex, 1);
    set_CDActive(false);
  }
  if (totalTime > 0) BeginCoolDownLook();
}

void SkillBtn::SetNowCD(float time) {
  if (time == NowCDTime) return;
  NowCDTime = time;
  if (time != 0) return;
  CutCircle(CDTex, 1);
  set_CDActive(false);
  // Ending a cooldown early skips the countdown's own end, so the icon and the end effect are
  // handled here.
  EndCoolDownLook();
}

// The second circle has no countdown in `Update`; it changes only when a caller sets it here or in
// `SetACDCircle`.
void SkillBtn::SetAdditionalCD(float time) {
  if (time == 0) CutCircle(AdditionalCDTex, 1);
  set_AddCDActive(time != 0);
}

void SkillBtn::SetACDCircle(float percent) {
  CutCircle(AdditionalCDTex, percent);
  set_AddCDActive(percent < kCircleShownBelow);
}

void SkillBtn::SetSkillIcon(const std::string& path) {
  if (!SkillIconTex) return;
  SkillIconTex->set_spriteName(path);
  // Lasts only until `StepCoolDown` next paints the icon.
  SkillIconTex->set_color(Color::get_white());
}

void SkillBtn::SetSkillBG(const std::string& name) {
  if (SkillBG) SkillBG->set_spriteName(name);
}

void SkillBtn::SetSkillType(const std::string& text) {
  if (!SkillTypeLbl) return;
  SkillTypeLbl->get_gameObject()->SetActive(!text.empty());
  SkillTypeLbl->set_text(text);
}

void SkillBtn::SetSkillPlayType(const std::string& text) {
  if (!SkillPlayTypeLbl) return;
  SkillPlayTypeLbl->get_gameObject()->SetActive(!text.empty());
  SkillPlayTypeLbl->set_text(text);
}

void SkillBtn::SetSkillStack(int stack) {
  mStack = stack;
  // Overrides what `SetIsMultiSkill` set. One charge shows its number but cools down normally;
  // from two on, `StepCoolDown` leaves out the cooldown display.
  isMultiSkill = stack > 1;
  if (SkillStackObj) SkillStackObj->SetActive(stack >= 1);
  if (stack >= 1 && SkillStackLbl) SkillStackLbl->set_text(fmt::format("{}", stack));
}

void SkillBtn::SetSkillEffectState(bool state) {
  if (NoticeEffect) NoticeEffect->SetActive(state);
}

void SkillBtn::PlayCDEndEffect() { EndCoolDownLook(); }

void SkillBtn::Restart(const Handle<GameObject>& effect) {
  if (!effect) return;
  // Switching off first makes an effect that plays on activation start over, even if its object is
  // already active.
  effect->SetActive(false);
  effect->SetActive(true);
}

void SkillBtn::BeginCoolDownLook() {
  if (IsCommonAttackSkill) return;
  PaintIcon(kGrey);
  Restart(CDEffectBegin);
}

void SkillBtn::EndCoolDownLook() {
  PaintIcon(Color::get_white());
  // Short cooldowns end without the effect: a total of 0.5 seconds only turns the icon white.
  if (mTotalCD >= 1 && !IsCommonAttackSkill) Restart(CDEffectEnd);
}

void SkillBtn::Click() { Restart(CDEffectBegin); }

void SkillBtn::PaintIcon(Color color) {
  if (SkillIconTex) SkillIconTex->set_color(color);
}

}  // namespace client
