/*
 * Draws a bloom over the camera's picture and can move its strength over time. Change sets the two
 * end points and starts the window, Update writes threshold and intensity while it runs, and
 * OnRenderImage reads them when it cuts out, blurs and adds the bright parts. The steps share one
 * material, so "_Parameter" must be set before each blit that needs a new spread.
 */
#include "animation/post-effects/bloom_control.h"

#include "animation/post-effects/blur_passes.h"
#include "platform/engine/render/graphics.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr int kAddBloomPass = 0;
constexpr int kCutOutPass = 1;

}  // namespace

void BloomControl::Change(Vector2 start, Vector2 end, float time) {
  startParam = start;
  endParam = end;
  WindowTween::Begin(beginTime, duration, time);
}

void BloomControl::Update() {
  float t = 0;
  if (!WindowTween::Progress(beginTime, duration, t)) return;
  threshold = Mathf::Lerp(startParam.x, endParam.x, t);
  intensity = Mathf::Lerp(startParam.y, endParam.y, t);
}

void BloomControl::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
  const Ref<Material> material = get__Material();
  if (PassThrough(material.get(), source, destination)) return;

  const bool low = resolution == Resolution::Low;
  const float width_mod = low ? 0.5f : 1.f;
  const int divider = low ? 4 : 2;
  material->SetVector("_Parameter", Vector4(blurSize * width_mod, 0, threshold, intensity));
  source.set_filterMode(FilterMode::Bilinear);

  Ref<RenderTexture> image = BlurPasses::Shrink(
      source, source.get_width() / divider, source.get_height() / divider, *material, kCutOutPass);
  const BlurPasses passes = blurType == BlurType::Standard ? BlurPasses{2, 3} : BlurPasses{4, 5};
  for (int i = 0; i < blurIterations; ++i) {
    // Each iteration widens the spread by 1: at Low with blurSize 1 it is 0.5, then 1.5. Threshold
    // and intensity are sent again because the call replaces the whole vector.
    material->SetVector("_Parameter", Vector4(blurSize * width_mod + i, 0, threshold, intensity));
    passes.Apply(image, *material);
  }
  material->SetTexture("_Bloom", image);
  Graphics::Blit(source, &destination, *material, kAddBloomPass);
  material->SetTexture("_Bloom", nullptr);  // The image goes back to the pool.
  RenderTexture::ReleaseTemporary(image);
}

}  // namespace client
