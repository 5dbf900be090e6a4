#include "platform/engine/audio/backend/sound_decoder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

#include "base/error.h"
#include "base/number.h"

namespace OrvanEngine {
namespace {

constexpr int kMaxRate = 192000;

// A generous bound, that of the densest kind the library knows: a frame of FLAC holds at most 65535
// samples of each channel, in at least 12 bytes. A file that claims more frames than that is lying
// about its length.
constexpr sf_count_t kMostFramesPerByte = 65535 / 12 + 1;

// The format tags of a WAV file's "fmt " chunk that the library hands to its MPEG decoder, which
// writes a line of its own to standard error for each damaged frame.
constexpr std::uint16_t kWavMpeg = 0x0050;
constexpr std::uint16_t kWavMpegLayer3 = 0x0055;

std::string_view TextAt(base::ByteView file, std::size_t at, std::size_t size) {
  if (file.size() < at + size) return {};
  return {reinterpret_cast<const char*>(file.data() + at), size};
}

/// Whether any "fmt " in the file names MPEG. Every one is looked at, wherever it lies, as the
/// library's walk over damaged chunks may land on any of them.
bool HoldsMpeg(base::ByteView file, bool big_endian) {
  constexpr std::string_view kFormatChunk = "fmt ";
  constexpr std::size_t kTagOffset = 8;  // Past the chunk's name and size.
  const std::string_view text = TextAt(file, 0, file.size());
  for (std::size_t at = text.find(kFormatChunk); at != text.npos;
       at = text.find(kFormatChunk, at + 1)) {
    if (file.size() < at + kTagOffset + 2) break;
    const std::uint8_t first = file[at + kTagOffset];
    const std::uint8_t second = file[at + kTagOffset + 1];
    const auto tag =
        static_cast<std::uint16_t>(big_endian ? first << 8 | second : second << 8 | first);
    if (tag == kWavMpeg || tag == kWavMpegLayer3) return true;
  }
  return false;
}

bool IsPlayedFormat(int format) {
  const int major = format & SF_FORMAT_TYPEMASK;
  const int minor = format & SF_FORMAT_SUBMASK;
  const bool mpeg = minor == SF_FORMAT_MPEG_LAYER_I || minor == SF_FORMAT_MPEG_LAYER_II ||
                    minor == SF_FORMAT_MPEG_LAYER_III;
  return (major == SF_FORMAT_WAV || major == SF_FORMAT_WAVEX || major == SF_FORMAT_OGG) && !mpeg;
}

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

void SoundDecoder::CheckFormat(base::ByteView file) {
  const std::string_view riff = TextAt(file, 0, 4);
  const bool wav = (riff == "RIFF" || riff == "RIFX") && TextAt(file, 8, 4) == "WAVE";
  if (!wav && TextAt(file, 0, 4) != "OggS") base::Fail("Not a WAV or Ogg sound");
  if (wav && HoldsMpeg(file, riff == "RIFX")) base::Fail("A WAV file of MPEG sound is not played");
}

SoundDecoder::SoundDecoder(std::shared_ptr<const base::Bytes> file) : file_(std::move(file)) {
  CheckFormat(*file_);
  SF_VIRTUAL_IO io = MemoryIo();
  sound_.reset(sf_open_virtual(&io, SFM_READ, &info_, this));
  if (!sound_) base::Fail("Not a sound: {}", sf_strerror(nullptr));
  if (!IsPlayedFormat(info_.format)) base::Fail("Not a WAV or Ogg sound");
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
