#pragma once

#include <string>

#include "platform/engine/scene/script_component.h"
#include "platform/engine/video/handheld.h"

namespace client {

/// Among the package's assets.
inline constexpr char kOpeningMovie[] = "Movie/begin.mp4";

/// Plays a movie of the package as the game plays all of them: on black, cropped to fill the
/// screen.
inline void PlayFullScreen(const std::string& path,
                           OrvanEngine::FullScreenMovieControlMode controls) {
  OrvanEngine::Handheld::PlayFullScreenMovie(path, OrvanEngine::Color::get_black(), controls,
                                             OrvanEngine::FullScreenMovieScalingMode::AspectFill);
}

/// Plays the opening movie when its scene starts. The movie cannot be skipped, and the scene stays.
class StartMovie final : public OrvanEngine::ScriptComponent {
 private:
  void Start() override {
    PlayFullScreen(kOpeningMovie, OrvanEngine::FullScreenMovieControlMode::Hidden);
  }
};

}  // namespace client
