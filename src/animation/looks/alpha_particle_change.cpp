/*
 * Gathers the materials once at the start, then turns elapsed time into a factor between 0 and 1
 * on each late frame and writes it to all of them. The fade-out is handled after the fade-in, so
 * when both are triggered its factor is the one that stays. Each fade clears its own trigger once
 * its time is up.
 */
#include "animation/looks/alpha_particle_change.h"

#include <algorithm>

#include "platform/engine/math/mathf.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/time.h"

namespace client {

using namespace OrvanEngine;

void AlphaParticleChange::Start() {
  for (const Handle<Renderer> renderer : GetComponentsInChildren<Renderer>(true)) {
    if (const Ref<Material> own = renderer->get_material()) {
      // The starting alpha is stored because scaling the current one would shrink it again on
      // every write.
      mAlphaMaterialList.emplace_back(own, own->GetColor("_Color").a);
    }
  }
}

void AlphaParticleChange::LateUpdate() {
  const float seconds = Time::get_deltaTime();
  if (haveAlphaAnimForward && mTriggerAlphaAnimForward) {
    mEndAlphaAnimTimeForward += seconds;
    WriteFactor(Mathf::Clamp01(mEndAlphaAnimTimeForward / alphaAnimTimeForward));
    if (mEndAlphaAnimTimeForward >= alphaAnimTimeForward) mTriggerAlphaAnimForward = false;
  }
  if (haveAlphaAnimReverse && mTriggerAlphaAnimReverse) {
    mEndAlphaAnimTimeReverse += seconds;
    // After 0.5 of 2 seconds the factor is 0.75.
    WriteFactor(Mathf::Clamp01(1 - mEndAlphaAnimTimeReverse / alphaAnimTimeReverse));
    if (mEndAlphaAnimTimeReverse >= alphaAnimTimeReverse) mTriggerAlphaAnimReverse = false;
  }
}

void AlphaParticleChange::OnDisable() {
  mTriggerAlphaAnimReverse = false;
  mEndAlphaAnimTimeReverse = 0;
  haveAlphaAnimForward = true;
  mTriggerAlphaAnimForward = true;
}

void AlphaParticleChange::WriteFactor(float factor) {
  // With alphaEnd 0.2, a factor of 0.1 becomes 0.2, and a material that began at 0.5 gets 0.1.
  const float kept = std::max(factor, alphaEnd);
  for (const auto& [material, alpha] : mAlphaMaterialList) {
    if (!material) continue;
    Color color = material->GetColor("_Color");
    color.a = kept * alpha;
    material->SetColor("_Color", color);
  }
}

}  // namespace client
