/*
 * Tracks one playing of a clip by the Clock and hands each mix to a voice, if one was opened. The
 * position is worked out on demand from the last Update, so it advances alike with or without
 * sound.
 */
#include "platform/engine/audio/playback.h"

#include <cmath>

#include "base/log.h"
#include "platform/engine/audio/backend/voice.h"
#include "platform/engine/scene/clock.h"

namespace OrvanEngine {
namespace {

constexpr double kLongestBufferedSeconds = 10;
constexpr double kDeviceLagSeconds = 0.5;

std::unique_ptr<Voice> OpenVoice(AudioClip& clip) {
  std::unique_ptr<Voice> voice = Voice::Open();
  if (!voice) return nullptr;
  try {
    if (clip.get_length() > kLongestBufferedSeconds) {
      voice->Attach(clip.OpenStream());
    } else {
      voice->Attach(clip.Buffer());
    }
  } catch (const base::Error& error) {
    base::LogError("Cannot play '{}': {}", clip.get_name(), error.what());
    return nullptr;
  }
  return voice;
}

}  // namespace

Playback::Playback(Ref<AudioClip> clip, const Mix& mix)
    : clip_(std::move(clip)), length_(clip_->get_length()), mix_(mix), voice_(OpenVoice(*clip_)) {
  updated_at_ = Clock::Now();  // Opening and decoding took time.
  Update(mix);
}

// Defined here because destroying or moving the unique_ptr needs Voice to be a complete type.
Playback::~Playback() = default;
Playback::Playback(Playback&&) noexcept = default;
Playback& Playback::operator=(Playback&&) noexcept = default;

void Playback::Update(const Mix& mix) {
  // Taken before the new mix is stored, since the time up to now ran at the old pitch and pause.
  position_ = Position();
  updated_at_ = Clock::Now();
  mix_ = mix;
  if (position_ >= length_) mix_.loop = false;  // Too late to start looping.
  if (voice_) voice_->Update(mix_);
}

double Playback::Position() const {
  // With a looping clip of 4 seconds, 3.5 plus 1 second at pitch 1 makes 4.5, which wraps to 0.5.
  const double position = position_ + (mix_.paused ? 0 : (Clock::Now() - updated_at_) * mix_.pitch);
  return mix_.loop && length_ > 0 ? std::fmod(position, length_) : position;
}

bool Playback::HasDiedAway() const {
  // The lag is scaled to clip time: at pitch 2 it adds 1 second to the length.
  return !clip_ || Position() >= length_ + (voice_ ? kDeviceLagSeconds * mix_.pitch : 0);
}

}  // namespace OrvanEngine
