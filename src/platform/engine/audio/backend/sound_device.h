#pragma once

#include <memory>
#include <span>

#include <AL/alc.h>

#include "platform/engine/audio/audio_output.h"

namespace OrvanEngine {

/// The open device and its context, which is current for as long as it lives. There is at most one.
/// Closing it frees all that was made on it, so voices and buffers watch it through a weak pointer.
class SoundDevice {
 public:
  /// The selected output, opened now if need be; expired when there is none.
  static std::weak_ptr<SoundDevice> Get();

  /// Throws Error when it cannot be opened.
  explicit SoundDevice(AudioOutput::Kind kind);
  ~SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  /// A filter for a source to copy, which muffles it about as a low-pass at that frequency would.
  unsigned LowPass(float cutoff);

  /// For the loopback only.
  void Render(std::span<float> samples);

 private:
  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  unsigned filter_ = 0;
};

}  // namespace OrvanEngine
