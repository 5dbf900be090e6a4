/*
 * Blurs a camera's picture in a temporary image and draws it to the destination, and moves panels
 * between two layers. OnRenderImage shrinks the source, repeats the two blur passes and copies the
 * result out; the layer methods are static and touch no effect state.
 */
#include "animation/post-effects/blur.h"

#include <algorithm>

#include "animation/post-effects/blur_passes.h"
#include "platform/engine/render/graphics.h"
#include "ui/panels/ui_panel.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr int kCopyPass = 0;
constexpr int kShrinkPass = 1;
constexpr int kMostDownsample = 16;  // Shifts beyond the width of an int are undefined.

}  // namespace

void Blur::ChangeLayerToUI(Handle<GameObject> panel) { SetUIChangeLayer(panel, kUILayer); }

void Blur::ChangeLayerToBlur(Handle<GameObject> panel) { SetUIChangeLayer(panel, kBlurLayer); }

void Blur::SetUIChangeLayer(Handle<GameObject> panel, int layer) {
  panel->ForEachComponent<UIPanel>(SearchScope::kAllChildren,
                                   [&](UIPanel& each) { each.get_gameObject()->set_layer(layer); });
}

void Blur::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
  const Ref<Material> material = get__Material();
  if (PassThrough(material.get(), source, destination)) return;

  // Held to 0 to 16, so that a negative value means full size and the shifts below stay defined.
  const int shift = std::clamp(downsample, 0, kMostDownsample);
  const float width_mod = 1.f / static_cast<float>(1 << shift);
  material->SetVector("_Parameter", Vector4(blurSize * width_mod, 0, 0, 0));
  source.set_filterMode(FilterMode::Bilinear);

  // With downsample 1, a 1280x720 source gives a 640x360 image, and blurSize 2 a first spread of
  // 1.
  Ref<RenderTexture> image = BlurPasses::Shrink(
      source, source.get_width() >> shift, source.get_height() >> shift, *material, kShrinkPass);
  const BlurPasses passes = blurType == BlurType::Standard ? BlurPasses{1, 2} : BlurPasses{3, 4};
  for (int i = 0; i < blurIterations; ++i) {
    material->SetVector("_Parameter", Vector4(blurSize * width_mod + i, 0, 0, 0));
    passes.Apply(image, *material);
  }
  Graphics::Blit(*image, &destination, *material, kCopyPass);
  // Released only after the copy that reads it.
  RenderTexture::ReleaseTemporary(image);
}

}  // namespace client
