/*
 * Builds the skill buttons, portraits and move-direction tip when the object wakes, then serves as
 * the scripts' way to reach them. A button is found by its skill id, by the index stored on it, or
 * by its slot in `SkillBtnList`, and the call is then passed on to it. SetSkillBtn gives a button
 * its skill and binds its events to the handlers in the aiming half of the class, and OnDestroy
 * unbinds them. UpdatePlayerInfo stores the player's position and direction, which the aiming half
 * reads. List slots may be null when a template did not load, so lookups test for that.
 */
#include "battle/joystick/joystick_ctr.h"

#include "base/log.h"
#include "battle/aiming/move_dir_tip.h"
#include "battle/joystick/cancle_skill_btn.h"
#include "battle/joystick/hero_icon_btn.h"
#include "battle/joystick/skill_btn.h"
#include "platform/engine/physics/collider.h"
#include "resources/loader/res_loader.h"
#include "ui/common/vexa_tools.h"
#include "ui/sprites/ui_sprite.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr const char* kPortraitTemplate = "Joystick/HeroIconBtn";
constexpr const char* kMoveDirTipTemplate = "Scene/SkillFilter/MoveDirTip";
constexpr const char* kItemButtonName = "ItemSkillBtn";

// Slots 0 and 1 have templates of their own and the others share one: six slots give one common
// button, one item button and four of the shared kind.
const char* ButtonTemplate(int index) {
  switch (index) {
    case 0:
      return "Joystick/CommonSkillBtn";
    case 1:
      return "Joystick/ItemSkillBtn";
    default:
      return "Joystick/SkillBtn";
  }
}

// Wide, so that a script's one-based index of any int value cannot overflow on the way.
template <class T>
Handle<T> At(const std::vector<Handle<T>>& list, std::int64_t index) {
  // Null stands both for an index out of range and for a slot whose template failed, so callers
  // need a single test.
  return index >= 0 && index < static_cast<std::int64_t>(list.size())
             ? list[static_cast<std::size_t>(index)]
             : nullptr;
}

void SetShown(const Handle<Component>& component, bool shown) {
  if (component) component->get_gameObject()->SetActive(shown);
}

// Reads the object's own flag, not its parents'. A portrait under a hidden parent therefore still
// counts as taken and is not handed to another target.
bool IsShown(const Handle<Component>& component) {
  return component && component->get_gameObject()->get_activeSelf();
}

}  // namespace

void JoystickCtr::Awake() {
  // The portraits come before the buttons because each button is given this list below; built
  // later, the list handed over would still lack them.
  for (int j = 0; j < static_cast<int>(HeroIconBtnList.size()); ++j) {
    HeroIconBtnList[j] = AddPortrait(j, false);
  }
  // A button needs both a slot and a position, so the shorter list decides: eight slots with six
  // positions leave six buttons, and the list shrinks to match.
  const int buttons = std::min(SkillBtnList.size(), skillBtnPos.size());
  SkillBtnList.resize(buttons);
  for (int k = 0; k < buttons; ++k) {
    const Handle<GameObject> object = VEXATools::AddChildByPath(ButtonTemplate(k), SkillBtnParent);
    const Handle<SkillBtn> button = object ? object->GetComponent<SkillBtn>() : nullptr;
    // Stored even when null, so that a failed template does not shift the later buttons: slot 3
    // remains slot 3.
    SkillBtnList[k] = button;
    if (!button) continue;
    if (k == 1) object->set_name(kItemButtonName);
    object->get_transform()->set_localPosition(skillBtnPos[k]);
    // Stays hidden until SetSkillBtn gives it a skill or a script shows it.
    object->SetActive(false);
    button->JoystickID = k;
    button->joystickCtr = this;
    button->heroIconBtnList = HeroIconBtnList;
  }
  // Unlike the buttons, the tip is instantiated without a parent. If its template is missing,
  // `NowMoveDirTip` stays null and the methods that use it skip it.
  if (const Ref<GameObject> tip = Cast<GameObject>(ResLoader::Load(kMoveDirTipTemplate))) {
    const Handle<GameObject> made = Object::Instantiate(Handle<GameObject>(tip));
    NowMoveDirTip = made ? made->GetComponent<MoveDirTip>() : nullptr;
  }
}

