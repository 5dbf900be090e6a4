#pragma once

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "platform/engine/video/movie_source.h"

namespace OrvanEngine::movies {

/// Owns an object of the library, whose functions free through a pointer to the pointer.
template <class T, void (*kFree)(T**)>
struct Free {
  void operator()(T* object) const { kFree(&object); }
};
template <class T, void (*kFree)(T**)>
using Owned = std::unique_ptr<T, Free<T, kFree>>;

using Frame = Owned<AVFrame, av_frame_free>;

/// The decoded frames of a movie's pictures or of its sound. Each track reads the file for itself,
/// so neither has to keep packets for the other.
class Track {
 public:
  /// Throws std::runtime_error when the source is no MP4 file, or has no such track to decode.
  Track(const MovieSource& source, AVMediaType type);
  Track(const Track&) = delete;
  Track& operator=(const Track&) = delete;

  const AVStream& stream() const { return *stream_; }
  bool FileHas(AVMediaType type) const;

  /// False at the end. Damaged packets are passed over.
  bool Decode(AVFrame& frame);
  void Rewind();

 private:
  static void FreeIo(AVIOContext** io);
  static int ReadMemory(void* self, std::uint8_t* to, int size);
  static std::int64_t SeekMemory(void* self, std::int64_t offset, int whence);

  void OpenFile(const std::string& path);
  void OpenCodec(AVMediaType type);

  std::shared_ptr<const base::Bytes> bytes_;
  std::int64_t offset_ = 0;
  Owned<AVIOContext, FreeIo> io_;
  Owned<AVFormatContext, avformat_close_input> file_;
  Owned<AVCodecContext, avcodec_free_context> codec_;
  Owned<AVPacket, av_packet_free> packet_{av_packet_alloc()};
  const AVStream* stream_ = nullptr;
};

}  // namespace OrvanEngine::movies
