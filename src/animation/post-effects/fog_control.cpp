/*
 * Moves the scene's linear fog from one colour and range to another through the global
 * RenderSettings. Colour and range each have their own window, so starting one doesn't disturb the
 * other, and Update writes only those that are running.
 */
#include "animation/post-effects/fog_control.h"

#include "platform/engine/render/render_settings.h"

namespace client {

using namespace OrvanEngine;

void FogControl::ChangeColor(Color c1, Color c2, float time) {
  startFogColor = c1;
  endFogColor = c2;
  WindowTween::Begin(colorBeginTime, colorDuration, time);
}

void FogControl::ChangeFogRange(Vector2 start, Vector2 end, float time) {
  startRange = start;
  endRange = end;
  WindowTween::Begin(rangeBeginTime, rangeDuration, time);
}

void FogControl::OnEnable() {
  RenderSettings::fog = true;
  // The start and end distances that Update writes take effect in linear mode.
  RenderSettings::fogMode = FogMode::Linear;
}

void FogControl::Update() {
  float t = 0;
  if (WindowTween::Progress(colorBeginTime, colorDuration, t)) {
    RenderSettings::fogColor = Color::Lerp(startFogColor, endFogColor, t);
  }
  if (WindowTween::Progress(rangeBeginTime, rangeDuration, t)) {
    // In both range vectors, x is the start distance and y the end distance.
    RenderSettings::fogStartDistance = Mathf::Lerp(startRange.x, endRange.x, t);
    RenderSettings::fogEndDistance = Mathf::Lerp(startRange.y, endRange.y, t);
  }
}

}  // namespace client