Handle<HeroIconBtn> JoystickCtr::AddPortrait(int index, bool special) {
  const Handle<GameObject> object = VEXATools::AddChildByPath(kPortraitTemplate, SkillBtnParent);
  const Handle<HeroIconBtn> portrait = object ? object->GetComponent<HeroIconBtn>() : nullptr;
  if (!portrait) return nullptr;
  object->SetActive(false);
  portrait->heroBtnIndex = index;
  portrait->joystickCtr = this;
  portrait->isSpecialSkill = special;
  // Clearing first leaves this hub as the only subscriber, so one tap on a portrait cannot reach
  // OnSkillCast twice.
  portrait->SkillCast.Clear();
  portrait->SkillCast.Add({this, &JoystickCtr::OnSkillCast});
  return portrait;
}

// The buttons' delegates hold this object; unbinding them stops a button that outlives the hub
// from calling into it.
void JoystickCtr::OnDestroy() {
  for (const Handle<SkillBtn>& button : SkillBtnList) {
    if (button) BindButton(*button, false);
  }
}

// The checked form for script calls: it logs a bad index, where `At` just answers null. It does
// not look into the slot, so callers still test the handle.
bool JoystickCtr::HasButton(int index) const {
  if (index >= 0 && index < static_cast<int>(SkillBtnList.size())) return true;
  base::LogError("{}", kIndexTooLarge);
  return false;
}

// Skill buttons.

Handle<SkillBtn> JoystickCtr::SetSkillBtn(int skillBtnIndex, int skillId, PressType pressType,
                                          SkillRangeType skillRangeType, bool isCommonAttackSkill,
                                          bool circleStatic, Vector2 circleOffset) {
  if (!HasButton(skillBtnIndex)) return nullptr;
  const Handle<SkillBtn> button = SkillBtnList[skillBtnIndex];
  if (!button) return nullptr;
  button->get_gameObject()->SetActive(true);
  button->SetUp(pressType, skillRangeType, skillBtnIndex, skillId, CancleBtn, isCommonAttackSkill,
                circleStatic, circleOffset);
  // A script may set up the same button again for another skill. Removing the handlers before
  // adding them keeps one subscription per event; otherwise a single cast would be raised twice.
  BindButton(*button, false);
  BindButton(*button, true);
  return button;
}

// One list of events serves both directions, so a binding added here is also undone by OnDestroy.
// The delegates are built anew on each call, so removal relies on two delegates of the same object
// and method comparing equal.
void JoystickCtr::BindButton(SkillBtn& button, bool bind) {
  const auto edit = [bind](auto& event, auto handler) {
    bind ? event.Add(handler) : event.Remove(handler);
  };
  edit(button.SkillBtnPress, SkillBtn::OnSkillBtnPress(this, &JoystickCtr::OnSkillBtnPressed));
  edit(button.SkillBtnLongPress,
       SkillBtn::OnSkillBtnPress(this, &JoystickCtr::OnSkillBtnLongPressed));
  edit(button.SkillCast, SkillBtn::OnSkillCast(this, &JoystickCtr::OnSkillCast));
  edit(button.SkillCancel, SkillBtn::OnSkillCancel(this, &JoystickCtr::OnSkillCancel));
  edit(button.SpecialSkillSelectTarget,
       SkillBtn::OnSpecialSkillSelectTarget(this, &JoystickCtr::SpecialSkillSelectTarget));
  edit(button.CancleSpecialSkillSelectTarget,
       SkillBtn::OnSpecialSkillSelectTargetCancle(this,
                                                  &JoystickCtr::CancleSpecialSkillSelectTarget));
}

void JoystickCtr::SetSkillCircleParam(int skillBtnIndex, bool circleStatic, Vector2 circleOffset) {
  if (const Handle<SkillBtn> button = At(SkillBtnList, skillBtnIndex)) {
    button->mCircleStatic = circleStatic;
    button->mCircleOffset = circleOffset;
  }
}

void JoystickCtr::SetSkillBtnLocalPos(int skillBtnIndex, Vector2 pos) {
  if (!HasButton(skillBtnIndex) || !SkillBtnList[skillBtnIndex]) return;
  SkillBtnList[skillBtnIndex]->get_transform()->set_localPosition(pos);
}

