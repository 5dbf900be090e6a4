/*
 * Blends a camera's field of view over time: Change stores the range and the start, and Update
 * applies the blend each frame.
 */
#include "battle/camera/fov_control.h"

#include <algorithm>

#include "platform/engine/scene/time.h"

namespace client {

using namespace OrvanEngine;

void FovControl::Change(float start, float end, float time) {
  startFov = start;
  endFov = end;
  duration = std::max(kShortestSeconds, time);
  beginTime = Time::get_time();
}

void FovControl::Update() {
  const float progress = (Time::get_time() - beginTime) / duration;
  // From 60 to 40 over 2 seconds, half a second gives 55.
  if (cam && progress > 0 && progress < 1) {
    cam->set_fieldOfView(Mathf::Lerp(startFov, endFov, progress));
  }
}

}  // namespace client
