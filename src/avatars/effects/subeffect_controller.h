#pragma once

#include <vector>

#include "platform/engine/animation/animation.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/scene/script_component.h"

namespace client {

class EffectController;

/// A part of an effect with a delayed stop of its own: when its effect winds its sub-effects down
/// (`EffectController::StopSubeffect`), it stops emitting and its clips, and after `endDelayTime`
/// it counts as finished and asks its effect whether every part is done.
///
/// It gathers the particle systems and clip animations of its active descendants, itself
/// included, when it wakes. Without `stopOnDelay` it never finishes by itself. Scaled time.
class SubeffectController final : public OrvanEngine::ScriptComponent {
 public:
  Handle<EffectController> effectController;  ///< The effect it belongs to.
  bool active = true;                         ///< False once finished.
  bool stopOnDelay = false;
  float endDelayTime = 0;  ///< Seconds from its stop to its end.

  void Play();   ///< Activates its object.
  void Stop();   ///< Finished: its effect checks whether every part is.
  void Reset();  ///< Running again, with no stop under way.
  /// Begins the delayed stop: its particles stop emitting and its clips stop.
  void StopWithCondition();

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool mTriggerStop = false;
  float mEndDelayTime = 0;
  std::vector<Handle<OrvanEngine::ParticleSystem>> particleSystems;
  std::vector<Handle<OrvanEngine::Animation>> animations;
};

}  // namespace client
