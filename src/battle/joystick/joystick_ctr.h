#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/event.h"
#include "battle/joystick/skill_types.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/scene/script_component.h"
#include "script-host/vm/lua_ref.h"

namespace client {

class AvatarControl;
class BaseSkillFilter;
class CirclePointTriggerFilter;
class CancleSkillBtn;
class HeroIconBtn;
class Joystick;
class MoveDirTip;
class SkillBtn;

/// The battle screen's controls: the move stick, the row of skill buttons, the hero portraits, the
/// cancel zone and the move-direction tip. It builds the buttons and portraits from templates when
/// it wakes; the scripts then give the buttons their skills and drive their looks through it.
///
/// It is also the switchboard of the touch input: it listens to every button, chooses, feeds and
/// hides the aiming indicator, and raises the nine events below toward the touch source. After all
/// updates of every frame it feeds the tip and the indicator, from `PlayerAvatar`; without one it
/// feeds neither.
///
/// Indices from the scripts are checked at both ends: one out of range does nothing, or answers
/// none.
class JoystickCtr final : public OrvanEngine::ScriptComponent {
 public:
  using Vector2 = OrvanEngine::Vector2;
  using Vector3 = OrvanEngine::Vector3;
  using OnCastSkill = Delegate<void(Vector2, Vector2, int, int)>;

  static constexpr int kSpecialPortraits = 4;
  static constexpr float kNoDelay = 0;
  static constexpr const char* kIndexTooLarge = "技能位置index超过了技能按钮的数量";
  static constexpr const char* kOffsetIndexTooLarge = "技能位置index超过了技能按钮的数量@offset";

  // The nine events, in the order in which the touch source subscribes.
  Event<Vector2, Vector2, int, int> DoCastSkill;  ///< (position, direction, skillId, target)
  Event<Handle<SkillBtn>, Handle<BaseSkillFilter>> DoPressedSkill;
  Event<Handle<SkillBtn>, bool> DoLongPressedSkill;
  Event<Handle<SkillBtn>, float, float, float, float, float> DoSkillFanSelect;
  Event<Handle<SkillBtn>, float, int, float, float> DoBulletSelect;
  Event<int> DoSpecialSkillSelectTarget;
  Event<> DoCancleSpecialSkillSelectTarget;
  Event<int, int, int, int, int> DoSkillCirclePointTriggerCast;
  Event<int, int, bool, float, float> DOChildrenSkillTriggerCast;

  Handle<Joystick> DirectionJoyStick;
  Handle<OrvanEngine::GameObject> SkillBtnParent;
  std::vector<Handle<SkillBtn>> SkillBtnList;        ///< Its length is the number of buttons.
  std::vector<Handle<HeroIconBtn>> HeroIconBtnList;  ///< Its length is the number of portraits.
  std::vector<Handle<HeroIconBtn>> SpecialHeroIconBtnList =
      std::vector<Handle<HeroIconBtn>>(kSpecialPortraits);
  Handle<CancleSkillBtn> CancleBtn;
  Handle<BaseSkillFilter> NowSkillFilter;
  Handle<CirclePointTriggerFilter> NowCirclePointTriggerFilter;  ///< Once made.
  Handle<MoveDirTip> NowMoveDirTip;
  Ref<AvatarControl> PlayerAvatar;
  Handle<OrvanEngine::GameObject> FanSelectObj;
  Handle<OrvanEngine::GameObject> BulletSelectObj;
  float skillFilterDelayTime = 0.1f;  ///< Before the direction indicators hide.
  Handle<SkillBtn> PressSkillBtn;     ///< Whose indicator is shown.
  std::vector<Vector2> skillBtnPos = {{-72, 72},  {-72, 210}, {-165, 155},
                                      {-213, 50}, {-349, 44}, {-349, 44}};
  bool isAnySkillBtnPressed = false;
  bool isSetHeroIconForSpecialSkill = false;
  Vector2 mPlayerNowPos;
  int mPlayerNowDir = 0;  ///< An ETowardDirection.
  std::vector<float> skillLuaParamList = std::vector<float>(6);
  Vector3 nowSkillFliterAngles;
  bool isSkillCancle = false;

  void add_DoCastSkill(OnCastSkill handler) { DoCastSkill.Add(handler); }
  void remove_DoCastSkill(OnCastSkill handler) { DoCastSkill.Remove(handler); }

  // Skill buttons.
  Handle<SkillBtn> SetSkillBtn(int skillBtnIndex, int skillId, PressType pressType,
                               SkillRangeType skillRangeType, bool isCommonAttackSkill,
                               bool circleStatic, Vector2 circleOffset);
  void SetSkillCircleParam(int skillBtnIndex, bool circleStatic, Vector2 circleOffset);
  void SetSkillBtnLocalPos(int skillBtnIndex, Vector2 pos);
  void SetSkillBtnLocalScale(int skillBtnIndex, Vector2 scale);
  /// Checks its index, and moves nothing.
  void SetSkillBtnLocalPosOffset(int skillBtnIndex, Vector2 pos);
  void SetCancleBtnLocalPos(Vector2 pos);
  void SetSkillBtnMinDragDistance(float dis);
  void SetSkillBtnCircleRadius(int radius);

