/*
 * Keeps a sound's file in shared memory and opens a decoder on it whenever samples are wanted.
 * Load opens one only to prove that the file can be played and to take its length, channels and
 * rate.
 */
#include "platform/engine/audio/audio_clip.h"

#include "base/error.h"
#include "platform/engine/audio/backend/sound_decoder.h"
#include "platform/engine/audio/backend/voice.h"

namespace OrvanEngine {

float AudioClip::get_length() const {
  // 0 until a file is loaded; 66,150 samples at 44,100 a second give 1.5.
  return frequency_ > 0 ? static_cast<float>(static_cast<double>(samples_) / frequency_) : 0;
}

void AudioClip::CheckFormat(base::ByteView file) { SoundDecoder::CheckFormat(file); }

void AudioClip::Load(base::ByteView file) {
  file_ = std::make_shared<base::Bytes>(base::ToBytes(file));
  try {
    const SoundDecoder decoder(file_);
    samples_ = decoder.frames();
    channels_ = decoder.channels();
    frequency_ = decoder.rate();
  } catch (const base::Error& error) {
    file_.reset();
    base::Fail("The clip '{}' cannot be played: {}", get_name(), error.what());
  }
}

void AudioClip::Unload() {
  file_.reset();
  buffer_.reset();
}

std::unique_ptr<SampleStream> AudioClip::OpenStream() const {
  if (!file_) base::Fail("The clip has no sound");
  return std::make_unique<SoundDecoder>(file_);
}

std::shared_ptr<SoundBuffer> AudioClip::Buffer() {
  // Made at first use and shared from then on, until it is lost and must be made again from the
  // file.
  if (!buffer_ || buffer_->is_lost())
    buffer_ = std::make_shared<SoundBuffer>(*OpenStream(), samples_);
  return buffer_;
}

}  // namespace OrvanEngine
