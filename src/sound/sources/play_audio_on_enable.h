#pragma once

#include <string>

#include "platform/engine/scene/script_component.h"

namespace client {

/// Plays a sound on the main camera each time it is enabled.
class PlayAudioOnEnable final : public OrvanEngine::ScriptComponent {
 public:
  enum class AudioPlayType {
    allPlay,        ///< Always.
    OnlyOnePlay,    ///< Unless the single channel is busy.
    PlayDeltaTime,  ///< Unless the clip has only just started.
  };

  float deltaTime = 0;  ///< The delay, in scaled seconds.
  std::string audioPath;
  AudioPlayType mType = AudioPlayType::allPlay;

 protected:
  void OnEnable() override;

 private:
  void LateUpdate() override;
  void Play() const;

  float gotime = 0;  // What is left of the delay.
};

}  // namespace client
