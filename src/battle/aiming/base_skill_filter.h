#pragma once

#include <vector>

#include "avatars/avatar/avatar_control.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/scene/script_component.h"
#include "script-host/support/math_util.h"

namespace OrvanEngine {
class CollectionSprite;
}

namespace client {

class CircleRender;

/// The base of the aiming indicators that the battle input hub shows about the hero while a skill
/// button is held. The hub sets one up at each press, feeds it the hero's place and the button's
/// stick after all updates of every frame, reads where the skill goes at the cast, and hides it.
///
/// `FrontSpr` is the moving part and `BackSpr` the range; the templates' sprites span one world
/// unit at scale 1.
class BaseSkillFilter : public OrvanEngine::ScriptComponent {
 public:
  using Vector2 = OrvanEngine::Vector2;
  using Vector3 = OrvanEngine::Vector3;

  Handle<OrvanEngine::CollectionSprite> FrontSpr;
  /// The range ring about the hero; a scale of (2r, 2r, 0) shows radius r.
  Handle<CircleRender> BackSpr;
  Vector2 SkillCastPos = MathUtil::InvalidV2;  ///< Logic coordinates.
  Vector2 SkillCastDir = MathUtil::InvalidV2;  ///< Not normalised.
  bool isCameraFollow = false;

  /// `param` is the skill's range parameters; a list too short for the shape is logged and
  /// changes nothing.
  virtual void SetUp(const std::vector<float>& param, ETowardDirection dir) = 0;
  /// `playerVisualPos` is the hero's drawn centre (z 0), `playerCorePos` its logic position, and
  /// `joyRaletivePos` the held button's stick.
  virtual void UpdateInfo(Vector3 playerVisualPos, Vector2 playerCorePos,
                          Vector2 joyRaletivePos) = 0;
  /// Deactivates at once, whatever the delay.
  virtual void HideSkillFilter(float delaytime);

  SK_HOST_SECTION;

  /// Logs the shortage and returns false when `param` has fewer than `least` values.
  bool HasAtLeast(const std::vector<float>& param, std::size_t least);
  /// Turns the front sprite to so many degrees about z.
  void TurnFront(float degrees);
  /// The ring's radius, where there is one.
  void SetRange(float radius);
};

}  // namespace client
