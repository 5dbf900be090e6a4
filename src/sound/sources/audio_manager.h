#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/text.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/scene/game_object.h"
#include "script-host/support/singleton.h"
#include "sound/music/music_ducker.h"

namespace client {

/// Plays sound effects and dialogue by resource path, all in 2D. It keeps the clips that it has
/// loaded, and reuses the sources that it has added to objects.
///
/// A missing object stands for the main camera's. A path that holds no clip is logged.
///
/// Dialogue ducks the music to the share `low` of its volume (1 or more leaves it alone), for the
/// clip's length if `lowVolumeByClipLength`, and otherwise for `lowVolumeTime` seconds.
class AudioManager final : public Singleton<AudioManager> {
 public:
  using GameObject = OrvanEngine::GameObject;

  /// Gates PlayAudio, PlayAudioLoop and PlayDialogueAudio.
  bool enabled = true;

  /// Also changes all that is playing, but for overlap dialogue.
  float get_AudioVolume() const { return audio_volume_; }
  void set_AudioVolume(float volume);
  /// Counts for dialogue that starts afterwards.
  float get_DialogueAudioVolume() const { return dialogue_volume; }
  void set_DialogueAudioVolume(float volume) { dialogue_volume = volume; }
  /// Changes the ambience that is playing.
  float get_SceneAudio_volume() const { return sceneAudio_volume_; }
  void set_SceneAudio_volume(float volume);

  /// An `audioSpatial` other than 0 gets past the repeat guard, and means nothing else.
  void PlayAudio(const std::string& audio_path, Handle<GameObject> game_obj, float audioSpatial);
  void PlayAudio(const std::string& audio_path, Handle<GameObject> game_obj, bool isDialogue,
                 float audioSpatial);
  void PlayAudioLoop(const std::string& audio_path);
  void PlayDialogueAudio(const std::string& audio_path, float low, bool lowVolumeByClipLength,
                         float lowVolumeTime);

  /// Cuts off the overlap dialogue that is playing.
  void PlayDialogueAudioOverLap(const std::string& audio_path, float low,
                                bool lowVolumeByClipLength, float lowVolumeTime);

  /// Plays on the single channel. False when that is busy, or there is nothing to play.
  bool PlayAudioOnlyOne(const std::string& audio_path, bool isDialogue, float low,
                        bool lowVolumeByClipLength, float lowVolumeTime);

  /// The looping ambience.
  void PlaySceneAudio(const std::string& audio_path);
  void StopSceneAudio();

  void StopAudio(const std::string& audio_path, Handle<GameObject> game_obj);
  void StopAllDialogueAudio();

  /// These leave the single, scene and overlap channels alone.
  void StopAudio();
  void PauseAudio();
  void ResumeAudio();

  /// The repeat guard: a clip may start once in any five frames. True counts as a start.
  bool CheckHitEffectAudio(Ref<OrvanEngine::AudioClip> clip) {
    return clip && CheckPlayTime(*clip);
  }
  void ClearAuioTime() { clip_play_time.clear(); }

  /// Forgets all clips and sources. The sources stay on their objects, and play on.
  void Clear();

 private:
  using Clip = Ref<OrvanEngine::AudioClip>;
  using Source = Handle<OrvanEngine::AudioSource>;

  struct AudioComp {
    Source source_;
    bool pause_ = false;
    bool isDialogue = false;
  };

  Clip FindClip(const std::string& path, std::string_view operation);
  bool CheckPlayTime(const OrvanEngine::AudioClip& clip);
  AudioComp* TakeSource(const Clip& clip, Handle<GameObject> object);
  Source TakeOverlapSource();
  void PlayPooled(const Clip& clip, bool is_dialogue, Handle<GameObject> object, bool loop);
  void Duck(const Clip& clip, float low, bool by_clip_length, float seconds);

  std::vector<AudioComp> audio_comps_;
  base::TextMap<Clip> clips_;
  std::unordered_map<int, int> clip_play_time;  // The frame of each clip's last start, by its id.
  Source OnlyAudio_comp;
  Source sceneAudioComp;
  std::vector<Source> dialogueAudioOverLapComp;
  float audio_volume_ = 1;
  float dialogue_volume = 1;
  float sceneAudio_volume_ = 1;
  Ref<MusicDucker> ducker_ = MakeRef<MusicDucker>();
};

}  // namespace client
