#pragma once

#include "platform/engine/scene/script_component.h"

namespace client {

/// Marks a part of an effect as one of quality `Level`: as it first wakes, the part removes its
/// object, with everything below it, when the effect manager's `EffectLevel` is lower. A part
/// removed so is gone for every later use of that cached effect.
class EffectFlag : public OrvanEngine::ScriptComponent {
 public:
  int Level = 3;

 protected:
  void Awake() override;
};

}  // namespace client
