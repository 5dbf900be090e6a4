#pragma once

#include <string>

#include "base/event.h"
#include "battle/joystick/joystick.h"
#include "battle/joystick/skill_types.h"
#include "platform/engine/math/vector4.h"

namespace client {

class JoystickCtr;
class TweenScale;
class UITexture;

/// A hero's portrait on the battle screen, and a skill's target. A tap on an ordinary one casts the
/// hub's first skill (the common attack) at its hero; a held skill dragged onto it, or a portrait
/// skill's arrow turned to a special one, picks its hero (see SkillBtn). It uses none of the
/// stick's mechanics, only its touch routing.
class HeroIconBtn final : public Joystick {
 public:
  using OnSkillCast = Delegate<void(int, PressType, int)>;

  Event<int, PressType, int> SkillCast;  ///< (skillId, pressType, targetIndex) of a tap.
  Handle<UITexture> heroIconTex;
  int targetIndex = 0;  ///< The hero; 0 for none.
  int heroBtnIndex = 0;
  Handle<OrvanEngine::BoxCollider> MyCollider;
  Handle<JoystickCtr> joystickCtr;
  Handle<OrvanEngine::GameObject> heroIconFrame;
  OrvanEngine::Vector4 bounds;  ///< xMin, xMax, yMin, yMax; all 0 until first worked out.
  bool isSpecialSkill = false;
  Handle<TweenScale> scale;
  bool isHeroAlive = false;
  std::string iconPath;

  /// Hides the frame, unless the cast was aimed at this hero.
  void ClickHeroBtn(Vector2 skillPos, Vector2 dir, int skillId, int clickTargetIndex);
  void SetHeroIcon(const std::string& heroIconPath);
  void SetIconGray();
  /// In the input camera's local space; worked out once, and again only while all zero, so a
  /// portrait moved later keeps its old rectangle.
  OrvanEngine::Vector4 GetBounds();
  void SetHeroIconBtnPressState();
  void SetHeroIconBtnUnPressState(bool isSpecail);

 protected:
  void OnPress(const MouseOrTouch& touchInfo) override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowFrame(bool show);
  void Animate(bool forward);
};

}  // namespace client
