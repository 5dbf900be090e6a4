#pragma once

#include <vector>

#include "platform/engine/audio/audio_clip.h"

namespace test {

/// A sine wave.
struct Tone {
  enum class Format { kWav, kOgg, kFlac };

  float seconds = 1;
  float frequency = 440;
  float amplitude = 0.4f;
  int channels = 1;
  int rate = 44100;
  Format format = Format::kWav;
};

base::Bytes ToneFile(const Tone& tone);

/// A FLAC file whose header says that it holds that many frames, whatever it holds.
base::Bytes ClaimingFrames(base::Bytes flac, std::int64_t frames);

/// The header of a FLAC file alone, 42 bytes, claiming that many frames of stereo.
base::Bytes FlacHeaderClaiming(std::int64_t frames);
Ref<OrvanEngine::AudioClip> ToneClip(const Tone& tone);

/// A stretch of the mix.
struct Recording {
  enum Side { kLeft, kRight };

  /// The amplitude of that frequency in it.
  float Level(float frequency, Side side = kLeft) const;

  std::vector<float> samples;
};

/// Sends the sound to the loopback output for as long as it lives.
class Loopback {
 public:
  Loopback();
  ~Loopback();

  /// Runs frames for that long, a whole number of twentieths of a second, and records them.
  Recording Listen(double seconds);
};

}  // namespace test
