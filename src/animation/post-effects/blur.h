#pragma once

#include "animation/post-effects/post_effect_base.h"

namespace client {

/// Blurs the camera's picture, as behind an interface panel that the scripts move to a layer that
/// this camera does not see.
///
/// The shader's passes are the contract: 0 copies, 1 and 2 blur vertically and horizontally (1 also
/// shrinks the picture), and 3 and 4 do the same for weak devices; "_Parameter".x is the spread.
class Blur final : public PostEffectBase {
 public:
  enum class BlurType { Standard = 0, Sgx = 1 };

  static constexpr const char* kShaderPath = "Shader/MobileBlur";
  static constexpr int kUILayer = 5;
  static constexpr int kBlurLayer = 20;

  static Handle<Blur> Add(Handle<OrvanEngine::GameObject> obj) {
    return obj->GetOrAddComponent<Blur>();
  }

  int downsample = 1;  ///< The image is blurred at 1 / 2^downsample of its size.
  float blurSize = 2;
  int blurIterations = 1;
  BlurType blurType = BlurType::Standard;

  /// Every panel below the object, inactive ones too, moves its object to the layer.
  static void ChangeLayerToUI(Handle<OrvanEngine::GameObject> panel);
  static void ChangeLayerToBlur(Handle<OrvanEngine::GameObject> panel);
  static void SetUIChangeLayer(Handle<OrvanEngine::GameObject> panel, int layer);

  SK_HOST_SECTION;

  void OnRenderImage(OrvanEngine::RenderTexture& source,
                     OrvanEngine::RenderTexture& destination) override;

 protected:
  void Awake() override { LoadShader(kShaderPath); }
};

}  // namespace client
