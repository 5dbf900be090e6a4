#pragma once

#include "animation/post-effects/post_effect_base.h"
#include "animation/post-effects/window_tween.h"
#include "platform/engine/math/vector3.h"

namespace client {

/// Brightness, contrast and saturation of the camera's picture, each a factor that is 1 for the
/// picture as it is. Saturation 0 leaves grey.
class ColorAdjustEffect final : public PostEffectBase {
 public:
  static constexpr const char* kShaderPath = "Shader/PostEffect/ColorAdjustEffect";

  /// The object's, which is added when it has none. It belongs on a camera's object.
  static Handle<ColorAdjustEffect> Add(Handle<OrvanEngine::GameObject> obj) {
    return obj->GetOrAddComponent<ColorAdjustEffect>();
  }

  float brightness = 1;
  float contrast = 1;
  float saturation = 1;
  OrvanEngine::Vector3 startParam;  ///< Brightness, contrast, saturation.
  OrvanEngine::Vector3 endParam;
  float duration = WindowTween::kShortestSeconds;
  float beginTime = WindowTween::kLongOver;

  /// Moves the three from start to end over at least a tenth of a second, on scaled time.
  void Change(OrvanEngine::Vector3 start, OrvanEngine::Vector3 end, float time);

  SK_HOST_SECTION;

  void OnRenderImage(OrvanEngine::RenderTexture& source,
                     OrvanEngine::RenderTexture& destination) override;

 protected:
  void Awake() override { LoadShader(kShaderPath); }

 private:
  void Update() override;
};

}  // namespace client
