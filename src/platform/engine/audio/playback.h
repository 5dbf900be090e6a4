#pragma once

#include <memory>

#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/audio/mix.h"

namespace OrvanEngine {

class Voice;

/// One playing of a clip. Its position follows the Clock, and a voice makes it heard if there is
/// one to be had. Destroying it cuts the sound off.
class Playback {
 public:
  /// Starts at once. A clip that does not decode logs an error and plays as silence.
  Playback(Ref<AudioClip> clip, const Mix& mix);
  ~Playback();
  Playback(Playback&&) noexcept;
  Playback& operator=(Playback&&) noexcept;

  /// Call it every frame, and whenever the mix changes.
  void Update(const Mix& mix);

  /// Seconds into the clip; past its length once it is over.
  double Position() const;
  bool IsOver() const { return !clip_ || Position() >= length_; }

  /// Whether the device, which lags behind the clock, has had time to finish too.
  bool HasDiedAway() const;

 private:
  Ref<AudioClip> clip_;
  double length_;
  Mix mix_;
  double position_ = 0;
  double updated_at_;  // When `position_` was true.
  std::unique_ptr<Voice> voice_;
};

}  // namespace OrvanEngine
