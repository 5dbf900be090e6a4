#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/video/video_player.h"
#include "resources/movies/start_movie.h"

namespace client {

class TweenColorAlpha;

/// Plays movies for the scripts: those of the package over the whole screen, and any other through
/// a video player of the scene, which it nudges whenever the picture stands still.
class QVMoviePlayer final : public OrvanEngine::ScriptComponent {
 public:
  Handle<OrvanEngine::VideoPlayer> MyVideoPlayer;
  Handle<TweenColorAlpha> ForeSceneObj;  ///< Played forward once, when the first movie shows.
  float MaxSameTime = 1;  ///< Seconds of one picture, after which the player is nudged.

  void PlayMovieKZ(const std::string& moviePath) { PlayFullScreen(moviePath, Controls::Full); }
  void PlayMovieHiddenKZ(const std::string& moviePath) {
    PlayFullScreen(moviePath, Controls::Hidden);
  }
  void PlayMovieCancelKZ(const std::string& moviePath) {
    PlayFullScreen(moviePath, Controls::CancelOnInput);
  }
  void PlayMovieMinimalKZ(const std::string& moviePath) {
    PlayFullScreen(moviePath, Controls::Minimal);
  }

  void PlayMovie(const std::string& moviePath, OrvanEngine::VideoRenderMode mode);

  /// Plays behind all that the camera draws.
  void PlayMovieClip(Ref<OrvanEngine::VideoClip> clip);

  SK_HOST_SECTION;

  /// The same for a clip of the pack, or for the raw bytes of a movie, once they are in a file.
  void PlayMovieFromRes(const std::string& resName);

 private:
  using Controls = OrvanEngine::FullScreenMovieControlMode;

  void Update() override;

  std::int64_t lastFrame = 0;
  bool isFirstSet = true;  // No picture has shown yet.
  float sameFrameTime = 0;
};

}  // namespace client
