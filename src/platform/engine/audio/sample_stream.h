#pragma once

#include <cstdint>
#include <span>

namespace OrvanEngine {

/// Sound that is decoded as it is read. A frame is one sample of each channel, left first.
class SampleStream {
 public:
  virtual ~SampleStream() = default;

  /// 1 or 2.
  virtual int channels() const = 0;
  /// Frames a second.
  virtual int rate() const = 0;

  /// Writes whole frames, and returns the number of samples: 0 at the end, or at damaged data.
  virtual std::size_t Read(std::span<std::int16_t> samples) = 0;
  virtual void Rewind() = 0;
};

}  // namespace OrvanEngine
