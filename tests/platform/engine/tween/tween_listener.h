/*
 * Records each value a tween passes to OnValue and counts calls of OnEnd.
 */
#pragma once

#include <vector>

#include "platform/engine/scene/script_component.h"

class TweenListener : public OrvanEngine::ScriptComponent {
 public:
  std::vector<float> values;
  int ends = 0;

  void OnValue(float value) { values.push_back(value); }
  void OnEnd() { ++ends; }
};
