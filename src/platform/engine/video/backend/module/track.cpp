/*
 * Opens one stream of an MP4 file, from disk or from memory, and hands out its decoded frames. The
 * constructor opens the file before the codec, because choosing a stream needs the file's list of
 * them. Decode then feeds packets to the codec until a frame comes out, and Rewind takes both back
 * to the start. For a file in memory the library calls back into ReadMemory and SeekMemory, which
 * share offset_.
 */
#include "platform/engine/video/backend/module/track.h"

#include <algorithm>
#include <stdexcept>

namespace OrvanEngine::movies {
namespace {

constexpr int kIoBufferSize = 32 * 1024;
constexpr int kPictureThreads = 4;

int Check(int status) {
  if (status >= 0) return status;
  char text[AV_ERROR_MAX_STRING_SIZE];
  throw std::runtime_error(av_make_error_string(text, sizeof text, status));
}

}  // namespace

Track::Track(const MovieSource& source, AVMediaType type) : bytes_(source.bytes) {
  OpenFile(source.path);
  OpenCodec(type);
}

// The protocol and the format are both fixed, so no name or content can lead anywhere else.
void Track::OpenFile(const std::string& path) {
  AVFormatContext* file = avformat_alloc_context();
  if (bytes_) {
    io_.reset(avio_alloc_context(static_cast<std::uint8_t*>(av_malloc(kIoBufferSize)),
                                 kIoBufferSize, 0, this, ReadMemory, nullptr, SeekMemory));
    file->pb = io_.get();
  }
  // The library frees the context itself when opening fails, so file_ takes it over only after
  // success. With io_ in place the path is not opened.
  Check(avformat_open_input(&file, ("file:" + path).c_str(), av_find_input_format("mp4"), nullptr));
  file_.reset(file);
}

void Track::OpenCodec(AVMediaType type) {
  const std::span streams(file_->streams, file_->nb_streams);
  for (AVStream* const stream : streams) {
    const bool is_cover_art = stream->disposition & AV_DISPOSITION_ATTACHED_PIC;
    if (!stream_ && stream->codecpar->codec_type == type && !is_cover_art) stream_ = stream;
    // Must follow the choice above, or the chosen stream would be discarded too. Streams ahead of
    // it go while stream_ is still null.
    if (stream != stream_) stream->discard = AVDISCARD_ALL;
  }
  if (!stream_) Check(AVERROR_STREAM_NOT_FOUND);
  const AVCodec* const decoder = avcodec_find_decoder(stream_->codecpar->codec_id);
  if (!decoder) Check(AVERROR_DECODER_NOT_FOUND);

  codec_.reset(avcodec_alloc_context3(decoder));
  Check(avcodec_parameters_to_context(codec_.get(), stream_->codecpar));
  codec_->pkt_timebase = stream_->time_base;
  if (type == AVMEDIA_TYPE_VIDEO) codec_->thread_count = kPictureThreads;
  Check(avcodec_open2(codec_.get(), decoder, nullptr));
}

bool Track::FileHas(AVMediaType type) const {
  return std::ranges::any_of(
      std::span(file_->streams, file_->nb_streams),
      [&](const AVStream* each) { return each->codecpar->codec_type == type; });
}

bool Track::Decode(AVFrame& frame) {
  for (bool drained = false;;) {
    const int status = avcodec_receive_frame(codec_.get(), &frame);
    if (status == 0) return true;
    // Short of the end, a failure just leads on to the next packet. Once drained there is none
    // left, so it ends the loop.
    if (status == AVERROR_EOF || drained) return false;

    drained = av_read_frame(file_.get(), packet_.get()) < 0;
    if (drained) {
      avcodec_send_packet(codec_.get(), nullptr);  // Lets out the frames that it holds back.
    } else if (packet_->stream_index == stream_->index) {
      avcodec_send_packet(codec_.get(), packet_.get());
    }
    av_packet_unref(packet_.get());
  }
}

void Track::Rewind() {
  av_seek_frame(file_.get(), stream_->index, 0, AVSEEK_FLAG_BACKWARD);
  // After its end the codec takes no more packets until it is flushed.
  avcodec_flush_buffers(codec_.get());
}

void Track::FreeIo(AVIOContext** io) {
  // The library may have replaced the buffer, and freeing the context does not free it.
  av_freep(&(*io)->buffer);
  avio_context_free(io);
}

int Track::ReadMemory(void* self, std::uint8_t* to, int size) {
  Track& track = *static_cast<Track*>(self);
  const std::int64_t count =
      std::min<std::int64_t>(size, std::ssize(*track.bytes_) - track.offset_);
  // With 100 bytes and offset_ at 90, a request for 32 gives 10, and the next one gives the end.
  if (count <= 0) return AVERROR_EOF;
  std::copy_n(track.bytes_->begin() + track.offset_, count, to);
  track.offset_ += count;
  return static_cast<int>(count);
}

std::int64_t Track::SeekMemory(void* self, std::int64_t offset, int whence) {
  Track& track = *static_cast<Track*>(self);
  if (whence == AVSEEK_SIZE) return std::ssize(*track.bytes_);
  if (whence != SEEK_SET || offset < 0) return AVERROR(EINVAL);
  return track.offset_ = offset;
}

}  // namespace OrvanEngine::movies
