#include "support/sound/sound.h"

#include <cmath>
#include <complex>
#include <numbers>

#include <sndfile.h>

#include "base/file.h"
#include "platform/engine/audio/audio_output.h"
#include "platform/engine/scene/clock.h"
#include "platform/engine/scene/frame_loop.h"
#include "support/temp_folder.h"

namespace test {

using namespace OrvanEngine;

base::Bytes ToneFile(const Tone& tone) {
  std::vector<float> samples;
  for (int frame = 0; frame < std::lround(tone.seconds * tone.rate); ++frame) {
    const double phase = 2 * std::numbers::pi * tone.frequency * frame / tone.rate;
    samples.insert(samples.end(), tone.channels, tone.amplitude * std::sin(phase));
  }

  const TempFolder folder;
  const std::string path = folder / "tone";
  constexpr int kFormats[] = {SF_FORMAT_WAV | SF_FORMAT_PCM_16, SF_FORMAT_OGG | SF_FORMAT_VORBIS,
                              SF_FORMAT_FLAC | SF_FORMAT_PCM_16};
  SF_INFO info{.samplerate = tone.rate,
               .channels = tone.channels,
               .format = kFormats[static_cast<int>(tone.format)]};
  SNDFILE* const file = sf_open(path.c_str(), SFM_WRITE, &info);
  sf_write_float(file, samples.data(), std::ssize(samples));
  sf_close(file);
  return base::ReadFile(path).value();
}

// The stream's first block describes it: its 36-bit count of frames ends at byte 26, and shares
// its first byte with the sample size.
base::Bytes ClaimingFrames(base::Bytes flac, std::int64_t frames) {
  constexpr std::size_t kCountEnd = 26;
  for (std::size_t at = kCountEnd - 4; at < kCountEnd; ++at) {
    flac[at] = static_cast<std::uint8_t>(frames >> 8 * (kCountEnd - 1 - at));
  }
  flac[kCountEnd - 5] =
      static_cast<std::uint8_t>((flac[kCountEnd - 5] & 0xF0) | (frames >> 32 & 0x0F));
  return flac;
}

base::Bytes FlacHeaderClaiming(std::int64_t frames) {
  constexpr std::size_t kHeaderSize = 42;
  constexpr std::size_t kBlockFlags = 4;
  constexpr std::uint8_t kLastBlock = 0x80;
  base::Bytes header = ToneFile({.seconds = 0.01f, .channels = 2, .format = Tone::Format::kFlac});
  header.resize(kHeaderSize);
  header[kBlockFlags] |= kLastBlock;
  return ClaimingFrames(std::move(header), frames);
}

Ref<AudioClip> ToneClip(const Tone& tone) {
  const Ref<AudioClip> clip = MakeRef<AudioClip>();
  clip->Load(ToneFile(tone));
  return clip;
}

float Recording::Level(float frequency, Side side) const {
  const std::size_t frames = samples.size() / 2;
  const double step = 2 * std::numbers::pi * frequency / AudioOutput::kLoopbackRate;
  std::complex<double> sum;
  for (std::size_t i = 0; i < frames; ++i) {
    sum += std::polar(1.0, step * i) * static_cast<double>(samples[2 * i + side]);
  }
  return static_cast<float>(2 * std::abs(sum) / frames);
}

Loopback::Loopback() { AudioOutput::Select(AudioOutput::Kind::kLoopback); }

Loopback::~Loopback() { AudioOutput::Select(AudioOutput::Kind::kSilent); }

Recording Loopback::Listen(double seconds) {
  constexpr int kFramesPerSecond = 20;
  constexpr std::size_t kSamplesPerFrame = 2 * AudioOutput::kLoopbackRate / kFramesPerSecond;
  Recording recording;
  recording.samples.resize(std::lround(seconds * kFramesPerSecond) * kSamplesPerFrame);
  for (std::span rest(recording.samples); !rest.empty(); rest = rest.subspan(kSamplesPerFrame)) {
    FrameLoop::Step();
    AudioOutput::Render(rest.first(kSamplesPerFrame));
    Clock::Advance(1.0 / kFramesPerSecond);
  }
  return recording;
}

}  // namespace test
