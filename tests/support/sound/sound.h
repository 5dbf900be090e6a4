#pragma once

#include <vector>

#include "platform/engine/audio/audio_clip.h"

namespace test {

/// A sine wave. Only WAV and Ogg are played; the other kinds are there to be refused.
struct Tone {
  enum class Format { kWav, kOgg, kFlac, kMp3 };

  float seconds = 1;
  float frequency = 440;
  float amplitude = 0.4f;
  int channels = 1;
  int rate = 44100;
  Format format = Format::kWav;
};

base::Bytes ToneFile(const Tone& tone);

/// A WAV file that holds MPEG sound, as the MPEG file holds it.
base::Bytes WavOfMpeg(base::ByteView mpeg);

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
