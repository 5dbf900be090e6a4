#pragma once

#include <optional>
#include <vector>

#include "platform/engine/audio/playback.h"
#include "platform/engine/scene/behaviour.h"

namespace OrvanEngine {

/// How a 3D sound fades beyond its least distance.
enum class AudioRolloffMode {
  Logarithmic,  ///< To half at twice that distance, and no further beyond the greatest.
  Linear,       ///< To silence at the greatest distance.
};

/// Plays its clip, and any number of one-shots besides. An object may have several.
///
/// Sound runs on real time, whatever the time scale, and waits while the application is paused.
/// Only a running source plays, and it stops when it ceases to run. Changes to the settings are
/// heard from the end of the frame.
class AudioSource final : public Behaviour {
 public:
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;  ///< Whether it plays whenever it begins to run.

  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  float minDistance = 1;  ///< Within it a 3D sound is at full volume.
  float maxDistance = 500;
  float reverbZoneMix = 1;  ///< Kept for its users; there are no reverb zones.

  /// Setting another clip stops the one that plays.
  Ref<AudioClip> get_clip() const { return clip_; }
  void set_clip(Ref<AudioClip> clip);

  /// Kept within 0..1.
  float get_volume() const;
  void set_volume(float volume) { volume_ = volume; }

  /// The rate of play, kept within 0.01..3.
  float get_pitch() const;
  void set_pitch(float pitch) { pitch_ = pitch; }

  /// From 0, the same everywhere, to 1, placed at its object.
  float get_spatialBlend() const;
  void set_spatialBlend(float blend) { spatialBlend_ = blend; }

  /// Whether the clip or a one-shot is under way, and not paused.
  bool get_isPlaying() const;
  /// Seconds into the clip; 0 unless it is playing or paused.
  float get_time() const;

  /// Resumes a paused clip, and otherwise starts it from its beginning.
  void Play();

  /// Plays a clip once, on top of whatever else plays, at a share of the source's volume.
  void PlayOneShot(Ref<AudioClip> clip) { PlayOneShot(std::move(clip), 1); }
  void PlayOneShot(Ref<AudioClip> clip, float volume_scale);

  /// These take in the one-shots.
  void Stop();
  void Pause();
  void UnPause();

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnApplicationPause(bool paused) override;
  Phase late_phase() const override { return Phase::kLateLast; }

 private:
  struct OneShot {
    Playback playback;
    float volume_scale;
  };

  void LateUpdate() override { Refresh(); }
  void Refresh();
  Mix CurrentMix() const;
  float GainAt(float distance) const;

  SK_AUTHORED Ref<AudioClip> clip_;
  SK_AUTHORED float volume_ = 1;
  SK_AUTHORED float pitch_ = 1;
  SK_AUTHORED float spatialBlend_ = 0;

  std::optional<Playback> playback_;
  std::vector<OneShot> one_shots_;
  bool paused_ = false;
  bool application_paused_ = false;
};

}  // namespace OrvanEngine
