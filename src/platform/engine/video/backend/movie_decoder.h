#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/engine/audio/sample_stream.h"
#include "platform/engine/video/movie_source.h"

namespace OrvanEngine {

/// A movie's pictures, one after the other. Times are seconds from the first picture.
///
/// It is implemented in the module "skirmish-movies.so", which calls nothing of the program's.
class MovieDecoder {
 public:
  /// Loads the module if need be, from the program's folder or the one above.
  /// Throws a std::runtime_error when that fails, or the source is no movie.
  static std::unique_ptr<MovieDecoder> Open(const MovieSource& source);

  virtual ~MovieDecoder() = default;

  virtual int width() const = 0;
  virtual int height() const = 0;
  /// What the file says; a damaged one ends earlier.
  virtual double duration() const = 0;

  /// Whether another picture follows the current one. At first one does.
  virtual bool has_next() const = 0;
  /// When that one is due, or else when the movie ends.
  virtual double next_time() const = 0;
  /// Makes it the current one.
  virtual void Advance() = 0;

  /// Writes the current picture as RGBA, the bottom row first.
  virtual void CopyPicture(std::span<std::uint8_t> pixels) = 0;

  /// Null for a movie without sound.
  virtual std::unique_ptr<SampleStream> OpenSound() const = 0;
};

}  // namespace OrvanEngine

/// The module's one entry. The caller owns the result.
extern "C" [[gnu::visibility("default")]] OrvanEngine::MovieDecoder* SkirmishOpenMovie(
    const OrvanEngine::MovieSource& source);
