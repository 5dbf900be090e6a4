#pragma once

#include "platform/engine/render/material.h"
#include "platform/engine/scene/script_component.h"

namespace client {

class UITexture;

/// Melts an interface picture away: "_Threshold" of its texture widget's material rises from 0
/// towards 1 over `allTime` seconds of game time. The frame that reaches the end stops without
/// writing. It writes the copy that the widget's panel draws with, when there is one.
class PlayMelt final : public OrvanEngine::ScriptComponent {
 public:
  Ref<OrvanEngine::Material> material;  ///< What the widget's material is made from.
  float allTime = 2;
  SK_TRANSIENT Handle<UITexture> uiTexture;
  SK_TRANSIENT float useTime = 0;
  SK_TRANSIENT bool mark = false;  ///< Melting.

  void PlayMeltEffect(float needTime);
  void SetMeltValue(float value);

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  int hashCode = 0;
};

}  // namespace client
