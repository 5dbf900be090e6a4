#pragma once

#include <string>

#include "platform/engine/audio/audio_source.h"
#include "script-host/support/singleton.h"

namespace client {

/// Plays the background music, on a source of the object "NeverDestroyObj", so that it goes on
/// across scenes. While there is no such object nothing plays.
class MusicManager final : public Singleton<MusicManager> {
 public:
  float get_MusicVolume() const { return music_volume_; }
  void set_MusicVolume(float volume);

  /// The music source, which is found or made when it is needed.
  Handle<OrvanEngine::AudioSource> get_AudioComp();

  /// A path that holds no clip is logged, and ends the music.
  void PlayBackMusic(const std::string& music_path, bool isLoop);
  void PlayMusicOnce(const std::string& music_path) { PlayBackMusic(music_path, false); }
  void PlayerWinMusic() { PlayMusicOnce(win_music_path_); }

  /// Puts the clip on the source without starting it, unless this was last given the same path.
  void ChangeMusic(const std::string& music_path, bool isLoop);

  void StopBackMusic();
  void PauseBackMusic();
  void UnPauseBackMusic();

  /// The source's volume for now; MusicVolume stays.
  void SetBackMusicVolume(float volume);

  static Ref<OrvanEngine::AudioClip> LoadClip(const std::string& path);

 private:
  static constexpr const char* win_music_path_ = "Music/Common/Win";

  /// False when there is no source.
  bool PutOnSource(const std::string& music_path, bool loop);

  float music_volume_ = 1;
  Handle<OrvanEngine::AudioSource> audio_comp_;
  std::string old_music_path;
};

}  // namespace client
