/*
 * Starts one sound through the shared AudioManager whenever the component is enabled, either at
 * once or when the countdown in LateUpdate runs out.
 */
#include "sound/sources/play_audio_on_enable.h"

#include "platform/engine/scene/time.h"
#include "sound/sources/audio_manager.h"

namespace client {

void PlayAudioOnEnable::OnEnable() {
  if (audioPath.empty()) return;
  gotime = deltaTime;
  // Without a delay gotime stays at 0 or below, so LateUpdate does not play the sound again.
  if (gotime <= 0) Play();
}

void PlayAudioOnEnable::LateUpdate() {
  if (gotime <= 0) return;
  gotime -= OrvanEngine::Time::get_deltaTime();
  if (gotime <= 0) Play();
}

void PlayAudioOnEnable::Play() const {
  AudioManager& sounds = AudioManager::Instance();
  switch (mType) {
    case AudioPlayType::allPlay:
      sounds.PlayAudio(audioPath, nullptr, /*audioSpatial=*/1);
      break;
    case AudioPlayType::OnlyOnePlay:
      sounds.PlayAudioOnlyOne(audioPath, /*isDialogue=*/false, 0.7f, true, 0);
      break;
    case AudioPlayType::PlayDeltaTime:
      sounds.PlayAudio(audioPath, nullptr, /*audioSpatial=*/0);
      break;
  }
}

}  // namespace client
