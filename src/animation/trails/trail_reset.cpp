/*
 * Clears both lists of trails on enabling and again in the next update, which also drops points
 * gathered in between.
 */
#include "animation/trails/trail_reset.h"

namespace client {

void TrailReset::OnEnable() {
  ClearTrails();
  needReset = true;
}

void TrailReset::Update() {
  if (!needReset) return;
  ClearTrails();
  needReset = false;
}

void TrailReset::ClearTrails() {
  for (const Handle<OrvanEngine::TrailRenderer>& trail : trailRender) {
    if (trail) trail->Clear();
  }
  for (const Handle<TrailRenderer_Base>& trail : newTrails) {
    if (trail) trail->Clear();
  }
}

}  // namespace client
