#pragma once

#include <memory>

#include <sndfile.h>

#include "base/bytes.h"
#include "platform/engine/audio/sample_stream.h"

namespace OrvanEngine {

/// Decodes a sound file that lies in memory: WAV or Ogg, and nothing else that the library knows.
class SoundDecoder final : public SampleStream {
 public:
  /// Throws Error unless the file is WAV or Ogg, by what its first bytes say. Another kind is not
  /// handed to the library at all: its MPEG decoder writes to standard error, a line for each
  /// damaged frame.
  static void CheckFormat(base::ByteView file);

  /// Throws Error unless the file is a mono or stereo sound of those kinds.
  explicit SoundDecoder(std::shared_ptr<const base::Bytes> file);
  SoundDecoder(const SoundDecoder&) = delete;
  SoundDecoder& operator=(const SoundDecoder&) = delete;

  int frames() const { return static_cast<int>(info_.frames); }
  int channels() const override { return info_.channels; }
  int rate() const override { return info_.samplerate; }

  std::size_t Read(std::span<std::int16_t> samples) override;
  void Rewind() override;

 private:
  static SF_VIRTUAL_IO MemoryIo();

  std::shared_ptr<const base::Bytes> file_;
  sf_count_t offset_ = 0;
  SF_INFO info_{};
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> sound_{nullptr, sf_close};
};

}  // namespace OrvanEngine
