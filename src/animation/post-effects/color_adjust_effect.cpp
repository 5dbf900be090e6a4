/*
 * Applies three colour factors to the camera's picture, fixed or moving. Change stores the end
 * points and starts the window, Update moves the factors while it runs, and OnRenderImage hands
 * their current values to the shader on each draw.
 */
#include "animation/post-effects/color_adjust_effect.h"

#include "platform/engine/render/graphics.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr int kAllPasses = -1;

}  // namespace

void ColorAdjustEffect::Change(Vector3 start, Vector3 end, float time) {
  startParam = start;
  endParam = end;
  WindowTween::Begin(beginTime, duration, time);
}

void ColorAdjustEffect::Update() {
  float t = 0;
  if (!WindowTween::Progress(beginTime, duration, t)) return;
  // Halfway from (1, 1, 1) to (0.5, 1, 0), the three are 0.75, 1 and 0.5.
  brightness = Mathf::Lerp(startParam.x, endParam.x, t);
  contrast = Mathf::Lerp(startParam.y, endParam.y, t);
  saturation = Mathf::Lerp(startParam.z, endParam.z, t);
}

void ColorAdjustEffect::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
  const Ref<Material> material = get__Material();
  if (PassThrough(material.get(), source, destination)) return;
  material->SetFloat("_Brightness", brightness);
  material->SetFloat("_Saturation", saturation);
  material->SetFloat("_Contrast", contrast);
  Graphics::Blit(source, &destination, *material, kAllPasses);
}

}  // namespace client
