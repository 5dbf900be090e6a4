#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "battle/joystick/joystick.h"
#include "battle/joystick/skill_types.h"

namespace client {

class CancleSkillBtn;
class HeroIconBtn;
class JoystickCtr;
class TweenScale;
class UILabel;
class UITexture;

/// A round button that casts one skill of the player's hero: when the finger goes down
/// (`PressCast`), or when it lifts (`UnpressCast`). Dragged, it aims: its axis tells the hub's
/// indicator where the skill goes. A release-cast skill is called off by a drag into the cancel
/// zone, and may take a hero portrait as its target. It also shows the cooldown, a second circle,
/// its charges, and a few texts and effects.
///
/// Presses are refused while more than one logic frame of cooldown is left, except on the common
/// attack. The hub sets it up (`SetUp`) before showing it.
class SkillBtn final : public Joystick {
 public:
  using OnSkillBtnPress = Delegate<void(Handle<SkillBtn>, bool)>;
  using OnSkillCancel = Delegate<void(bool)>;
  using OnSkillCast = Delegate<void(int, PressType, int)>;
  using OnSpecialSkillSelectTarget = Delegate<void(int)>;
  using OnSpecialSkillSelectTargetCancle = Delegate<void()>;

  static constexpr float kLongPressSeconds = 1;
  static constexpr const char* kCoolDownTexture = "UI/Icon/Joystick/cooldown";
  static constexpr OrvanEngine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

  Event<Handle<SkillBtn>, bool> SkillBtnPress;      ///< (button, pressed)
  Event<Handle<SkillBtn>, bool> SkillBtnLongPress;  ///< (button, held a second)
  Event<bool> SkillCancel;                          ///< The finger entered or left the zone.
  Event<int, PressType, int> SkillCast;             ///< (skillId, pressType, targetIndex)
  Event<int> SpecialSkillSelectTarget;              ///< A portrait skill's arrow found a target.
  Event<> CancleSpecialSkillSelectTarget;

  int SkillBtnIndex = 0;
  SkillRangeType RangeType = SkillRangeType::DirSkillFilter;
  int SkillID = 0;
  float NowCDTime = 0;  ///< Seconds left, counted down in every frame.
  std::vector<Handle<HeroIconBtn>> heroIconBtnList;
  int targetIndex = 0;                                             ///< From a portrait; 0 for none.
  std::vector<float> arrowAngles = {102.5f, 67.5f, 32.5f, -2.5f};  ///< Per special portrait.
  Handle<OrvanEngine::GameObject> PressShow;  ///< The aiming circle, while held.
  Handle<UITexture> CDTex;
  Handle<JoystickCtr> joystickCtr;
  bool DragMinDis = true;  ///< The finger is the drag distance or more from the centre.
  static inline bool ShowFloatCD = false;
  bool Freezed = false;  ///< Skips the per-frame work.
  std::string CDTexPath;
  Handle<UITexture> AdditionalCDTex;
  std::string AdditionalCDTexPath;
  Handle<UISprite> SkillIconTex;
  Handle<UILabel> SkillInfoLbl;
  Handle<UILabel> SkillStackLbl;
  Handle<UILabel> SkillTypeLbl;
  Handle<UILabel> SkillPlayTypeLbl;
  Handle<OrvanEngine::GameObject> SkillStackObj;
  Handle<OrvanEngine::GameObject> DisableSpr;
  Handle<OrvanEngine::GameObject> CDEffectBegin;
  Handle<OrvanEngine::GameObject> CDEffectEnd;
  Handle<OrvanEngine::GameObject> NoticeEffect;
  Handle<OrvanEngine::GameObject> SkillIcon;
  Handle<UISprite> SkillBG;
  Handle<TweenScale> scaleTween;
  Vector3 pressed{0.9f, 0.9f, 0.9f};
  PressType skillBtnPressType = PressType::UnpressCast;
  float PressTime = 0;
  bool bIsPressed = false;
  bool bHaveCallLongPressed = false;
  int mStack = 0;
  bool isCancle = false;
  Handle<CancleSkillBtn> CancleBtn;
  Vector3 posWhenPress;
  bool isDragMoved = false;
  static inline float dragMovedDist = 8;  ///< Screen pixels.
  static inline int circeRaidus = 100;
  bool IsCommonAttackSkill = false;
  bool mCircleStatic = true;
  Vector2 mCircleOffset;
  Vector2 mCenterScreenPos;
  float mTotalCD = 0;
  bool isMultiSkill = false;

