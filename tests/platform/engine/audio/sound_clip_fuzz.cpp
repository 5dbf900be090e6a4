// Each input is loaded as a clip, made into a whole buffer on the loopback device as a short clip
// is, and streamed as a long one is.

#include <array>

#include "base/error.h"
#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/audio/audio_output.h"
#include "platform/engine/audio/sample_stream.h"
#include "support/fuzz/fuzz.h"
#include "support/sound/sound.h"

using namespace OrvanEngine;

// The sound library leaks the Ogg decoder's description of a stream that it then finds damaged:
// a few kilobytes for each such file, which is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libvorbis.so\n"; }

std::vector<base::Bytes> fuzz::Seeds() {
  using test::Tone;
  constexpr float kSeconds = 0.02f;
  return {
      test::ToneFile({.seconds = kSeconds}),
      test::ToneFile({.seconds = kSeconds, .channels = 2, .rate = 8000}),
      test::ToneFile({.seconds = kSeconds, .channels = 2, .format = Tone::Format::kOgg}),
      test::WavOfMpeg(test::ToneFile({.seconds = kSeconds, .format = Tone::Format::kMp3})),
  };
}

void fuzz::Run(base::ByteView input) {
  static const bool device = (AudioOutput::Select(AudioOutput::Kind::kLoopback), true);
  (void)device;

  const Ref<AudioClip> clip = MakeRef<AudioClip>();
  try {
    clip->Load(input);
  } catch (const base::Error&) {
    return;
  }
  clip->Buffer();
  const std::unique_ptr<SampleStream> stream = clip->OpenStream();
  std::array<std::int16_t, 4096> chunk;
  while (stream->Read(chunk) > 0) {
  }
  stream->Rewind();
  stream->Read(chunk);
}
