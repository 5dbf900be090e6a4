#pragma once

#include <vector>

#include "animation/trails/trail_renderer_base.h"
#include "platform/engine/render/trail_renderer.h"

namespace client {

/// Wipes the trails of an effect that is taken from its pool and shown again: as it is enabled,
/// and once more in its next frame, when the effect has been moved into place.
class TrailReset final : public OrvanEngine::ScriptComponent {
 public:
  bool needReset = false;
  std::vector<Handle<OrvanEngine::TrailRenderer>> trailRender;
  std::vector<Handle<TrailRenderer_Base>> newTrails;

 protected:
  void OnEnable() override;

 private:
  void Update() override;
  void ClearTrails();
};

}  // namespace client
