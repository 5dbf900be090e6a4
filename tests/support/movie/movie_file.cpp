/*
 * Encodes a short movie with FFmpeg into a temporary folder and returns the bytes of the file.
 * MovieFile opens the container, makes an Encoder for each track, and only then writes the header,
 * because each Encoder adds its stream to the file. The pictures follow, then the sound, then the
 * trailer. Paint and Hum derive a frame's content from its `pts`, so the same recipe describes the
 * same pictures and tone.
 */
#include "support/movie/movie_file.h"

#include <numbers>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include "base/error.h"
#include "base/file.h"
#include "support/temp_folder.h"

namespace test {
namespace {

using OrvanEngine::Color;

// Both sizes are multiples of 16, the H.264 macroblock, so nothing has to be cropped.
constexpr int kWidth = 96;
constexpr int kHeight = 48;
constexpr int kPictureRate = 10;
constexpr int kSoundRate = 48000;

// FFmpeg reports errors as negative numbers; zero and positive results pass.
void Check(int status) {
  if (status < 0) base::Fail("The test movie cannot be written: error {}", status);
}

/// One track of the file that is being written.
class Encoder {
 public:
  Encoder(AVFormatContext& file, AVCodecID id)
      : file_(file),
        stream_(avformat_new_stream(&file, nullptr)),
        codec_(avcodec_alloc_context3(avcodec_find_encoder(id))) {
    // MP4 keeps the codec's parameters in its header, not among the packets. Must be set before
    // the codec is opened.
    codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (id == AV_CODEC_ID_H264) {
      codec_->time_base = {1, kPictureRate};
      codec_->thread_count = 1;
      frame_->width = codec_->width = kWidth;
      frame_->height = codec_->height = kHeight;
      frame_->format = codec_->pix_fmt = AV_PIX_FMT_YUV420P;
      // A low quantiser keeps the decoded colours close to the painted ones.
      av_opt_set(codec_->priv_data, "qp", "4", 0);
    } else {
      codec_->time_base = {1, kSoundRate};
      codec_->sample_rate = kSoundRate;
      frame_->ch_layout = codec_->ch_layout = {
          .order = AV_CHANNEL_ORDER_NATIVE, .nb_channels = 1, .u = {.mask = AV_CH_LAYOUT_MONO}};
      frame_->format = codec_->sample_fmt = AV_SAMPLE_FMT_FLTP;
    }
    Check(avcodec_open2(codec_, nullptr, nullptr));
    Check(avcodec_parameters_from_context(stream_->codecpar, codec_));
    // Known only once the codec is open: 1024 samples for AAC, 0 for pictures, whose buffer is
    // sized by width and height instead.
    frame_->nb_samples = codec_->frame_size;
    Check(av_frame_get_buffer(frame_, 0));
  }

  ~Encoder() {
    av_packet_free(&packet_);
    av_frame_free(&frame_);
    avcodec_free_context(&codec_);
  }

  /// Encodes what `fill` writes into the frame, for each time below `end`.
  void Write(int end, void (*fill)(AVFrame&, float), float argument) {
    // Pictures step by 1, sound by a whole frame. With `end` 48000 and 1024 samples a frame, 47
    // frames are sent, and the last one runs on to 48128.
    for (frame_->pts = 0; frame_->pts < end; frame_->pts += std::max(frame_->nb_samples, 1)) {
      // The encoder may still hold the previous frame's buffer, which must not be painted over.
      Check(av_frame_make_writable(frame_));
      fill(*frame_, argument);
      Send(frame_);
    }
    // A null frame drains the packets held back. The encoder takes no more frames afterwards, so
    // Write can run only once for each Encoder.
    Send(nullptr);
  }

 private:
  void Send(const AVFrame* frame) {
    Check(avcodec_send_frame(codec_, frame));
    while (avcodec_receive_packet(codec_, packet_) == 0) {
      packet_->stream_index = stream_->index;
      // At least one tick, so that the last picture also lasts a while. This counts in the codec's
      // time base and so comes before the rescaling.
      packet_->duration = std::max<std::int64_t>(packet_->duration, 1);
      // The stream's time base is read here, not earlier, because the muxer may change it when the
      // header is written.
      av_packet_rescale_ts(packet_, codec_->time_base, stream_->time_base);
      // Takes over the packet's data and leaves the packet blank for the next round. It also sorts
      // packets by time across tracks, so one track can be written after the other.
      Check(av_interleaved_write_frame(&file_, packet_));
    }
  }

  // The file owns the stream, so the destructor leaves it alone.
  AVFormatContext& file_;
  AVStream* stream_;
  AVCodecContext* codec_;
  AVFrame* frame_ = av_frame_alloc();
  AVPacket* packet_ = av_packet_alloc();
};

void Paint(AVFrame& frame, float) {
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const float grey = x < kWidth / 8 ? 1 : 0;
      const Color c = y < kHeight / 2 ? MovieColor(frame.pts) : Color(grey, grey, grey, 1);
      // Limited-range BT.601, where the extra 0.5 rounds. Red gives 82, 90 and 240 in the three
      // planes; white gives a luma of 235.
      frame.data[0][y * frame.linesize[0] + x] = 16.5 + 65.5 * c.r + 128.5 * c.g + 25 * c.b;
      // Four pixels share one chroma sample and the last one written wins. The colour edges, at x
      // = 12 and y = 24, are even, so no sample straddles two colours.
      frame.data[1][y / 2 * frame.linesize[1] + x / 2] =
          128.5 - 37.8 * c.r - 74.2 * c.g + 112 * c.b;
      frame.data[2][y / 2 * frame.linesize[2] + x / 2] =
          128.5 + 112 * c.r - 93.8 * c.g - 18.2 * c.b;
    }
  }
}

// `pts` counts samples here, so the wave runs on smoothly from one frame to the next.
void Hum(AVFrame& frame, float frequency) {
  for (int i = 0; i < frame.nb_samples; ++i) {
    reinterpret_cast<float*>(frame.data[0])[i] =
        0.5 * std::sin(2 * std::numbers::pi * frequency * (frame.pts + i) / kSoundRate);
  }
}

}  // namespace

Color MovieColor(int picture) {
  return Color(picture % 3 == 0, picture % 3 == 1, picture % 3 == 2, 1);
}

std::string MovieFile(const MovieRecipe& recipe) {
  av_log_set_level(AV_LOG_ERROR);
  const TempFolder folder;
  const std::string path = folder / "movie.mp4";
  AVFormatContext* file = nullptr;
  Check(avformat_alloc_output_context2(&file, nullptr, "mp4", path.c_str()));
  Check(avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE));
  av_opt_set(file->priv_data, "movflags", "faststart", 0);  // So that half of it still plays.

  Encoder pictures(*file, AV_CODEC_ID_H264);
  std::optional<Encoder> sound;
  if (recipe.tone > 0) sound.emplace(*file, AV_CODEC_ID_AAC);
  Check(avformat_write_header(file, nullptr));
  pictures.Write(recipe.pictures, Paint, 0);
  // The end is in samples: 10 pictures make 48000, one second.
  if (sound) sound->Write(recipe.pictures * kSoundRate / kPictureRate, Hum, recipe.tone);
  Check(av_write_trailer(file));

  // Flushes what is still buffered, so it must come before the file is read.
  avio_closep(&file->pb);
  avformat_free_context(file);
  return base::ReadTextFile(path).value();
}

}  // namespace test
