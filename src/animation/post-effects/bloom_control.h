#pragma once

#include "animation/post-effects/post_effect_base.h"
#include "animation/post-effects/window_tween.h"
#include "platform/engine/math/vector2.h"

namespace client {

/// Makes the bright parts of the camera's picture glow: they are cut out at a quarter (Low) or half
/// (High) of its size, blurred, and added back.
///
/// The shader's passes are the contract: 0 adds "_Bloom" to the picture, 1 cuts out what is above
/// the threshold, 2 and 3 blur vertically and horizontally, and 4 and 5 do the same for weak
/// devices. "_Parameter" holds the blur spread, 0, the threshold and the intensity.
class BloomControl final : public PostEffectBase {
 public:
  enum class Resolution { Low = 0, High = 1 };
  enum class BlurType { Standard = 0, Sgx = 1 };

  static constexpr const char* kShaderPath = "Shader/PostEffect/MobileBloom";

  static Handle<BloomControl> Add(Handle<OrvanEngine::GameObject> obj) {
    return obj->GetOrAddComponent<BloomControl>();
  }

  float threshold = 0.25f;  ///< Brightness above which pixels bloom.
  float intensity = 0.75f;
  float blurSize = 1;
  Resolution resolution = Resolution::Low;
  int blurIterations = 1;
  BlurType blurType = BlurType::Standard;
  OrvanEngine::Vector2 startParam;  ///< Threshold, intensity.
  OrvanEngine::Vector2 endParam;
  float duration = WindowTween::kShortestSeconds;
  float beginTime = WindowTween::kLongOver;

  /// Moves threshold and intensity from start to end over at least a tenth of a second.
  void Change(OrvanEngine::Vector2 start, OrvanEngine::Vector2 end, float time);

  SK_HOST_SECTION;

  void OnRenderImage(OrvanEngine::RenderTexture& source,
                     OrvanEngine::RenderTexture& destination) override;

 protected:
  void Awake() override { LoadShader(kShaderPath); }

 private:
  void Update() override;
};

}  // namespace client