void JoystickCtr::SetSkillBtnLocalScale(int skillBtnIndex, Vector2 scale) {
  if (!HasButton(skillBtnIndex) || !SkillBtnList[skillBtnIndex]) return;
  SkillBtnList[skillBtnIndex]->get_transform()->set_localScale({scale.x, scale.y, 0});
}

void JoystickCtr::SetSkillBtnLocalPosOffset(int skillBtnIndex, Vector2) {
  if (skillBtnIndex < 0 || skillBtnIndex >= static_cast<int>(SkillBtnList.size())) {
    base::LogError("{}", kOffsetIndexTooLarge);
  }
}

void JoystickCtr::SetCancleBtnLocalPos(Vector2 pos) {
  if (CancleBtn) CancleBtn->get_transform()->set_localPosition(pos);
}

// A static of SkillBtn, so the distance applies to all buttons at once.
void JoystickCtr::SetSkillBtnMinDragDistance(float dis) { SkillBtn::dragMovedDist = dis; }

void JoystickCtr::SetSkillBtnCircleRadius(int radius) {
  // The static holds the shared value, but each button also has a radius of its own, so those
  // already built are updated one by one.
  SkillBtn::circeRaidus = radius;
  for (const Handle<SkillBtn>& button : SkillBtnList) {
    if (!button) continue;
    if (button->bg) button->bg->SetDimesions(radius, radius);
    button->radius = radius;
  }
}

// The first match wins: if two buttons carry the same skill, the forwarded setters reach just the
// one in the lower slot.
Handle<SkillBtn> JoystickCtr::GetSkillBtn(int skillId) const {
  for (const Handle<SkillBtn>& button : SkillBtnList) {
    if (button && button->SkillID == skillId) return button;
  }
  return nullptr;
}

// Compares the index stored on the button, whereas GetSkillBtnByIndex takes the slot in the list.
Handle<SkillBtn> JoystickCtr::GetSkillBtnByPos(int pos) const {
  for (const Handle<SkillBtn>& button : SkillBtnList) {
    if (button && button->SkillBtnIndex == pos) return button;
  }
  return nullptr;
}

Handle<SkillBtn> JoystickCtr::GetSkillBtnByIndex(int index) const {
  return At(SkillBtnList, index);
}

bool JoystickCtr::IsSkillBtnPressed(int skillId) const {
  const Handle<SkillBtn> button = GetSkillBtn(skillId);
  return button && button->IsPressNow();
}

// Forwarded setters.

namespace {

// Showing and enabling go together here, so a button that is shown again is also enabled until the
// script's next answer in UpdatePlayerInfo says otherwise.
void Show(const Handle<SkillBtn>& button, bool isShow) {
  if (!button) return;
  button->get_gameObject()->SetActive(isShow);
  button->set_Enable(isShow);
}

void SetCoolDown(const Handle<SkillBtn>& button, float cd, float totalCD) {
  // Without a positive total the remaining time serves as the total: (3, 8) is passed on as it is,
  // while (8, 0) becomes (8, 8).
  if (button) button->SetCD(cd, totalCD > 0 ? totalCD : cd);
}

}  // namespace

void JoystickCtr::ShowSkillBtn(int skillId, bool isShow) { Show(GetSkillBtn(skillId), isShow); }
void JoystickCtr::ShowSkillBtnByPos(int pos, bool isShow) { Show(GetSkillBtnByPos(pos), isShow); }

void JoystickCtr::SetSkillCD(int skillId, float cd, float totalCD) {
  SetCoolDown(GetSkillBtn(skillId), cd, totalCD);
}

void JoystickCtr::SetSkillCDByPos(int pos, float cd, float totalCD) {
  SetCoolDown(GetSkillBtnByPos(pos), cd, totalCD);
}

void JoystickCtr::SetSkillNowCD(int skillId, float cd) {
  if (const Handle<SkillBtn> button = GetSkillBtn(skillId)) button->SetNowCD(cd);
}

void JoystickCtr::SetSkillACD(int skillId, float acd) {
  if (const Handle<SkillBtn> button = GetSkillBtn(skillId)) button->SetAdditionalCD(acd);
}

void JoystickCtr::SetSkillOneStack(int skillId, float percent) {
  if (const Handle<SkillBtn> button = GetSkillBtn(skillId)) button->SetACDCircle(percent);
}

void JoystickCtr::SetSkillStackNum(int skillId, int stacknum) {
  if (const Handle<SkillBtn> button = GetSkillBtn(skillId)) button->SetSkillStack(stacknum);
}

