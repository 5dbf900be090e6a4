#pragma once

#include <optional>
#include <string>

#include "platform/engine/animation/animation.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// An animated carrier for a hero's model, as when the hero appears on a panel. It can spiral away
/// to a point, and destroys itself once the hero that it carries is gone.
class BornAniBehaviour final : public OrvanEngine::ScriptComponent {
 public:
  Handle<OrvanEngine::Animation> myAnimation;
  Handle<OrvanEngine::Transform> m_trans;  ///< Where the hero hangs.

  /// Plays one of its own clips, with the hero on board.
  void PlayAni(const std::string& clip_name, Handle<OrvanEngine::GameObject> hero);

  /// Spirals into (x, y) in `goTime` tenths of a second, making `count` turns and shrinking to
  /// nothing.
  void InitMoveToRotate(float x, float y, float goTime, float count);

  /// Stops the spiral, and takes back the size from before it.
  void ReMoveAndSize();

 private:
  void Update() override;
  void StepSpiral();
  void HoldHero();

  Handle<OrvanEngine::GameObject> m_hero;
  bool isHas = false;

  bool isPlay = false;
  float duration = 0;
  float playTime = 0;
  OrvanEngine::Vector3 startPos;
  OrvanEngine::Vector3 endPos;
  std::optional<OrvanEngine::Vector3> startScale;
  float endAngle = 0;
};

}  // namespace client
