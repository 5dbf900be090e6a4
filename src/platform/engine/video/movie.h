#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/render/texture_2d.h"
#include "platform/engine/video/movie_source.h"

namespace OrvanEngine {

class MovieDecoder;
class Voice;

/// One playing of a movie: its sound goes to the output and its pictures into a texture, both by
/// the Clock. Its time starts at the first Update. Destroying it cuts the sound off.
class Movie {
 public:
  /// Logs an error and gives null for a file that is missing or broken.
  static std::unique_ptr<Movie> Open(const MovieSource& source);

  explicit Movie(std::unique_ptr<MovieDecoder> decoder);
  ~Movie();

  /// Brings the texture up to date. Call it every frame, and whenever `paused` changes.
  void Update(bool paused);

  Ref<Texture2D> texture() const { return texture_; }
  /// Of the picture in the texture, from 0; -1 before the first.
  std::int64_t frame() const { return frame_; }
  /// From 0 to 1.
  float Progress() const;
  bool IsOver() const;

 private:
  void ShowDuePicture();

  std::unique_ptr<MovieDecoder> decoder_;
  std::unique_ptr<Voice> voice_;
  Ref<Texture2D> texture_;
  std::int64_t frame_ = -1;
  double position_ = 0;
  double updated_at_ = 0;
  bool paused_ = true;
};

}  // namespace OrvanEngine