void JoystickCtr::SetSkillIcon(int skillId, const std::string& iconPath) {
  if (const Handle<SkillBtn> button = GetSkillBtn(skillId)) button->SetSkillIcon(iconPath);
}

void JoystickCtr::SetSkillIconByPos(int pos, const std::string& iconPath) {
  if (const Handle<SkillBtn> button = GetSkillBtnByPos(pos)) button->SetSkillIcon(iconPath);
}

void JoystickCtr::SetSkillType(int skillId, const std::string& typeStr) {
  if (const Handle<SkillBtn> button = GetSkillBtn(skillId)) button->SetSkillType(typeStr);
}

void JoystickCtr::SetSkillPlayType(int skillId, const std::string& typeStr) {
  if (const Handle<SkillBtn> button = GetSkillBtn(skillId)) button->SetSkillPlayType(typeStr);
}

void JoystickCtr::SetSkillEffectState(int pos, bool state) {
  if (const Handle<SkillBtn> button = GetSkillBtnByPos(pos)) button->SetSkillEffectState(state);
}

void JoystickCtr::PlayEffect(int skillId) {
  if (const Handle<SkillBtn> button = GetSkillBtn(skillId)) button->PlayCDEndEffect();
}

void JoystickCtr::PressBtnAgain(int skillId) {
  if (const Handle<SkillBtn> button = GetSkillBtn(skillId)) button->PressAgain();
}

// Holds for an active button only until UpdatePlayerInfo gets a different answer from the script.
void JoystickCtr::SetSkillBtnEnable(bool enable) {
  for (const Handle<SkillBtn>& button : SkillBtnList) {
    if (button) button->set_Enable(enable);
  }
}

void JoystickCtr::SetSkillBtnEnableByIndex(int index, bool enable) {
  if (const Handle<SkillBtn> button = At(SkillBtnList, index)) button->set_Enable(enable);
}

void JoystickCtr::SetJoystickEnable(bool enable) {
  const auto touchable = [enable](const Handle<Component>& control) {
    if (!control) return;
    // Works on the colliders and leaves the buttons' own Enable flag alone, so switching touch
    // back on does not enable a skill that the script has disabled.
    if (const auto area = control->get_gameObject()->GetComponent<BoxCollider>()) {
      area->set_enabled(enable);
    }
  };
  if (DirectionJoyStick) DirectionJoyStick->set_StickState(enable);
  touchable(DirectionJoyStick);
  for (const Handle<SkillBtn>& button : SkillBtnList) touchable(button);
}

// Portraits.

void JoystickCtr::ShowHeroIconBtn(const std::string& heroIconPath, int targetIndex) {
  // A target that already has a portrait keeps it, icon included. With targets 7 and 9 shown in
  // the first two slots, a call for 7 changes nothing and a call for 12 takes the next hidden
  // portrait. When none is hidden, the request is dropped.
  for (const Handle<HeroIconBtn>& portrait : HeroIconBtnList) {
    if (portrait && portrait->targetIndex == targetIndex) return;
  }
  for (const Handle<HeroIconBtn>& portrait : HeroIconBtnList) {
    if (portrait && !IsShown(portrait)) {
      portrait->targetIndex = targetIndex;
      portrait->SetHeroIcon(heroIconPath);
      return SetShown(portrait, true);
    }
  }
}

void JoystickCtr::ClearHeroIconBtn(int targetIndex) {
  for (const Handle<HeroIconBtn>& portrait : HeroIconBtnList) {
    if (portrait && portrait->targetIndex == targetIndex) {
      SetShown(portrait, false);
      // Frees the portrait for its next target. If the old index stayed, the duplicate check in
      // ShowHeroIconBtn would find it and the target could not be shown again.
      portrait->targetIndex = 0;
    }
  }
}

void JoystickCtr::SetHeroIconPos(int index, Vector2 pos) {
  // A script's 1 becomes slot 0, and its 0 becomes -1, for which `At` answers null.
  if (const Handle<HeroIconBtn> portrait = At(HeroIconBtnList, std::int64_t{index} - 1)) {
    portrait->get_transform()->set_localPosition(pos);
  }
}

