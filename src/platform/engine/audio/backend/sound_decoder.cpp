#include "platform/engine/audio/backend/sound_decoder.h"

#include <algorithm>
#include <array>
#include <limits>

#include "base/error.h"
#include "base/number.h"

namespace OrvanEngine {
namespace {

constexpr int kMaxRate = 192000;

// No format that the library reads packs more frames into a byte than FLAC can: a frame of it holds
// at most 65535 samples of each channel, and takes at least 12 bytes even when they are all the
// same. A file that claims more than that is lying about its length.
constexpr sf_count_t kMostFramesPerByte = 65535 / 12 + 1;

}  // namespace

SF_VIRTUAL_IO SoundDecoder::MemoryIo() {
  return {
      .get_filelen = [](void* self) -> sf_count_t {
        return std::ssize(*static_cast<SoundDecoder*>(self)->file_);
      },
      .seek = [](sf_count_t offset, int whence, void* self) -> sf_count_t {
        SoundDecoder& decoder = *static_cast<SoundDecoder*>(self);
        const sf_count_t size = std::ssize(*decoder.file_);
        const sf_count_t from = whence == SEEK_SET   ? 0
                                : whence == SEEK_CUR ? decoder.offset_
                                                     : size;
        return decoder.offset_ = from + std::clamp(offset, -from, size - from);
      },
      .read = [](void* to, sf_count_t count, void* self) -> sf_count_t {
        SoundDecoder& decoder = *static_cast<SoundDecoder*>(self);
        const base::ByteView rest = base::ByteView(*decoder.file_).subspan(decoder.offset_);
        count = std::clamp<sf_count_t>(count, 0, std::ssize(rest));
        std::copy_n(rest.begin(), count, static_cast<std::uint8_t*>(to));
        decoder.offset_ += count;
        return count;
      },
      .tell = [](void* self) { return static_cast<SoundDecoder*>(self)->offset_; },
  };
}

SoundDecoder::SoundDecoder(std::shared_ptr<const base::Bytes> file) : file_(std::move(file)) {
  SF_VIRTUAL_IO io = MemoryIo();
  sound_.reset(sf_open_virtual(&io, SFM_READ, &info_, this));
  if (!sound_) base::Fail("Not a sound: {}", sf_strerror(nullptr));
  if (channels() > 2) base::Fail("A sound has one or two channels, not {}", channels());
  if (rate() > kMaxRate) base::Fail("A sound cannot have {} samples a second", rate());
  if (info_.frames <= 0) base::Fail("The sound is empty or cut short");
  const sf_count_t bytes = std::ssize(*file_);
  if (info_.frames >
      std::min<sf_count_t>(bytes * kMostFramesPerByte, std::numeric_limits<int>::max())) {
    base::Fail("The sound claims {} frames, more than its {} bytes can hold", info_.frames, bytes);
  }
}

// By way of floats: asked for integers, the library wraps peaks around and silences float files.
std::size_t SoundDecoder::Read(std::span<std::int16_t> samples) {
  std::array<float, 2048> chunk;
  std::size_t done = 0;
  while (const std::size_t frames = std::min(chunk.size(), samples.size() - done) / channels()) {
    const sf_count_t count = sf_readf_float(sound_.get(), chunk.data(), frames) * channels();
    if (count <= 0) break;
    for (const float sample : std::span(chunk).first(count)) {
      samples[done++] = base::Truncate<std::int16_t>(sample * 32768.0);
    }
  }
  return done;
}

void SoundDecoder::Rewind() { sf_seek(sound_.get(), 0, SEEK_SET); }

}  // namespace OrvanEngine
