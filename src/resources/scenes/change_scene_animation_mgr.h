#pragma once

#include "platform/engine/audio/audio_source.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// The overlay that is shown while scenes change: a camera, a sound, and a child "GameObject" that
/// blocks input. It survives scene loads, and hides itself three seconds after it appears.
class ChangeSceneAnimationMgr : public OrvanEngine::ScriptComponent {
 public:
  Handle<OrvanEngine::GameObject> camera;

  static Handle<ChangeSceneAnimationMgr> get_Instance() { return mInstance; }

  /// Shows the overlay from its beginning.
  void PlayEffect();

  /// Activates or deactivates the object and its input blocker.
  void SetState(bool state);

  void HideGO();
  void DestroyGO();

 private:
  void Awake() override;
  void HideLater();

  static inline Handle<ChangeSceneAnimationMgr> mInstance;

  Handle<OrvanEngine::AudioSource> m_Audio;
  Handle<OrvanEngine::GameObject> m_BoxCollider;
};

}  // namespace client