// The special slots are null until SetUpHeroIconForSpecialSkill has run, so a position set before
// that has no effect.
void JoystickCtr::SetSpecialHeroIconPos(int index, Vector2 pos) {
  if (const Handle<HeroIconBtn> portrait = At(SpecialHeroIconBtnList, std::int64_t{index} - 1)) {
    portrait->get_transform()->set_localPosition(pos);
  }
}

void JoystickCtr::SetUpHeroIconForSpecialSkill() {
  if (isSetHeroIconForSpecialSkill) return;
  // Set before the building, so the portraits are made once, on first need. A template that fails
  // leaves null slots and is not tried again while the flag is set.
  isSetHeroIconForSpecialSkill = true;
  SpecialHeroIconBtnList.resize(kSpecialPortraits);
  for (int k = 0; k < kSpecialPortraits; ++k) SpecialHeroIconBtnList[k] = AddPortrait(k, true);
}

void JoystickCtr::ShowHeroIconBtnForSpecialSkill(const std::string& heroIconPath, int targetIndex) {
  SetUpHeroIconForSpecialSkill();
  // Here a target that already has a portrait gets the new icon, where ShowHeroIconBtn would leave
  // the old one. A fifth target finds no hidden portrait among the four and is dropped.
  for (const Handle<HeroIconBtn>& portrait : SpecialHeroIconBtnList) {
    if (portrait && portrait->targetIndex == targetIndex)
      return portrait->SetHeroIcon(heroIconPath);
  }
  for (const Handle<HeroIconBtn>& portrait : SpecialHeroIconBtnList) {
    if (portrait && !IsShown(portrait)) {
      portrait->targetIndex = targetIndex;
      portrait->SetHeroIcon(heroIconPath);
      return SetShown(portrait, true);
    }
  }
}

void JoystickCtr::ClearSpecialHeroIconBtn() {
  for (const Handle<HeroIconBtn>& portrait : SpecialHeroIconBtnList) {
    if (IsShown(portrait)) {
      SetShown(portrait, false);
      portrait->targetIndex = 0;
    }
  }
}

void JoystickCtr::SetHeroIconGray(int type, int index) {
  constexpr int kOrdinary = 1, kSpecial = 2;
  const Handle<HeroIconBtn> portrait = type == kOrdinary  ? At(HeroIconBtnList, index)
                                       : type == kSpecial ? At(SpecialHeroIconBtnList, index)
                                                          : nullptr;
  if (portrait) portrait->SetIconGray();
}

// `PressSkillBtn` is kept after the release, so the last aimed button still answers here.
int JoystickCtr::GetTargetIndex() const { return PressSkillBtn ? PressSkillBtn->targetIndex : 0; }

// The move-direction tip.

void JoystickCtr::SetUpMoveDirTip(float offsetX, float offsetY, float dirSprHeight) {
  if (NowMoveDirTip) NowMoveDirTip->SetUp(offsetX, offsetY, dirSprHeight);
}

void JoystickCtr::ShowMoveDirTip(bool isActive) { SetShown(NowMoveDirTip, isActive); }

// The player.

void JoystickCtr::UpdatePlayerInfo(int objRef, Vector2 playerNowPos, int dir) {
  LuaRef player;
  player.SetIndex(objRef);
  UpdatePlayerInfo(player, playerNowPos, dir);
}

void JoystickCtr::UpdatePlayerInfo(const LuaRef& player, Vector2 playerNowPos, int dir) {
  // Stored before the script is asked, so aiming has the new position even if the calls below
  // fail.
  mPlayerNowDir = dir;
  mPlayerNowPos = playerNowPos;
  for (const Handle<SkillBtn>& button : SkillBtnList) {
    // Inactive buttons are skipped, which spares a script call for each; they catch up on the
    // first update after they are shown.
    if (!button || !button->get_gameObject()->get_activeSelf()) continue;
    const std::optional<bool> enabled =
        player.CallMethod<bool>("IsSkillEnable", button->SkillBtnIndex);
    // An empty answer means that the call failed, and the button keeps its state. The setter runs
    // only on a change, not on every update.
    if (enabled && *enabled != button->get_Enable()) button->set_Enable(*enabled);
  }
}

Vector3 JoystickCtr::GetJoystickDir() const {
  if (!DirectionJoyStick || !DirectionJoyStick->arrowTrans) return {};
  return DirectionJoyStick->arrowTrans->get_localEulerAngles();
}

}  // namespace client
