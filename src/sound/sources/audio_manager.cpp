/*
 * Plays sounds through four kinds of source: a pool that grows with demand, channels for
 * overlapping dialogue, one source that refuses to be interrupted, and a looping one for the
 * scene. Each play call finds its clip by path through a cache, picks a source and hands both to
 * Start. Dialogue can also lower the music through the ducker. Sources sit on the main camera
 * unless the caller names an object, so they can vanish with it, and handles are tested before
 * use.
 */
#include "sound/sources/audio_manager.h"

#include <ranges>

#include "base/log.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/time.h"
#include "resources/loader/res_loader.h"

namespace client {

using namespace OrvanEngine;

namespace {

// The least number of frames between two starts of the same clip, as CheckPlayTime counts them.
constexpr int kRepeatGuardFrames = 5;

Handle<GameObject> CameraObject() { return GameObject::Of(Camera::get_main()); }

Handle<AudioSource> AddSource(Handle<GameObject> object) {
  // Passes a missing object on as a missing source, so callers have just one result to test.
  if (!object) return nullptr;
  const Handle<AudioSource> source = object->AddComponent<AudioSource>();
  source->playOnAwake = false;
  source->rolloffMode = AudioRolloffMode::Linear;
  return source;
}

void Start(AudioSource& source, const Ref<AudioClip>& clip, float volume, bool loop) {
  source.Stop();  // Or a paused clip would resume instead.
  source.set_clip(clip);
  source.loop = loop;
  source.set_spatialBlend(0);
  source.set_volume(volume);
  source.Play();
}

void Silence(AudioSource& source) {
  source.Stop();
  // Taking the clip off also drops the source's hold on it, and a later search by clip no longer
  // finds this source.
  source.set_clip(nullptr);
}

}  // namespace

void AudioManager::set_AudioVolume(float volume) {
  audio_volume_ = volume;
  for (const AudioComp& comp : audio_comps_) {
    // Idle pooled sources are left out because Start sets their volume when they next play.
    if (comp.source_ && comp.source_->get_isPlaying()) comp.source_->set_volume(volume);
  }
  if (OnlyAudio_comp) OnlyAudio_comp->set_volume(volume);
  if (sceneAudioComp) sceneAudioComp->set_volume(volume);
}

void AudioManager::set_SceneAudio_volume(float volume) {
  sceneAudio_volume_ = volume;
  if (sceneAudioComp) sceneAudioComp->set_volume(volume);
}

void AudioManager::PlayAudio(const std::string& audio_path, Handle<GameObject> game_obj,
                             float audioSpatial) {
  PlayAudio(audio_path, game_obj, false, audioSpatial);
}

void AudioManager::PlayAudio(const std::string& audio_path, Handle<GameObject> game_obj,
                             bool isDialogue, float audioSpatial) {
  // The switch covers the pooled play methods only. Overlapping dialogue, PlayAudioOnlyOne and the
  // scene's sound do not read it.
  if (!enabled) return;
  const Clip clip = FindClip(audio_path, "PlayAudio");
  // A nonzero audioSpatial skips the repeat guard altogether, so that play is not noted in the
  // guard's table either.
  if (clip && (audioSpatial != 0 || CheckPlayTime(*clip))) {
    PlayPooled(clip, isDialogue, game_obj, false);
  }
}

void AudioManager::PlayAudioLoop(const std::string& audio_path) {
  if (!enabled) return;
  const Clip clip = FindClip(audio_path, "PlayAudioLoop");
  if (clip && CheckPlayTime(*clip)) PlayPooled(clip, false, nullptr, true);
}

void AudioManager::PlayDialogueAudio(const std::string& audio_path, float low,
                                     bool lowVolumeByClipLength, float lowVolumeTime) {
  if (!enabled) return;
  const Clip clip = FindClip(audio_path, "PlayDialogueAudio");
  if (!clip) return;
  // Comes before the repeat guard, so a line repeated too soon does not start again but still
  // renews the lowering of the music.
  Duck(clip, low, lowVolumeByClipLength, lowVolumeTime);
  if (CheckPlayTime(*clip)) PlayPooled(clip, true, nullptr, false);
}

void AudioManager::PlayDialogueAudioOverLap(const std::string& audio_path, float low,
                                            bool lowVolumeByClipLength, float lowVolumeTime) {
  if (audio_path.empty()) return;
  // Taking the source silences the previous line of this kind, even if the new clip then fails to
  // load. The overlap is with sounds on the other sources, not between two of these lines.
  const Source source = TakeOverlapSource();
  const Clip clip = source ? FindClip(audio_path, "PlayDialogueAudioOverLap") : nullptr;
  if (!clip) return;
  Duck(clip, low, lowVolumeByClipLength, lowVolumeTime);
  Start(*source, clip, dialogue_volume, false);
}

bool AudioManager::PlayAudioOnlyOne(const std::string& audio_path, bool isDialogue, float low,
                                    bool lowVolumeByClipLength, float lowVolumeTime) {
  if (audio_path.empty()) return false;
  if (!OnlyAudio_comp) OnlyAudio_comp = AddSource(CameraObject());
  // Checked before the clip is looked up, so a call that finds the source busy loads nothing and
  // leaves the music alone. True is returned only when the sound has been started.
  if (!OnlyAudio_comp || OnlyAudio_comp->get_isPlaying()) return false;
  const Clip clip = FindClip(audio_path, "PlayAudioOnlyOne");
  if (!clip) return false;

  if (isDialogue) Duck(clip, low, lowVolumeByClipLength, lowVolumeTime);
  OnlyAudio_comp->reverbZoneMix = 0;
  Start(*OnlyAudio_comp, clip, isDialogue ? dialogue_volume : audio_volume_, false);
  return true;
}

void AudioManager::PlaySceneAudio(const std::string& audio_path) {
  if (audio_path.empty()) return;
  if (!sceneAudioComp) sceneAudioComp = AddSource(CameraObject());
  const Clip clip = sceneAudioComp ? FindClip(audio_path, "PlaySceneAudio") : nullptr;
  // Start stops the source first, so a new scene sound replaces the one before it.
  if (clip) Start(*sceneAudioComp, clip, audio_volume_, true);
}

void AudioManager::StopSceneAudio() {
  if (sceneAudioComp) Silence(*sceneAudioComp);
}

void AudioManager::StopAudio(const std::string& audio_path, Handle<GameObject> game_obj) {
  const Clip clip = FindClip(audio_path, "StopAudio");
  if (!clip) return;
  // The same default as in TakeSource, so a sound played without an object can be stopped without
  // one.
  if (!game_obj) game_obj = CameraObject();
  for (const AudioComp& comp : audio_comps_) {
    const Source source = comp.source_;
    if (source && source->get_gameObject() == game_obj && source->get_isPlaying() &&
        source->get_clip() == clip) {
      // Stops the first match and leaves. TakeSource reuses a source that already plays the clip,
      // so one object does not normally play the same clip twice.
      return Silence(*source);
    }
  }
}

void AudioManager::StopAllDialogueAudio() {
  for (AudioComp& comp : audio_comps_) {
    if (!comp.source_ || !comp.isDialogue) continue;
    comp.source_->Stop();
    // Without this, ResumeAudio would still see the source as paused and try to resume a stopped
    // line.
    comp.pause_ = false;
  }
  for (const Source source : dialogueAudioOverLapComp) {
    if (source) source->Stop();
  }
  // This source has no dialogue mark, so it is stopped whatever it plays.
  if (OnlyAudio_comp) OnlyAudio_comp->Stop();
}

// Covers the pool only. Scene sound, overlapping dialogue and the PlayAudioOnlyOne source play on.
void AudioManager::StopAudio() {
  for (AudioComp& comp : audio_comps_) {
    if (comp.source_) comp.source_->Stop();
    comp.pause_ = false;
  }
}

void AudioManager::PauseAudio() {
  for (AudioComp& comp : audio_comps_) {
    // Marks only sources that were playing, so ResumeAudio does not touch those that had already
    // finished. Marks from an earlier pause are kept.
    if (!comp.source_ || !comp.source_->get_isPlaying()) continue;
    comp.source_->Pause();
    comp.pause_ = true;
  }
}

void AudioManager::ResumeAudio() {
  for (AudioComp& comp : audio_comps_) {
    // The exchange stands first so that the mark is cleared even when the source is gone.
    if (std::exchange(comp.pause_, false) && comp.source_) comp.source_->UnPause();
  }
}

// Forgets sources, clips and guard times but stops nothing, so anything that should fall silent
// must be stopped before this call. Sources are added afresh when next needed.
void AudioManager::Clear() {
  audio_comps_.clear();
  clip_play_time.clear();
  clips_.clear();
  dialogueAudioOverLapComp.clear();
  OnlyAudio_comp = nullptr;
  sceneAudioComp = nullptr;
}

AudioManager::Clip AudioManager::FindClip(const std::string& path, std::string_view operation) {
  // An entry whose clip no longer tests true is loaded again and overwritten. Failures are not
  // stored, so each call with a bad path tries to load and logs again.
  if (const auto known = clips_.find(path); known != clips_.end() && known->second) {
    return known->second;
  }
  const Clip clip = Cast<AudioClip>(ResLoader::Load(path));
  if (clip) return clips_[path] = clip;
  base::LogError("{}音效加载错误，无此音效，或名字配置错误，请检查：{}", operation, path);
  return nullptr;
}

bool AudioManager::CheckPlayTime(const AudioClip& clip) {
  const int frame = Time::get_frameCount();
  const auto [last, is_first] = clip_play_time.try_emplace(clip.GetInstanceID(), frame);
  // A clip started at frame 100 is refused at 104, since 4 is less than 5, and allowed at 105. A
  // refusal leaves the stored frame alone, so constant requests still get through every fifth
  // frame. The count is per clip, not per object.
  if (!is_first && frame - last->second < kRepeatGuardFrames) return false;
  last->second = frame;
  return true;
}

// An idle source of the object, or the one that plays this very clip, or else a new one.
AudioManager::AudioComp* AudioManager::TakeSource(const Clip& clip, Handle<GameObject> object) {
  if (!object) object = CameraObject();
  if (!object) return nullptr;

  // Must come before the loop, which dereferences every source. It also means a pointer from an
  // earlier call may no longer be valid, so use the result at once.
  std::erase_if(audio_comps_, [](const AudioComp& comp) { return !comp.source_; });
  for (AudioComp& comp : audio_comps_) {
    const AudioSource& source = *comp.source_;
    // Asking for clip A twice on one object restarts A on the same source, while asking for B
    // during A gives B a source of its own.
    const bool is_busy = source.get_isPlaying() && source.get_clip() != clip;
    if (source.get_gameObject() == object && !is_busy) return &comp;
  }
  return &audio_comps_.emplace_back(AudioComp{AddSource(object)});
}

void AudioManager::PlayPooled(const Clip& clip, bool is_dialogue, Handle<GameObject> object,
                              bool loop) {
  AudioComp* const comp = TakeSource(clip, object);
  // There is no entry when neither an object nor a main camera exists. A source on an inactive
  // object stays in the pool but is not started.
  if (!comp || !comp->source_->get_isActiveAndEnabled()) return;
  comp->isDialogue = is_dialogue;
  // The source now has a new sound, so an old pause mark must not make ResumeAudio act on it.
  comp->pause_ = false;
  Start(*comp->source_, clip, is_dialogue ? dialogue_volume : audio_volume_, loop);
}

// Silences the channels, from the newest back to the one on the present main camera.
AudioManager::Source AudioManager::TakeOverlapSource() {
  const Handle<GameObject> camera = CameraObject();
  if (!camera) return nullptr;

  // Removes lost sources first, since the loop uses each one without a test.
  std::erase(dialogueAudioOverLapComp, nullptr);
  for (const Source source : std::views::reverse(dialogueAudioOverLapComp)) {
    if (source->get_isPlaying()) Silence(*source);
    // After a change of camera no channel matches, so the loop silences all of them and a new one
    // is added below. Otherwise the newest usually matches at once.
    if (source->get_gameObject() == camera) return source;
  }
  return dialogueAudioOverLapComp.emplace_back(AddSource(camera));
}

void AudioManager::Duck(const Clip& clip, float low, bool by_clip_length, float seconds) {
  // A share of 1 or more would not lower the music, and with dialogue muted there is no line to
  // make room for.
  if (low < 1 && dialogue_volume > 0) {
    ducker_->LowVolume(by_clip_length ? clip->get_length() : seconds, low);
  }
}

}  // namespace client
