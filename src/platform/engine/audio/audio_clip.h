#pragma once

#include <memory>

#include "base/bytes.h"
#include "platform/engine/assets/asset.h"

namespace OrvanEngine {

class SampleStream;
class SoundBuffer;

/// A mono or stereo sound. It keeps its WAV or Ogg file as it is: a short one is decoded when it is
/// first heard, a long one while it plays.
class AudioClip final : public Asset {
 public:
  /// Seconds.
  float get_length() const;
  /// Of one channel.
  int get_samples() const { return samples_; }
  int get_channels() const { return channels_; }
  int get_frequency() const { return frequency_; }

  SK_HOST_SECTION;

  /// Throws Error unless the file is WAV or Ogg, the only kinds that are played, by what its first
  /// bytes say. It does not tell whether the sound in it can be decoded.
  static void CheckFormat(base::ByteView file);

  /// Takes the file. Throws Error for one that is no sound, or has more than two channels.
  void Load(base::ByteView file) override;

  /// The samples from their start, and all of them on the open device. These throw Error for a
  /// clip that was never loaded.
  std::unique_ptr<SampleStream> OpenStream() const;
  std::shared_ptr<SoundBuffer> Buffer();

 protected:
  void Unload() override;

 private:
  int samples_ = 0;
  int channels_ = 0;
  int frequency_ = 0;
  std::shared_ptr<const base::Bytes> file_;
  std::shared_ptr<SoundBuffer> buffer_;
};

}  // namespace OrvanEngine
