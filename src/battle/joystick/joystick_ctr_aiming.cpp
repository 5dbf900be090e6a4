// The hub's side of the aiming indicators: which one a button gets, how it is set up and fed,
// and what a cast takes from it.

#include "animation/render-helpers/circle_render.h"
#include "avatars/avatar/avatar_control.h"
#include "base/log.h"
#include "battle/aiming/base_skill_filter.h"
#include "battle/aiming/move_dir_tip.h"
#include "battle/aiming/range_tips.h"
#include "battle/aiming/skill_filters.h"
#include "battle/joystick/cancle_skill_btn.h"
#include "battle/joystick/joystick_ctr.h"
#include "battle/joystick/skill_btn.h"
#include "platform/engine/sprites2d/collection_sprite.h"
#include "resources/loader/res_loader.h"
#include "resources/scripting/db_lua_data_mgr.h"
#include "ui/scripting/lua_color.h"

namespace client {

using namespace OrvanEngine;
// Before the range types hide their names.
using CircleShape = CircleSkillFilter;
using FanShape = FanDirSkillFilter;
using TriggerShape = CirclePointTriggerFilter;
using enum SkillRangeType;

namespace {

constexpr const char* kSkillTable = "TbSkill";
constexpr const char* kRangeColumn = "RangeParamArray";
constexpr const char* kSpriteColumn = "SkillFilterPreb";
constexpr const char* kNoParameters = "技能筛选器的范围参数不能为空！";
constexpr std::size_t kBackCircleFlag = 5;  // From the table, a 0 there hides the range ring.

// The squared length is compared, so two points match when they are less than 0.00001 apart.
bool IsAt(Vector2 v, Vector2 sentinel) { return (v - sentinel).get_sqrMagnitude() < 1e-10f; }

}  // namespace

const char* JoystickCtr::FilterTemplate(SkillRangeType rangeType) {
  // The case labels are range types, not the filter classes of the same names; the classes go by
  // the aliases above. Range types without an indicator fall to the default.
  switch (rangeType) {
    case CircleSkillFilter:
      return "Scene/SkillFilter/CircleSkillFilter";
    case SegmentSkillFilter:
      return "Scene/SkillFilter/SegmentSkillFilter";
    case DirSkillFilter:
      return "Scene/SkillFilter/DirSkillFilter";
    case CircleSkillTip:
      return "Scene/SkillFilter/CircleSkillTip";
    case RectSkillTip:
      return "Scene/SkillFilter/RectSkillTip";
    case FanDirSkillFilter:
      return "Scene/SkillFilter/FanDirFilter";
    case DirBulletFilter:
      return "Scene/SkillFilter/DirBulletFilter";
    case CirclePointTriggerFilter:
      return "Scene/SkillFilter/CirclePointTriggerFilter";
    case FanDirNoSelectFilter:
      return "Scene/SkillFilter/FanDirNoSelectFilter";
    case MoLiHongFilter:
      return "Scene/SkillFilter/MoLiHongSkillFilter";
    default:
      return nullptr;
  }
}

// One indicator is kept per range type and shared by all buttons of that type, so whatever a
// button leaves on it must be reset at the next press, as SetNowFilter does.
Handle<BaseSkillFilter> JoystickCtr::GetRightSkillFilter(SkillRangeType rangeType) {
  // This type is known to have no indicator, so it leaves before the warning below.
  if (rangeType == HeroIconSkillFiltr) return nullptr;
  if (const auto made = skillFilterDic.find(rangeType); made != skillFilterDic.end()) {
    // Only working indicators are stored, so a null here means that the object has gone since; it
    // is then built again and replaces the entry.
    if (made->second) return made->second;
  }
  const char* const path = FilterTemplate(rangeType);
  if (!path) {
    base::LogWarning("The range type {} has no aiming indicator", static_cast<int>(rangeType));
    return nullptr;
  }
  const Ref<GameObject> prefab = Cast<GameObject>(ResLoader::Load(path));
  const Handle<GameObject> made =
      prefab ? Object::Instantiate(Handle<GameObject>(prefab)) : nullptr;
  const Handle<BaseSkillFilter> filter = made ? made->GetComponent<BaseSkillFilter>() : nullptr;
  // A failure is not remembered: the next press of such a button loads the template again.
  if (!filter) {
    base::LogWarning("{} has no aiming indicator", path);
    return nullptr;
  }
  // The casts are independent tests, not alternatives, so an indicator gets the handlers of each
  // kind it matches. An instance passes here once, which is why a plain Add below gives one
  // subscription.
  if (const auto circle = Cast<CircleShape>(filter)) {
    circle->CircleSkillSelectBullet.Clear();
    circle->CircleSkillSelectBullet.Add({this, &JoystickCtr::OnBulletFilterSelect});
  }
  if (const auto trigger = Cast<TriggerShape>(filter)) {
    // Kept apart from `NowSkillFilter` so that SetNowFilter can tell it its button without a
    // search.
    NowCirclePointTriggerFilter = trigger;
    trigger->SkillCirclePointTriggerCast.Add({this, &JoystickCtr::OnSkillCircleTriggerCast});
    trigger->ChildrenSkillTriggerCast.Add({this, &JoystickCtr::OnSkillChildrenCircleTriggerCast});
  }
  if (const auto fan = Cast<FanShape>(filter)) {
    fan->SkillTipDirMove.Add({this, &JoystickCtr::OnSkillFilterFanSelect});
  }
  if (const auto bullet = Cast<BulletDirFilter>(filter)) {
    bullet->SkillTipDirMove.Add({this, &JoystickCtr::OnBulletFilterSelect});
  }
  skillFilterDic[rangeType] = filter;
  return filter;
}

// Ordinary buttons aim from press to release. Those of the trigger type work the other way round:
// the press only brings up the cancel zone, and the release starts the indicator.
void JoystickCtr::OnSkillBtnPressed(Handle<SkillBtn> skillBtn, bool isPressed) {
  if (!skillBtn) return;
  const bool triggers = skillBtn->RangeType == CirclePointTriggerFilter;
  // With two fingers down, the later press owns the indicator. If button 2 is held and 3 is
  // pressed, lifting the finger from 2 is ignored here; otherwise it would hide the indicator of
  // 3.
  if (!isPressed && PressSkillBtn && skillBtn != PressSkillBtn && !triggers) return;
  isAnySkillBtnPressed = isPressed;
  if (!isPressed) {
    if (triggers) {
      // Turned back on after the assignment above, so that LateUpdate feeds the trigger indicator
      // after the release. OnSkillCircleTriggerCast turns it off when the totals arrive.
      isAnySkillBtnPressed = true;
      SetNowFilter(skillBtn);
    }
    return ClearBtnState(skillBtn);
  }
  if (triggers) {
    if (CancleBtn) {
      CancleBtn->set_SkillBtn(skillBtn);
      CancleBtn->set_Active(true);
    }
    // Nothing is to be fed during the press, as `NowSkillFilter` may still be another button's.
    isAnySkillBtnPressed = false;
    return;
  }
  SetNowFilter(skillBtn);
}

// Needs a button that is not null; OnSkillBtnPressed has checked it.
void JoystickCtr::SetNowFilter(Handle<SkillBtn> skillBtn) {
  PressSkillBtn = skillBtn;
  if (CancleBtn) {
    CancleBtn->set_PressSkillBtn(skillBtn);
    // The cancel zone is offered only for skills cast on release, as the common attack and skills
    // cast on press leave nothing to cancel. ClearBtnState hides it under the same condition, so
    // the two must change together.
    if (skillBtn->skillBtnPressType == PressType::UnpressCast && !skillBtn->IsCommonAttackSkill) {
      CancleBtn->set_SkillBtn(skillBtn);
      CancleBtn->set_Active(true);
    }
  }
  if (skillBtn->RangeType == NoTarget) return;
  NowSkillFilter = GetRightSkillFilter(skillBtn->RangeType);
  if (NowCirclePointTriggerFilter) NowCirclePointTriggerFilter->SetOwnerBtn(skillBtn);
  if (!NowSkillFilter) return;
  // Wipes the aim of the previous use. Until the indicator is fed, GetSFilterCastPos and
  // GetSFilterCastDir then fall back to the player instead of an old target.
  NowSkillFilter->SkillCastPos = MathUtil::InvalidV2;
  NowSkillFilter->SkillCastDir = MathUtil::InvalidV2;
  // OnSkillCancel may have left the shared indicator red.
  if (NowSkillFilter->FrontSpr) NowSkillFilter->FrontSpr->color = LuaColor::SkillBlue;
  if (NowSkillFilter->BackSpr) NowSkillFilter->BackSpr->SetColor(LuaColor::SkillBlue);
  // Raised before the setup, so that a subscriber can still call SetSkillRangeParam and have its
  // values used for this press.
  DoPressedSkill(skillBtn, NowSkillFilter);
  SetUpSkillFilter(NowSkillFilter, skillBtn->SkillID);
}

// Looks in the kept values, then in the skill table, then in the script's values. Only table
// values are kept, so a kept entry also counts as coming from the table; script values may differ
// at each press and are read anew.
std::vector<float> JoystickCtr::RangeParameters(int skillid, bool& fromTable) {
  fromTable = true;
  if (const auto kept = skillRangeParamDic.find(skillid); kept != skillRangeParamDic.end()) {
    return kept->second;
  }
  const Any cell = DBLuaDataMgr::GetDataByID(kSkillTable, skillid, kRangeColumn);
  if (const auto* const values = cell.Unbox<std::vector<float>>()) {
    return skillRangeParamDic[skillid] = *values;
  }
  fromTable = false;
  return skillLuaParamList;
}

std::string JoystickCtr::FilterSprite(int skillid) {
  if (const auto kept = skillSpriteNameDic.find(skillid); kept != skillSpriteNameDic.end()) {
    return kept->second;
  }
  const Any cell = DBLuaDataMgr::GetDataByID(kSkillTable, skillid, kSpriteColumn);
  if (cell.kind() != Any::Kind::kString) return "";
  std::string name = cell.As<std::string>();
  // An empty name is not kept, so it is looked up again at the next setup.
  if (!name.empty()) skillSpriteNameDic[skillid] = name;
  return name;
}

void JoystickCtr::SetUpSkillFilter(Handle<BaseSkillFilter> skillFilter, int skillid) {
  if (!skillFilter) return;
  bool from_table = false;
  const std::vector<float> parameters = RangeParameters(skillid, from_table);
  const std::string sprite = FilterSprite(skillid);
  if (parameters.empty()) return base::LogError("{}", kNoParameters);
  skillFilter->SetUp(parameters, static_cast<ETowardDirection>(mPlayerNowDir));
  // Comes after SetUp so that the table's sprite has the last word.
  if (!sprite.empty() && skillFilter->FrontSpr) skillFilter->FrontSpr->SetSprite(sprite);
  if (skillFilter->BackSpr) {
    // The table row {5, 0, 0, 0, 0, 0} hides the ring, while {5, 0, 0} is too short to hold the
    // flag and shows it. Script values do not count, because there a 0 may just be a parameter
    // that was not given.
    const bool hidden =
        from_table && parameters.size() > kBackCircleFlag && parameters[kBackCircleFlag] == 0;
    skillFilter->BackSpr->get_gameObject()->SetActive(!hidden);
  }
  // Script values serve one setup, even one that used the table instead, so the next skill cannot
  // inherit them.
  std::fill(skillLuaParamList.begin(), skillLuaParamList.end(), 0.0f);
}

void JoystickCtr::ClearBtnState(Handle<SkillBtn> skillBtn) {
  if (!skillBtn) return;
  // A trigger indicator is left running, since its timing phase begins with the release that leads
  // here. The other kinds are hidden, the two directional ones after `skillFilterDelayTime`.
  if (NowSkillFilter && skillBtn->RangeType != CirclePointTriggerFilter) {
    const bool delayed =
        skillBtn->RangeType == DirBulletFilter || skillBtn->RangeType == DirSkillFilter;
    NowSkillFilter->HideSkillFilter(delayed ? skillFilterDelayTime : kNoDelay);
    isAnySkillBtnPressed = false;
  }
  if (NowSkillFilter) {
    if (FanSelectObj) FanSelectObj->SetActive(false);
    if (BulletSelectObj) BulletSelectObj->SetActive(false);
  }
  if (skillBtn->skillBtnPressType == PressType::UnpressCast && !skillBtn->IsCommonAttackSkill &&
      CancleBtn) {
    CancleBtn->set_Active(false);
  }
}

void JoystickCtr::LateUpdate() {
  if (!PlayerAvatar) return;
  const Vector2 centre = PlayerAvatar->GetVisualCenterPos();
  if (NowMoveDirTip && DirectionJoyStick) {
    NowMoveDirTip->UpdateInfo(centre, DirectionJoyStick->JoystickAxis);
  }
  // The flag decides, not `NowSkillFilter`, which stays set after the release. Fed without this
  // test, a hidden indicator would be switched on again by FeedFilter.
  if (isAnySkillBtnPressed) FeedFilter();
}

void JoystickCtr::FeedFilter() {
  if (!NowSkillFilter || !PressSkillBtn || !PlayerAvatar) return;
  NowSkillFilter->UpdateInfo(PlayerAvatar->GetVisualCenterPos(), mPlayerNowPos,
                             PressSkillBtn->JoystickAxis);
  if (NowSkillFilter->FrontSpr) {
    nowSkillFliterAngles = NowSkillFilter->FrontSpr->get_transform()->get_localEulerAngles();
  }
  const Handle<GameObject> object = NowSkillFilter->get_gameObject();
  // SetNowFilter leaves the former indicator in place for a NoTarget button; the second test keeps
  // it from appearing while such a button is held.
  if (!object->get_activeSelf() && PressSkillBtn->RangeType != NoTarget) object->SetActive(true);
}

void JoystickCtr::OnSkillCast(int skillId, PressType pressType, int targetIndex) {
  // The stick may have moved since the last LateUpdate, so the indicator is fed once more before
  // its aim is read; otherwise the cast would use the previous frame's.
  if (NowSkillFilter && PressSkillBtn && PlayerAvatar) {
    NowSkillFilter->UpdateInfo(PlayerAvatar->GetVisualCenterPos(), mPlayerNowPos,
                               PressSkillBtn->JoystickAxis);
  }
  // Skills not cast on release send this marker for both values, so subscribers must expect it.
  Vector2 position = MathUtil::InvalidV2, direction = MathUtil::InvalidV2;
  if (pressType == PressType::UnpressCast && NowSkillFilter) {
    position = NowSkillFilter->SkillCastPos;
    // Only the direction counts, not its length: (3, 4) is sent as (0.6, 0.8).
    direction = NowSkillFilter->SkillCastDir.get_normalized();
  }
  DoCastSkill(position, direction, skillId, targetIndex);
}

void JoystickCtr::OnSkillCancel(bool isCancel) {
  // Without an indicator nothing changes, `isSkillCancle` included.
  if (!NowSkillFilter) return;
  const Color color = isCancel ? LuaColor::SkillRed : LuaColor::SkillBlue;
  if (NowSkillFilter->FrontSpr) NowSkillFilter->FrontSpr->color = color;
  if (NowSkillFilter->BackSpr) NowSkillFilter->BackSpr->SetColor(color);
  isSkillCancle = isCancel;
  if (CancleBtn) CancleBtn->set_CancelState(isCancel);
}

void JoystickCtr::OnSkillBtnLongPressed(Handle<SkillBtn> skillBtn, bool isPressed) {
  DoLongPressedSkill(skillBtn, isPressed);
}

void JoystickCtr::SpecialSkillSelectTarget(int targetIndex) {
  DoSpecialSkillSelectTarget(targetIndex);
}

void JoystickCtr::CancleSpecialSkillSelectTarget() { DoCancleSpecialSkillSelectTarget(); }

void JoystickCtr::OnSkillCircleTriggerCast(int skillId, int firstHits, int firstMisses,
                                           int secondHits, int secondMisses) {
  // With no subscriber the flag below stays as it is, so the indicator goes on being fed.
  if (!DoSkillCirclePointTriggerCast) return;
  DoSkillCirclePointTriggerCast(skillId, firstHits, firstMisses, secondHits, secondMisses);
  isAnySkillBtnPressed = false;
}

// Reports a single result and leaves the aiming on; the totals end it.
void JoystickCtr::OnSkillChildrenCircleTriggerCast(int triggerSkillId, int skillIndex,
                                                   bool isTrigger, float x, float y) {
  DOChildrenSkillTriggerCast(triggerSkillId, skillIndex, isTrigger, x, y);
}

void JoystickCtr::OnSkillFilterFanSelect(float radius, float posX, float posY, float dirX,
                                         float dirY) {
  DoSkillFanSelect(PressSkillBtn, radius, posX, posY, dirX, dirY);
}

void JoystickCtr::OnBulletFilterSelect(float radius, int bulletId, float dirX, float dirY) {
  DoBulletSelect(PressSkillBtn, radius, bulletId, dirX, dirY);
}

bool JoystickCtr::GetSkillFliterVisible() const {
  // Asks for the whole hierarchy, so an indicator under a hidden parent counts as not visible.
  return NowSkillFilter && NowSkillFilter->get_gameObject()->get_activeInHierarchy();
}

Vector2 JoystickCtr::GetSFilterCastPos() const {
  if (!NowSkillFilter || IsAt(NowSkillFilter->SkillCastPos, MathUtil::InvalidV2)) {
    return mPlayerNowPos;
  }
  return NowSkillFilter->SkillCastPos;
}

Vector2 JoystickCtr::GetSFilterCastDir() const {
  if (!NowSkillFilter || IsAt(NowSkillFilter->SkillCastDir, MathUtil::InvalidV2)) {
    // Until something is aimed, the player's facing becomes the x of the direction: a stored 1
    // gives (1, 0).
    return {static_cast<float>(mPlayerNowDir), 0};
  }
  // Returned with the length the indicator gave it, whereas OnSkillCast sends it normalized.
  return NowSkillFilter->SkillCastDir;
}

void JoystickCtr::SetSkillRangeParam(float param1, float param2, float param3, float param4,
                                     float param5, float param6) {
  // Read by the next SetUpSkillFilter, and only if the table has no values for that skill.
  skillLuaParamList = {param1, param2, param3, param4, param5, param6};
}

}  // namespace client
