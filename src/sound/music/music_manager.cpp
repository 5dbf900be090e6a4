/*
 * Drives one audio source for the background music, looked up when needed and then kept.
 * PlayBackMusic and ChangeMusic load a clip and put it on the source through PutOnSource, but only
 * the first starts it. The volume setting is stored apart from the source's own volume, so a
 * temporary change is undone by the next clip put on.
 */
#include "sound/music/music_manager.h"

#include "platform/engine/scene/game_object.h"
#include "resources/loader/res_loader.h"
#include "resources/log/qv_debug.h"

namespace client {

using namespace OrvanEngine;

void MusicManager::set_MusicVolume(float volume) {
  music_volume_ = volume;
  SetBackMusicVolume(volume);
}

Handle<AudioSource> MusicManager::get_AudioComp() {
  if (audio_comp_) return audio_comp_;
  // A failed search is not remembered, so each later call looks again until the object exists.
  const Handle<GameObject> root = GameObject::Find("NeverDestroyObj");
  if (root) audio_comp_ = root->GetOrAddComponent<AudioSource>();
  return audio_comp_;
}

Ref<AudioClip> MusicManager::LoadClip(const std::string& path) {
  const auto clip = Cast<AudioClip>(ResLoader::Load(path));
  if (!clip) QVDebug::LogError("can't load audio at path: " + path);
  return clip;
}

bool MusicManager::PutOnSource(const std::string& music_path, bool loop) {
  const Ref<AudioClip> clip = LoadClip(music_path);
  const Handle<AudioSource> source = get_AudioComp();
  if (!source) return false;
  // A clip that failed to load is null and is set all the same, which takes the previous music off
  // the source.
  source->set_clip(clip);
  source->loop = loop;
  source->set_volume(music_volume_);
  return true;
}

void MusicManager::PlayBackMusic(const std::string& music_path, bool isLoop) {
  // The member can be used directly, because PutOnSource returns true only after get_AudioComp has
  // filled it.
  if (PutOnSource(music_path, isLoop)) audio_comp_->Play();
}

void MusicManager::ChangeMusic(const std::string& music_path, bool isLoop) {
  // The path is remembered only once a source was there to take the clip, so a call made too early
  // can be repeated. PlayBackMusic does not update it.
  if (music_path != old_music_path && PutOnSource(music_path, isLoop)) old_music_path = music_path;
}

void MusicManager::StopBackMusic() {
  if (const auto source = get_AudioComp()) source->Stop();
}

void MusicManager::PauseBackMusic() {
  if (const auto source = get_AudioComp()) source->Pause();
}

void MusicManager::UnPauseBackMusic() {
  if (const auto source = get_AudioComp()) source->UnPause();
}

void MusicManager::SetBackMusicVolume(float volume) {
  if (const auto source = get_AudioComp()) source->set_volume(volume);
}

}  // namespace client
