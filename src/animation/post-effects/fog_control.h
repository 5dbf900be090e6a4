#pragma once

#include "animation/post-effects/window_tween.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// Fades the scene's fog, which is the same for every camera: its colour, and the distances over
/// which it thickens. While enabled it keeps linear fog on; its tweens write the scene's values.
class FogControl final : public OrvanEngine::ScriptComponent {
 public:
  static Handle<FogControl> Add(Handle<OrvanEngine::GameObject> obj) {
    return obj->GetOrAddComponent<FogControl>();
  }

  OrvanEngine::Color startFogColor = {0, 0, 0, 0};
  OrvanEngine::Color endFogColor = {0, 0, 0, 0};
  float colorDuration = WindowTween::kShortestSeconds;
  float colorBeginTime = WindowTween::kLongOver;
  OrvanEngine::Vector2 startRange;  ///< Where the fog starts, and where it is whole.
  OrvanEngine::Vector2 endRange;
  float rangeDuration = WindowTween::kShortestSeconds;
  float rangeBeginTime = WindowTween::kLongOver;

  void ChangeColor(OrvanEngine::Color c1, OrvanEngine::Color c2, float time);
  void ChangeFogRange(OrvanEngine::Vector2 start, OrvanEngine::Vector2 end, float time);

 protected:
  void OnEnable() override;

 private:
  void Update() override;
};

}  // namespace client
