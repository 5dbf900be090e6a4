#pragma once

#include <utility>
#include <vector>

#include "platform/engine/render/material.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// Fades every renderer below its object in and out, by scaling the alpha of each own material's
/// "_Color" against the alpha it had at the start. Fades run on scaled time, after all updates.
/// Disabling stops the fade-out and arms the fade-in again; the fade-in's time is not reset, so
/// after one full fade-in a re-armed one shows the full alpha at once.
class AlphaParticleChange final : public OrvanEngine::ScriptComponent {
 public:
  bool haveAlphaAnimForward = false;
  float alphaAnimTimeForward = 0;  ///< Seconds.
  bool mTriggerAlphaAnimForward = false;
  SK_TRANSIENT float mEndAlphaAnimTimeForward = 0;
  bool haveAlphaAnimReverse = false;
  float alphaAnimTimeReverse = 0;
  bool mTriggerAlphaAnimReverse = false;
  SK_TRANSIENT float mEndAlphaAnimTimeReverse = 0;
  float alphaEnd = 0;  ///< No factor goes below it.
  float f = 0;         ///< Nothing reads it.

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void WriteFactor(float factor);

  // Each material's alpha when the component started.
  std::vector<std::pair<Ref<OrvanEngine::Material>, float>> mAlphaMaterialList;
};

}  // namespace client
