/*
 * Feeds a scene's video player from a path, a clip or a packed resource, and watches its frame
 * number on each update. The first visible picture starts the foreground tween; after that, a
 * frame number that stops changing for too long makes Update call Play again.
 */
#include "ui/movies/qv_movie_player.h"

#include "platform/engine/scene/time.h"
#include "resources/movies/movie_cache.h"
#include "ui/tweens/color_tweens.h"

using namespace OrvanEngine;

namespace client {
namespace {

/// From this frame on the movie is surely on the screen.
constexpr std::int64_t kFirstShownFrame = 2;

}  // namespace

void QVMoviePlayer::PlayMovie(const std::string& moviePath, VideoRenderMode mode) {
  MyVideoPlayer->renderMode = mode;
  MyVideoPlayer->set_url(moviePath);
  MyVideoPlayer->Play();
}

void QVMoviePlayer::PlayMovieClip(Ref<VideoClip> clip) {
  MyVideoPlayer->renderMode = VideoRenderMode::CameraFarPlane;
  MyVideoPlayer->set_clip(std::move(clip));
  MyVideoPlayer->Play();
}

void QVMoviePlayer::PlayMovieFromRes(const std::string& resName) {
  const Ref<Object> asset = LoadMovieResource(resName, "PlayMovieFromRes");
  if (const Ref<VideoClip> clip = Cast<VideoClip>(asset)) {
    PlayMovieClip(clip);
  } else if (Cast<TextAsset>(asset)) {
    // The file may be ready only after this component is gone, so the callback holds a handle and
    // checks it.
    SaveResToFsAsync(resName, [self = Handle(this)](const std::string& path) {
      if (self) self->PlayMovie(path, VideoRenderMode::CameraFarPlane);
    });
  }
}

void QVMoviePlayer::Update() {
  if (!MyVideoPlayer) return;
  const std::int64_t frame = MyVideoPlayer->get_frame();
  // The exchange also stores the new frame, so it must come before the early return below. A
  // paused movie counts as standing still too.
  const bool stands_still = frame == std::exchange(lastFrame, frame);
  if (isFirstSet) {
    if (frame < kFirstShownFrame) return;
    isFirstSet = false;
    if (ForeSceneObj) ForeSceneObj->Play(true);
  }

  sameFrameTime = stands_still ? sameFrameTime + Time::get_deltaTime() : 0;
  // With a limit of 1 and updates 0.4 seconds apart, the third still one reaches 1.2 and triggers
  // Play. The reset then grants another full limit.
  if (sameFrameTime > MaxSameTime) {
    MyVideoPlayer->Play();
    sameFrameTime = 0;
  }
}

}  // namespace client
