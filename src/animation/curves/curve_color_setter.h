#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math/animation_curve.h"
#include "platform/engine/render/material.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// From each enabling, blends one colour of its renderer's shared materials, and so of every object
/// that uses them. Without a renderer it disables itself.
class CurveColorSetter final : public OrvanEngine::ScriptComponent {
 public:
  std::string colorName = "_Color";
  OrvanEngine::Color fromColor = OrvanEngine::Color::get_white();
  OrvanEngine::Color toColor = OrvanEngine::Color::get_white();
  float delayTime = 0;  ///< Scaled seconds before the first pass.
  float duration = 1;
  float loop = 0;  ///< At least one pass; below 0, endless.
  OrvanEngine::AnimationCurve curve = OrvanEngine::AnimationCurve::Linear(0, 0, 1, 1);

  void Reset() { SetColor(fromColor); }

 protected:
  void OnEnable() override;

 private:
  void LateUpdate() override;
  void SetColor(OrvanEngine::Color color);

  std::optional<std::vector<Ref<OrvanEngine::Material>>> mats;
  float nowTime = 0;
  float nowDelayTime = 0;
  float nowLoop = 0;  // The passes that are left.
  bool colorEnable = false;
};

}  // namespace client
