/*
 * Decodes a movie through FFmpeg into RGBA pictures and, apart from them, into 16-bit stereo
 * sound. Pictures are decoded one ahead: the constructor puts the first in next_, and Advance
 * makes it current and decodes its successor, whose time is thus known before it is due.
 * CopyPicture converts the current picture, so an Advance must come before it. Sound has a track
 * of its own on the same source, so the two are read independently.
 */
#include <algorithm>
#include <stdexcept>
#include <vector>

extern "C" {
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "platform/engine/video/backend/module/track.h"
#include "platform/engine/video/backend/movie_decoder.h"

namespace OrvanEngine::movies {
namespace {

constexpr int kBytesPerPixel = 4;

/// A movie's sound, converted to one format whatever it has.
class Sound final : public SampleStream {
 public:
  explicit Sound(const MovieSource& source) : track_(source, AVMEDIA_TYPE_AUDIO) {}

  int channels() const override { return kChannels; }
  int rate() const override { return kRate; }

  // Counts single samples, not pairs. What a call does not take stays in unread_ for the next:
  // 1152 converted pairs are 2304 samples, and a request for 1000 leaves 1304. A result shorter
  // than asked means that decoding or converting gave no more.
  std::size_t Read(std::span<std::int16_t> samples) override {
    std::size_t done = 0;
    while (done < samples.size() && (!unread_.empty() || ConvertNext())) {
      const std::size_t count = std::min(unread_.size(), samples.size() - done);
      std::ranges::copy(unread_.first(count), samples.begin() + done);
      unread_ = unread_.subspan(count);
      done += count;
    }
    return done;
  }

  void Rewind() override {
    track_.Rewind();
    // These samples belong to the place before the rewind.
    unread_ = {};
  }

 private:
  static constexpr int kChannels = 2;
  static constexpr int kRate = 44100;

  bool ConvertNext() {
    if (!track_.Decode(*decoded_)) return false;
    // Releases the samples that unread_ pointed to, which is why Read calls this only once they
    // are used up. It also resets the frame's fields, so the format is set anew each time.
    av_frame_unref(converted_.get());
    av_channel_layout_default(&converted_->ch_layout, kChannels);
    converted_->sample_rate = kRate;
    converted_->format = AV_SAMPLE_FMT_S16;
    // Sets the converter up from the two frames on first use, and allocates the output's buffer.
    if (swr_convert_frame(converter_.get(), converted_.get(), decoded_.get()) < 0) return false;
    // Both channels lie interleaved in the first plane, while nb_samples counts for one channel.
    unread_ = {reinterpret_cast<const std::int16_t*>(converted_->data[0]),
               static_cast<std::size_t>(converted_->nb_samples) * kChannels};
    return true;
  }

  Track track_;
  Owned<SwrContext, swr_free> converter_{swr_alloc()};
  Frame decoded_{av_frame_alloc()};
  Frame converted_{av_frame_alloc()};
  std::span<const std::int16_t> unread_;  // Of `converted_`.
};

class Pictures final : public MovieDecoder {
 public:
  explicit Pictures(const MovieSource& source)
      : source_(source), track_(source, AVMEDIA_TYPE_VIDEO) {
    if (!track_.Decode(*next_)) throw std::runtime_error("It has no picture that decodes");
    // The first picture fixes the output size for the whole movie; later ones of another size are
    // scaled to it.
    width_ = next_->width;
    height_ = next_->height;
    // Times count from the first picture, so next_time_ starts at 0 whatever its stamp is.
    start_ = Seconds(next_->best_effort_timestamp);
  }
  ~Pictures() override { sws_freeContext(scaler_); }

  int width() const override { return width_; }
  int height() const override { return height_; }
  double duration() const override { return Seconds(track_.stream().duration); }
  bool has_next() const override { return has_next_; }
  double next_time() const override { return next_time_; }

  void Advance() override {
    std::swap(current_, next_);
    has_next_ = track_.Decode(*next_);
    if (has_next_) {
      const double due = Seconds(next_->best_effort_timestamp) - start_;
      // With pictures at 0, 0.04 and 0.08 seconds, the first call sets both the interval and
      // next_time_ to 0.04. A stamp that goes back gives an interval of 0, so next_time_ never
      // decreases. After the last picture the old interval is added once more, which gives the
      // time when that picture ends.
      interval_ = std::max(0.0, due - next_time_);
    }
    next_time_ += interval_;
  }

  void CopyPicture(std::span<std::uint8_t> pixels) override {
    if (!PrepareScaler()) return;
    // The scaler writes past the ends of rows, so it needs a picture with the library's padding.
    sws_scale(scaler_, current_->data, current_->linesize, 0, current_->height, rgba_->data,
              rgba_->linesize);
    const std::size_t row_size = static_cast<std::size_t>(width_) * kBytesPerPixel;
    // Writes the bottom row first: at a height of 720, row 0 comes from source row 719. Rows are
    // copied singly because the source's may be padded, and copying stops before a row that the
    // buffer cannot hold whole.
    for (int row = 0; row < height_ && (row + 1) * row_size <= pixels.size(); ++row) {
      std::copy_n(rgba_->data[0] + (height_ - 1 - row) * rgba_->linesize[0], row_size,
                  &pixels[row * row_size]);
    }
  }

  std::unique_ptr<SampleStream> OpenSound() const override {
    return track_.FileHas(AVMEDIA_TYPE_AUDIO) ? std::make_unique<Sound>(source_) : nullptr;
  }

 private:
  double Seconds(std::int64_t stamp) const {
    // Stamps count in units of the stream's time base: 3600 at 1/90000 is 0.04 seconds. An unknown
    // stamp or duration gives 0.
    return stamp == AV_NOPTS_VALUE ? 0 : stamp * av_q2d(track_.stream().time_base);
  }

  // A movie may change its size or its colours on the way.
  bool PrepareScaler() {
    // Allocated at the first use and then kept, as the output size does not change.
    if (!rgba_->data[0]) {
      rgba_->width = width_;
      rgba_->height = height_;
      rgba_->format = AV_PIX_FMT_RGBA;
      if (av_frame_get_buffer(rgba_.get(), 0) < 0) return false;
    }
    // Returns the same scaler while the parameters stay the same, and otherwise frees it and makes
    // another, so the result must replace the old pointer.
    scaler_ = sws_getCachedContext(scaler_, current_->width, current_->height,
                                   static_cast<AVPixelFormat>(current_->format), width_, height_,
                                   AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler_) return false;
    constexpr int kUnchanged = 1 << 16;  // Contrast and saturation are 16.16 factors.
    const int* const matrix = sws_getCoefficients(current_->colorspace);
    // Done for each picture, since the colour matrix or range can change without a new scaler. The
    // 1 asks for full-range output.
    sws_setColorspaceDetails(scaler_, matrix, current_->color_range == AVCOL_RANGE_JPEG, matrix, 1,
                             0, kUnchanged, kUnchanged);
    return true;
  }

  // Kept so that OpenSound can open the source again.
  MovieSource source_;
  Track track_;
  Frame current_{av_frame_alloc()};
  Frame next_{av_frame_alloc()};
  Frame rgba_{av_frame_alloc()};
  SwsContext* scaler_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  // True from the start, because the constructor either decodes a picture or throws.
  bool has_next_ = true;
  double start_ = 0;
  double next_time_ = 0;
  double interval_ = 0;  // Between the latest two pictures. The last one stays as long.
};

}  // namespace
}  // namespace OrvanEngine::movies

// The caller owns the decoder. Exceptions from the constructor pass through, such as the one for a
// movie without a picture that decodes.
OrvanEngine::MovieDecoder* SkirmishOpenMovie(const OrvanEngine::MovieSource& source) {
  av_log_set_level(AV_LOG_QUIET);  // Failures reach our own log.
  return new OrvanEngine::movies::Pictures(source);
}
