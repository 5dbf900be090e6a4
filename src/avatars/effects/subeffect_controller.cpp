/*
 * Winds down one part of an effect, then reports to the owner. StopWithCondition starts a
 * countdown that Update runs; at its end Stop marks the part finished and calls the owner. Reset
 * readies the part for another run.
 */
#include "avatars/effects/subeffect_controller.h"

#include "avatars/effects/effect_controller.h"
#include "platform/engine/scene/time.h"

namespace client {

using OrvanEngine::Animation;
using OrvanEngine::ParticleSystem;
using OrvanEngine::SearchScope;

void SubeffectController::Awake() {
  const Handle<OrvanEngine::GameObject> object = get_gameObject();
  object->ForEachComponent<ParticleSystem>(
      SearchScope::kActiveChildren,
      [&](ParticleSystem& system) { particleSystems.emplace_back(&system); });
  object->ForEachComponent<Animation>(SearchScope::kActiveChildren,
                                      [&](Animation& clips) { animations.emplace_back(&clips); });
}

void SubeffectController::Play() { get_gameObject()->SetActive(true); }

void SubeffectController::Stop() {
  active = false;
  if (effectController) effectController->OnSubeffectInvisible();
}

void SubeffectController::Reset() {
  mTriggerStop = false;
  mEndDelayTime = 0;
  active = true;
}

void SubeffectController::StopWithCondition() {
  // The elapsed time is cleared only in Reset, so Reset must come between two delayed stops.
  mTriggerStop = true;
  for (const Handle<ParticleSystem>& system : particleSystems) {
    if (system) system->Stop(true);
  }
  for (const Handle<Animation>& clips : animations) {
    if (clips) clips->Stop();
  }
}

void SubeffectController::Update() {
  if (!stopOnDelay || !mTriggerStop) return;
  mEndDelayTime += OrvanEngine::Time::get_deltaTime();
  if (mEndDelayTime < endDelayTime) return;
  // Lowered first, or Update would call Stop again every frame.
  mTriggerStop = false;
  Stop();
}

}  // namespace client
