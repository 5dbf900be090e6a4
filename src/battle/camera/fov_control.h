#pragma once

#include "platform/engine/render/camera.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// Moves the field of view of the camera on its object, on scaled time.
class FovControl final : public OrvanEngine::ScriptComponent {
 public:
  /// The object's, which is added when it has none.
  static Handle<FovControl> Add(Handle<OrvanEngine::GameObject> obj) {
    return obj->GetOrAddComponent<FovControl>();
  }

  /// In degrees, over at least a tenth of a second. It stops at the last frame short of the end.
  void Change(float start, float end, float time);

 protected:
  void Start() override { cam = GetComponent<OrvanEngine::Camera>(); }

 private:
  static constexpr float kShortestSeconds = 0.1f;

  void Update() override;

  Handle<OrvanEngine::Camera> cam;
  float startFov = 0;
  float endFov = 0;
  float duration = kShortestSeconds;
  float beginTime = -10;  // Long over.
};

}  // namespace client