  Handle<SkillBtn> GetSkillBtn(int skillId) const;
  Handle<SkillBtn> GetSkillBtnByPos(int pos) const;
  Handle<SkillBtn> GetSkillBtnByIndex(int index) const;
  bool IsSkillBtnPressed(int skillId) const;

  // Forwarded to the button of that skill, or at that position; nothing when there is none.
  void ShowSkillBtn(int skillId, bool isShow);
  void ShowSkillBtnByPos(int pos, bool isShow);
  void SetSkillCD(int skillId, float cd, float totalCD);
  void SetSkillCDByPos(int pos, float cd, float totalCD);
  void SetSkillNowCD(int skillId, float cd);
  void SetSkillACD(int skillId, float acd);
  void SetSkillOneStack(int skillId, float percent);
  void SetSkillStackNum(int skillId, int stacknum);
  void SetSkillIcon(int skillId, const std::string& iconPath);
  void SetSkillIconByPos(int pos, const std::string& iconPath);
  void SetSkillType(int skillId, const std::string& typeStr);
  void SetSkillPlayType(int skillId, const std::string& typeStr);
  void SetSkillEffectState(int pos, bool state);
  void PlayEffect(int skillId);
  void PressBtnAgain(int skillId);

  void SetSkillBtnEnable(bool enable);
  void SetSkillBtnEnableByIndex(int index, bool enable);
  /// The move stick's state, and the touch areas of the stick and of every button.
  void SetJoystickEnable(bool enable);

  // Portraits.
  void ShowHeroIconBtn(const std::string& heroIconPath, int targetIndex);
  void ClearHeroIconBtn(int targetIndex);
  /// Counted from 1.
  void SetHeroIconPos(int index, Vector2 pos);
  void SetSpecialHeroIconPos(int index, Vector2 pos);
  void SetUpHeroIconForSpecialSkill();
  void ShowHeroIconBtnForSpecialSkill(const std::string& heroIconPath, int targetIndex);
  void ClearSpecialHeroIconBtn();
  /// Type 1 for the ordinary portraits, 2 for the special ones; counted from 0.
  void SetHeroIconGray(int type, int index);
  /// Of the button whose indicator is shown; 0 before any press.
  int GetTargetIndex() const;

  void SetUpMoveDirTip(float offsetX, float offsetY, float dirSprHeight);
  void ShowMoveDirTip(bool isActive);

  /// From the touch source in each update: the player's place, and which buttons the script
  /// object's "IsSkillEnable" allows. A failed call changes nothing.
  void UpdatePlayerInfo(int objRef, Vector2 playerNowPos, int dir);
  /// The move stick's arrow; (0, 0, 0) without a stick or an arrow.
  Vector3 GetJoystickDir() const;

  // Aiming.
  Vector3 GetSkillFliterAngles() const { return nowSkillFliterAngles; }
  bool GetSkillFliterVisible() const;
  bool IsSkillCancle() const { return isSkillCancle; }
  Vector2 GetSFilterCastPos() const;
  Vector2 GetSFilterCastDir() const;
  void SetSkillRangeParam(float param1, float param2, float param3, float param4, float param5,
                          float param6);
  void SetUpSkillFilter(Handle<BaseSkillFilter> skillFilter, int skillid);
  void ClearBtnState(Handle<SkillBtn> skillBtn);

  SK_HOST_SECTION;

  /// The same, for a source that holds the script object.
  void UpdatePlayerInfo(const LuaRef& player, Vector2 playerNowPos, int dir);

  // The buttons' handlers.
  void OnSkillBtnPressed(Handle<SkillBtn> skillBtn, bool isPressed);
  void OnSkillBtnLongPressed(Handle<SkillBtn> skillBtn, bool isPressed);
  void OnSkillCast(int skillId, PressType pressType, int targetIndex);
  void OnSkillCancel(bool isCancel);
  void SpecialSkillSelectTarget(int targetIndex);
  void CancleSpecialSkillSelectTarget();
  /// An indicator's bullet, toward the touch source with the held button in front.
  void OnBulletFilterSelect(float radius, int bulletId, float dirX, float dirY);
  /// The timing indicator's results, toward the touch source; the totals end the aiming.
  void OnSkillCircleTriggerCast(int skillId, int firstHits, int firstMisses, int secondHits,
                                int secondMisses);
  void OnSkillChildrenCircleTriggerCast(int triggerSkillId, int skillIndex, bool isTrigger, float x,
                                        float y);
  /// A fan indicator's turn, likewise.
  void OnSkillFilterFanSelect(float radius, float posX, float posY, float dirX, float dirY);

  /// The indicator that a range type shows, made on first use; none for those without one.
  Handle<BaseSkillFilter> GetRightSkillFilter(SkillRangeType rangeType);
  /// The template of a range type's indicator, or null.
  static const char* FilterTemplate(SkillRangeType rangeType);

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  bool HasButton(int index) const;
  Handle<HeroIconBtn> AddPortrait(int index, bool special);
  void BindButton(SkillBtn& button, bool bind);
  void SetNowFilter(Handle<SkillBtn> skillBtn);
  void FeedFilter();
  std::vector<float> RangeParameters(int skillid, bool& fromTable);
  std::string FilterSprite(int skillid);

  std::map<SkillRangeType, Handle<BaseSkillFilter>> skillFilterDic;
  std::map<int, std::vector<float>> skillRangeParamDic;
  std::map<int, std::string> skillSpriteNameDic;
};

}  // namespace client
