/*
 * Drives a timed rise of one float shader property. Awake finds the property id and the widget,
 * PlayMeltEffect resets the clock and sets the mark, and LateUpdate then writes the elapsed share
 * each frame until the time is up.
 */
#include "animation/looks/play_melt.h"

#include "platform/engine/scene/time.h"
#include "ui/textures/ui_texture.h"

namespace client {

using namespace OrvanEngine;

void PlayMelt::Awake() {
  hashCode = Shader::PropertyToID("_Threshold");
  uiTexture = GetComponent<UITexture>();
  // The widget keeps a copy of what it is given.
  if (uiTexture && material) uiTexture->set_material(material);
}

void PlayMelt::PlayMeltEffect(float needTime) {
  allTime = needTime;
  useTime = 0;
  mark = true;
}

void PlayMelt::LateUpdate() {
  if (!mark) return;
  useTime += Time::get_deltaTime();
  // Tested before the division, so an allTime of 0 ends here and is never divided by.
  if (useTime >= allTime) {
    mark = false;
    return;
  }
  SetMeltValue(useTime / allTime);
}

void PlayMelt::SetMeltValue(float value) {
  if (!uiTexture) return;
  const Ref<Material> target = uiTexture->tempM ? uiTexture->tempM : uiTexture->get_material();
  if (target) target->SetFloat(hashCode, value);
}

}  // namespace client
