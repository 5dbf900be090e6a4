/*
 * Turns a source's settings and its place relative to the listener into a Mix, and drives one clip
 * and a bounded list of one-shots with it. CurrentMix works everything out anew at each call. Play
 * and PlayOneShot start sounds with the result, while Refresh, run at each LateUpdate and pause
 * change, drops sounds that have died away and updates the rest. Volume, pitch and blend are
 * bounded when read, not when set.
 */
#include "platform/engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/audio/audio_listener.h"
#include "platform/engine/scene/transform.h"

namespace OrvanEngine {
namespace {

constexpr float kLowestPitch = 0.01f;
constexpr float kHighestPitch = 3;

/// Beyond this many on one source, the oldest gives way.
constexpr std::size_t kMaxOneShots = 32;

/// NaN gives `min`, so none ever reaches the device.
float Within(float value, float min, float max) { return std::fmin(std::fmax(value, min), max); }

float CutoffOn(const Component* component) {
  const auto filter = component ? component->GetComponent<AudioLowPassFilter>() : nullptr;
  // No listener, no filter and a disabled filter all count as unfiltered, so CurrentMix can simply
  // take the lower of two cutoffs.
  return filter && filter->get_isActiveAndEnabled() ? filter->get_cutoffFrequency()
                                                    : Mix::kUnfiltered;
}

Mix OneShotMix(Mix mix, float volume_scale) {
  // The scale may raise a quiet source, but not past full: a gain of 0.5 with a scale of 3 gives
  // 1.
  mix.gain = Within(mix.gain * volume_scale, 0, 1);
  // A one-shot must end even on a looping source.
  mix.loop = false;
  return mix;
}

}  // namespace

void AudioSource::set_clip(Ref<AudioClip> clip) {
  if (clip != clip_) playback_.reset();
  clip_ = std::move(clip);
}

float AudioSource::get_volume() const { return Within(volume_, 0, 1); }

float AudioSource::get_pitch() const { return Within(pitch_, kLowestPitch, kHighestPitch); }

float AudioSource::get_spatialBlend() const { return Within(spatialBlend_, 0, 1); }

bool AudioSource::get_isPlaying() const {
  if (paused_) return false;
  return (playback_ && !playback_->IsOver()) ||
         std::ranges::any_of(one_shots_,
                             [](const OneShot& shot) { return !shot.playback.IsOver(); });
}

float AudioSource::get_time() const {
  return playback_ && !playback_->IsOver() ? static_cast<float>(playback_->Position()) : 0;
}

void AudioSource::Play() {
  if (!get_isActiveAndEnabled()) return;
  // Taken before UnPause clears the flag it depends on. A clip that is playing unpaused does not
  // count, so Play starts it over.
  const bool resumes = paused_ && playback_ && !playback_->IsOver();
  if (!resumes) playback_.reset();
  // Must come before CurrentMix, or the new playback would start paused. It also lets paused
  // one-shots go on.
  UnPause();
  if (!resumes && clip_) playback_.emplace(clip_, CurrentMix());
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volume_scale) {
  if (!clip || !get_isActiveAndEnabled()) return;
  // While paused sounds remain the flag stays, and the new one-shot waits with them.
  if (!playback_ && one_shots_.empty()) paused_ = false;  // There is nothing to resume.
  if (one_shots_.size() == kMaxOneShots) one_shots_.erase(one_shots_.begin());
  one_shots_.push_back({{std::move(clip), OneShotMix(CurrentMix(), volume_scale)}, volume_scale});
}

void AudioSource::Stop() {
  playback_.reset();
  one_shots_.clear();
  paused_ = false;
}

void AudioSource::Pause() {
  // An idle source does not become paused, and one already paused stays so.
  if (get_isPlaying()) paused_ = true;
  Refresh();
}

void AudioSource::UnPause() {
  paused_ = false;
  Refresh();
}

void AudioSource::OnEnable() {
  application_paused_ = false;  // An inactive object may have missed the end of a pause.
  if (playOnAwake) Play();
}

void AudioSource::OnApplicationPause(bool paused) {
  application_paused_ = paused;
  Refresh();
}

void AudioSource::Refresh() {
  if (playback_ && playback_->HasDiedAway()) playback_.reset();
  std::erase_if(one_shots_, [](const OneShot& shot) { return shot.playback.HasDiedAway(); });
  if (!playback_ && one_shots_.empty()) return;

  const Mix mix = CurrentMix();
  if (playback_) playback_->Update(mix);
  for (OneShot& shot : one_shots_) shot.playback.Update(OneShotMix(mix, shot.volume_scale));
}

Mix AudioSource::CurrentMix() const {
  const AudioListener* const listener = AudioListener::Current();
  Mix mix{.gain = mute ? 0 : get_volume(),
          .pitch = get_pitch(),
          .cutoff = std::min(CutoffOn(listener), CutoffOn(this)),
          .loop = loop,
          .paused = paused_ || application_paused_};

  if (const float blend = get_spatialBlend(); blend > 0) {
    // With no listener the offset stays the world position, as seen from the origin.
    Vector3 offset = get_transform()->get_position();
    if (listener) {
      const Transform& ear = *listener->get_transform();
      // Turned into the ear's own directions, so that x, which sets the pan, is sideways to the
      // listener.
      offset = ear.InverseTransformDirection(offset - ear.get_position());
    }
    // The blend weighs distance against none: at a blend of 0.5, a distance gain of 0.2 scales the
    // volume by 0.6.
    mix.gain *= Mathf::Lerp(1, Within(GainAt(offset.get_magnitude()), 0, 1), blend);
    mix.pan = Within(offset.get_normalized().x * blend, -1, 1);
  }
  return mix;
}

float AudioSource::GainAt(float distance) const {
  // Returning here first means that InverseLerp is not reached with equal distances: beyond the
  // least, a greatest that is no larger gives 0.
  if (distance <= minDistance) return 1;
  if (rolloffMode == AudioRolloffMode::Linear) {
    // From 1 to 5, a distance of 4 gives 0.25.
    return distance >= maxDistance ? 0 : Mathf::InverseLerp(maxDistance, minDistance, distance);
  }
  // From 1 to 500, a distance of 4 gives 0.25, and anything beyond 500 stays at 0.002. If the
  // greatest is below the least this can exceed 1, which CurrentMix bounds.
  return minDistance / std::min(distance, maxDistance);
}

}  // namespace OrvanEngine
