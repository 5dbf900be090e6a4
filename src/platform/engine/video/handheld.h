#pragma once

#include <string>

#include "platform/engine/math/color.h"

namespace OrvanEngine {

enum class FullScreenMovieControlMode {
  Full,           ///< As Minimal, with a progress bar.
  Minimal,        ///< Buttons to pause and to skip; the back key skips too.
  CancelOnInput,  ///< A touch or a key ends it.
  Hidden,         ///< It cannot be skipped.
};

enum class FullScreenMovieScalingMode {
  None,
  AspectFit,   ///< All of it shows.
  AspectFill,  ///< It covers the screen, and is cropped.
  Fill,        ///< It is stretched.
};

/// What a phone does for the game.
class SK_STATIC Handheld {
 public:
  /// Plays an H.264 MP4 movie in place of the game, which is paused from the end of this frame
  /// until the movie ends. Several movies play in turn.
  ///
  /// A relative path starts in the package's "assets" folder. A movie that is missing or broken
  /// logs an error and gives false.
  static bool PlayFullScreenMovie(const std::string& path, Color background,
                                  FullScreenMovieControlMode controls,
                                  FullScreenMovieScalingMode scaling);
  static bool PlayFullScreenMovie(const std::string& path, Color background,
                                  FullScreenMovieControlMode controls) {
    return PlayFullScreenMovie(path, background, controls, FullScreenMovieScalingMode::AspectFit);
  }
  static bool PlayFullScreenMovie(const std::string& path) {
    return PlayFullScreenMovie(path, Color::get_black(), FullScreenMovieControlMode::Full);
  }
};

}  // namespace OrvanEngine
