/*
 * Generates tones as sound files or clips, and measures what the engine makes of them. Loopback
 * steps the engine and collects its mix as interleaved stereo, in which Recording::Level then
 * looks for one frequency.
 */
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
    // Each channel gets the same sample, as the file's frames are interleaved.
    samples.insert(samples.end(), tone.channels, tone.amplitude * std::sin(phase));
  }

  const TempFolder folder;
  const std::string path = folder / "tone";
  // Indexed by Tone::Format, so the order must be that of its enumerators.
  constexpr int kFormats[] = {SF_FORMAT_WAV | SF_FORMAT_PCM_16, SF_FORMAT_OGG | SF_FORMAT_VORBIS,
                              SF_FORMAT_FLAC | SF_FORMAT_PCM_16,
                              SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
  SF_INFO info{.samplerate = tone.rate,
               .channels = tone.channels,
               .format = kFormats[static_cast<int>(tone.format)]};
  SNDFILE* const file = sf_open(path.c_str(), SFM_WRITE, &info);
  // This call counts samples over all channels, not frames.
  sf_write_float(file, samples.data(), std::ssize(samples));
  // Closing finishes the file, so it has to come before the reading.
  sf_close(file);
  return base::ReadFile(path).value();
}

// Its "fmt " chunk is the one that describes layer 3 at 44.1 kHz.
base::Bytes WavOfMpeg(base::ByteView mpeg) {
  base::Bytes wav;
  base::ByteWriter out(wav);
  const auto chunk = [&](std::string_view name, std::uint32_t size) {
    out.Append(base::AsBytes(name));
    out.Write(size);
  };
  // The fields below add up to this: 4 + 8 + 8 + 4 + 6 bytes. The loop variable's type sets the
  // width of each.
  constexpr std::uint32_t kFormatSize = 30;
  // A RIFF size leaves out its own 8-byte header: 1000 bytes of MPEG give 4 + 38 + 8 + 1000 =
  // 1050.
  chunk("RIFF", 4 + 8 + kFormatSize + 8 + static_cast<std::uint32_t>(mpeg.size()));
  out.Append(base::AsBytes("WAVE"));
  chunk("fmt ", kFormatSize);
  // Tag, channels, rate, bytes a second, block, bits, size of the rest, its id and flags, the
  // size of a frame, frames to a block, and the decoder's delay.
  for (const std::uint16_t field : {0x55, 1}) out.Write(field);
  for (const std::uint32_t field : {44100, 16000}) out.Write(field);
  for (const std::uint16_t field : {1, 0, 12, 1}) out.Write(field);
  out.Write(std::uint32_t{2});
  for (const std::uint16_t field : {418, 1, 1393}) out.Write(field);
  chunk("data", static_cast<std::uint32_t>(mpeg.size()));
  out.Append(mpeg);
  return wav;
}

Ref<AudioClip> ToneClip(const Tone& tone) {
  const Ref<AudioClip> clip = MakeRef<AudioClip>();
  clip->Load(ToneFile(tone));
  return clip;
}

// Takes one term of a Fourier transform. A sine of amplitude 0.4 over 1000 frames sums to about
// 200, and 2 * 200 / 1000 gives 0.4 back. That is exact for whole periods only, and at least one
// frame is needed.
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
  // Rounds to whole frames: 0.5 seconds make 10, and so do 0.52. The size is thus a multiple of a
  // frame's samples, and the loop ends on an empty rest.
  recording.samples.resize(std::lround(seconds * kFramesPerSecond) * kSamplesPerFrame);
  for (std::span rest(recording.samples); !rest.empty(); rest = rest.subspan(kSamplesPerFrame)) {
    FrameLoop::Step();
    AudioOutput::Render(rest.first(kSamplesPerFrame));
    // The clock moves by just the time that was rendered, which keeps game and sound in step.
    Clock::Advance(1.0 / kFramesPerSecond);
  }
  return recording;
}

}  // namespace test
