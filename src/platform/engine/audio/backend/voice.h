#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/audio/mix.h"
#include "platform/engine/audio/sample_stream.h"

namespace OrvanEngine {

class SoundDevice;

/// A whole sound on the device, which any number of voices may play.
class SoundBuffer {
 public:
  /// Reads up to that many frames. The device must be open.
  SoundBuffer(SampleStream& stream, int frames);
  ~SoundBuffer();
  SoundBuffer(const SoundBuffer&) = delete;
  SoundBuffer& operator=(const SoundBuffer&) = delete;

  /// Whether its device has been closed.
  bool is_lost() const { return device_.expired(); }
  unsigned name() const { return name_; }

 private:
  std::weak_ptr<SoundDevice> device_;
  unsigned name_ = 0;
};

/// One sound in the device's mix. It starts at the first Update and is cut off when destroyed.
class Voice {
 public:
  /// Null when the output is silent, or has no voice left.
  static std::unique_ptr<Voice> Open();

  Voice(std::weak_ptr<SoundDevice> device, unsigned source);
  ~Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  /// Call one of these, once.
  void Attach(std::shared_ptr<SoundBuffer> buffer);
  void Attach(std::unique_ptr<SampleStream> stream);

  /// Applies the mix, and reads ahead in a stream. Call it every frame.
  void Update(const Mix& mix);

 private:
  void Apply(const Mix& mix, SoundDevice& device);
  void Refill(bool loop);
  bool QueueChunk(unsigned chunk, bool loop);
  int Query(int property) const;

  std::weak_ptr<SoundDevice> device_;
  unsigned source_;
  std::optional<Mix> applied_;
  std::shared_ptr<SoundBuffer> buffer_;

  std::unique_ptr<SampleStream> stream_;
  std::vector<unsigned> chunks_;       // The device's buffers, which take turns in the queue.
  std::vector<unsigned> idle_chunks_;  // Those that are not in it.
  std::vector<std::int16_t> samples_;  // Room for one chunk.
};

}  // namespace OrvanEngine
