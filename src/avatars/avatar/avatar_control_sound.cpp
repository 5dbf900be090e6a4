// An avatar's sounds, and the listener that goes with the main player.

#include "avatars/avatar/avatar_control.h"
#include "platform/engine/audio/audio_listener.h"
#include "sound/sources/audio_manager.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kDeathCutoffHertz = 2450;

}  // namespace

// Drops the request unless this is the main player with a model and a path; StopAudio applies the
// same test, so the two stay paired.
void AvatarControl::PlayAudio(const std::string& audioPath, bool isDialogue) {
  if (!mIsMainPlayer || !game_object || audioPath.empty()) return;
  AudioManager::Instance().PlayAudio(audioPath, audioPoint, isDialogue, 0);
}

void AvatarControl::StopAudio(const std::string& audioPath) {
  if (!mIsMainPlayer || !game_object || audioPath.empty()) return;
  AudioManager::Instance().StopAudio(audioPath, audioPoint);
}

void AvatarControl::PlayHeroPanelAudio(const std::string& audioPath) {
  if (game_object && !audioPath.empty())
    AudioManager::Instance().PlayAudio(audioPath, audioPoint, 0);
}

// Plays at the model's own object rather than at audioPoint, and for other avatars too, since
// mIsMainPlayer is not tested here.
void AvatarControl::PlayBulletAudio(const std::string& audioPath) {
  if (game_object && !audioPath.empty())
    AudioManager::Instance().PlayAudio(audioPath, game_object, 0);
}

void AvatarControl::CreateAudioPoint() { audioPoint = GameObject::New("AudioPoint"); }

Handle<GameObject> AvatarControl::SoundPoint() {
  // Made on first request and kept, so later callers share one point.
  if (!audioPoint) CreateAudioPoint();
  return audioPoint;
}

void AvatarControl::DieAudioEffect(bool isDie) {
  // audioListener is filled in by FindAudioListener, which SetAudioListenerFollowMVP calls; before
  // that a death changes nothing here.
  if (!mIsMainPlayer || !audioListener) return;
  const auto filter = audioListener->GetOrAddComponent<AudioLowPassFilter>();
  // The filter stays on the listener and is merely switched off when isDie is false, so the next
  // death reuses it.
  filter->set_enabled(isDie);
  filter->set_cutoffFrequency(kDeathCutoffHertz);
}

void AvatarControl::SetAudioListenerFollowMVP(float x, float y, float z) {
  FindAudioListener();
  if (audioListener) audioListener->transform().set_position({x, y, z});
}

void AvatarControl::FindAudioListener() {
  // Searches by name only while the handle is empty, so repeated position updates avoid the lookup
  // once it is found.
  if (!audioListener) audioListener = GameObject::Find("AudioListener");
}

}  // namespace client
