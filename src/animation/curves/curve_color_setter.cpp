/*
 * Animates one colour property of the renderer's shared materials along a curve, after a delay and
 * for a number of loops, starting afresh at each enabling.
 */
#include "animation/curves/curve_color_setter.h"

#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/time.h"

namespace client {

using namespace OrvanEngine;

void CurveColorSetter::OnEnable() {
  mats.reset();
  nowTime = 0;
  nowDelayTime = 0;
  nowLoop = loop;
  colorEnable = true;
}

void CurveColorSetter::LateUpdate() {
  if (!colorEnable) return;
  nowDelayTime += Time::get_deltaTime();
  if (nowDelayTime < delayTime) return;

  nowTime += Time::get_deltaTime();
  // A duration of 0 goes straight to the curve's value at 1.
  SetColor(Color::Lerp(fromColor, toColor, curve.Evaluate(duration > 0 ? nowTime / duration : 1)));
  if (nowTime < duration) return;

  nowTime = 0;
  // A negative loop never ends; 3 counts 2, 1, 0 and stops after the third pass; 0 and 1 both play
  // once.
  if (loop >= 0 && --nowLoop <= 0) colorEnable = false;
}

void CurveColorSetter::SetColor(Color color) {
  if (!mats) {
    const Handle<Renderer> renderer = GetComponent<Renderer>();
    if (!renderer) return set_enabled(false);
    mats = renderer->get_sharedMaterials();
  }
  for (const Ref<Material>& material : *mats) {
    if (material) material->SetColor(colorName, color);
  }
}

}  // namespace client
