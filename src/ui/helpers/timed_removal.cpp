/*
 * Both components get their delay from one helper and wait it out in a coroutine, which ends by
 * destroying or deactivating the object. Without a delay no coroutine starts. The waits can also
 * be started directly, with a time of the caller's choice.
 */
#include "ui/helpers/timed_removal.h"

#include <optional>

#include "platform/engine/particles/particle_system.h"
#include "ui/common/vexa_tools.h"

namespace client {

using namespace OrvanEngine;

namespace {

std::optional<float> DelayOf(const Component& owner, bool is_particle, float wait_time) {
  if (!is_particle) return wait_time > 0 ? std::optional(wait_time) : std::nullopt;
  const Handle<ParticleSystem> system = owner.GetComponent<ParticleSystem>();
  if (!system || !system->startLifetime.get_isConstant()) return std::nullopt;
  // A particle born at the very end of the emission still lives its full time: a duration of 2 and
  // a lifetime of 0.5 give 2.5 seconds.
  return system->duration + system->startLifetime.max;
}

}  // namespace

void AutoDestroy::Start() {
  if (const auto delay = DelayOf(*this, isParticle, waitTime)) WaitToDestroyThis(*delay);
}

void AutoDestroy::OnDisable() {
  if (isParticle) {
    VEXATools::SetAllChildActive(get_gameObject(), false);
  } else {
    Destroy(get_gameObject());
  }
}

Routine AutoDestroy::WaitToDestroy(float second) {
  co_await WaitForSeconds{second};
  Destroy(get_gameObject());
}

void AutoDisable::OnEnable() {
  if (const auto delay = DelayOf(*this, isParticle, waitTime)) WaitToDisableThis(*delay);
}

Routine AutoDisable::WaitToDisable(float second) {
  co_await WaitForSeconds{second};
  get_gameObject()->SetActive(false);
}

}  // namespace client