  void add_SkillBtnPress(OnSkillBtnPress handler) { SkillBtnPress.Add(handler); }
  void remove_SkillBtnPress(OnSkillBtnPress handler) { SkillBtnPress.Remove(handler); }
  void add_SkillCast(OnSkillCast handler) { SkillCast.Add(handler); }
  void remove_SkillCast(OnSkillCast handler) { SkillCast.Remove(handler); }

  void SetUp(PressType pressType, SkillRangeType rangeType, int skillBtnIndex, int skillId,
             Handle<CancleSkillBtn> cancleBtn, bool isCommonAttackSkill, bool circleStatic,
             Vector2 circleOffset);

  bool get_Enable() const { return enable; }
  /// Disabling clears the press first.
  void set_Enable(bool on);
  Ref<MouseOrTouch> get_TouchInfo() const { return nowTouchInfo; }
  bool get_CDActive() const { return cdActive_; }
  void set_CDActive(bool active);
  bool get_AddCDActive() const { return addCdActive_; }
  void set_AddCDActive(bool active);

  void ClearPressState();
  bool IsPressNow() const { return mLastTouchInfo->isPressed; }
  /// Plays the last press or release again.
  void PressAgain();
  /// Without raising `JoyAxisChanged`.
  void SetJoystickAxisXY(float x, float y) { JoystickAxis = {x, y}; }
  void ClearHeroIconSelectState();

  void SetCD(float time, float totalTime);
  void SetNowCD(float time);
  void SetAdditionalCD(float time);
  void SetACDCircle(float percent);
  void SetSkillIcon(const std::string& path);
  void SetSkillBG(const std::string& name);
  void SetSkillType(const std::string& text);
  void SetSkillPlayType(const std::string& text);
  void SetSkillStack(int stack);
  void SetIsMultiSkill(bool isMulti) { isMultiSkill = isMulti; }
  void SetSkillEffectState(bool state);
  void PlayCDEndEffect();

  /// Near the centre a directional skill keeps its aim; a circle skill follows everywhere.
  void SetJoystickAxis(Vector2 newAxis) override;

  void OnHover(const MouseOrTouch& touchInfo);

  SK_HOST_SECTION;

  /// The text that the countdown shows for so many seconds.
  static std::string CountdownText(float seconds);

 protected:
  void OnPress(const MouseOrTouch& touchInfo) override;
  void OnDrag(const MouseOrTouch& touchInfo) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void PressCastOnPress(const MouseOrTouch& touchInfo);
  void UnpressCastOnPress(const MouseOrTouch& touchInfo);
  void ReleaseCast();
  bool CheckSpecialSkillSelectTarget(bool isUpdate);
  void StopLongPress();
  void StepLongPress(float delta);
  void StepCoolDown(float delta);
  void TestCancel();
  void TestPortraitDrag();
  void SetUpCircle(const Handle<UITexture>& circle, const std::string& path);
  static void CutCircle(const Handle<UITexture>& circle, float cut);
  static void Restart(const Handle<OrvanEngine::GameObject>& effect);
  void BeginCoolDownLook();
  void EndCoolDownLook();
  void Click();
  void PaintIcon(OrvanEngine::Color color);
  void ShowPressed(bool show);

  Delegate<void(const MouseOrTouch&)> mSkillCastHandler;
  bool cdActive_ = false;
  bool addCdActive_ = false;
  Ref<MouseOrTouch> mLastTouchInfo = MakeRef<MouseOrTouch>();
  bool enable = true;
  Ref<MouseOrTouch> nowTouchInfo;
};

}  // namespace client
