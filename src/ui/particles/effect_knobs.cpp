/*
 * Finds one component on waking and passes the scripts' values straight to it, with no check
 * against any range. Both classes keep only the handle, so a getter reads the live value of the
 * component or material.
 */
#include "ui/particles/effect_knobs.h"

#include "platform/engine/particles/particle_system.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/scene/game_object.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kWithoutPart = 0.1f;
constexpr char kUSpeed[] = "_USpeed";

}  // namespace

void ChangeParticleSystemValue::Awake() {
  // Looked up once, so a system added to the object later is not picked up.
  particleSystem = get_gameObject()->GetComponent<ParticleSystem>();
}

void ChangeParticleSystemValue::ChangeStartSpeedByFloat(float speed) {
  if (particleSystem) particleSystem->startSpeedMultiplier = speed;
}

float ChangeParticleSystemValue::GetStartSpeed() const {
  return particleSystem ? particleSystem->startSpeedMultiplier : kWithoutPart;
}

void ChangeParticleSystemValue::ChangeMaxParticles(int count) {
  if (particleSystem) particleSystem->maxParticles = count;
}

float ChangeParticleSystemValue::GetMaxParticles() const {
  // A float like the other getters, which also lets the fallback of 0.1 be told from any real
  // count.
  return particleSystem ? static_cast<float>(particleSystem->maxParticles) : kWithoutPart;
}

void ChangeUVSpeed::Awake() { meshRenderer = get_gameObject()->GetComponent<MeshRenderer>(); }

Ref<Material> ChangeUVSpeed::OwnMaterial() const {
  // Reading goes through here too, so even GetUVSpeed makes the renderer's own copy of the
  // material.
  return meshRenderer ? meshRenderer->get_material() : nullptr;
}

void ChangeUVSpeed::ChangeUVSpeedByFloat(float speed) {
  if (const Ref<Material> material = OwnMaterial()) material->SetFloat(kUSpeed, speed);
}

float ChangeUVSpeed::GetUVSpeed() const {
  const Ref<Material> material = OwnMaterial();
  return material ? material->GetFloat(kUSpeed) : kWithoutPart;
}

}  // namespace client
