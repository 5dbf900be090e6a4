/*
 * Plays a Movie inside the scene and shows its picture in the way that renderMode asks. LateUpdate
 * does the work of a frame: it takes the picture off the last camera, moves the movie on and shows
 * the result afresh. When a movie ends, movie_ goes but picture_ stays, so the last picture keeps
 * being shown.
 */
#include "platform/engine/video/video_player.h"

#include "platform/engine/render/graphics.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/game_object.h"

namespace OrvanEngine {

void VideoPlayer::set_source(VideoSource source) {
  // The exchange stores the new value and gives the old one, so setting the same source again
  // interrupts nothing.
  if (std::exchange(source_, source) != source) Stop();
}

void VideoPlayer::set_clip(Ref<VideoClip> clip) {
  if (std::exchange(clip_, clip) != clip) Stop();
  set_source(VideoSource::VideoClip);
}

void VideoPlayer::set_url(const std::string& url) {
  if (std::exchange(url_, url) != url) Stop();
  set_source(VideoSource::Url);
}

void VideoPlayer::Play() {
  paused_ = false;
  // A paused movie still exists, so it is not opened again and goes on at the next LateUpdate.
  if (!movie_ && get_isActiveAndEnabled()) Open();
}

void VideoPlayer::Pause() {
  paused_ = true;
  // Tells the movie at once, so that its sound does not run on until LateUpdate.
  if (movie_) movie_->Update(true);
}

void VideoPlayer::Stop() {
  // Must come before picture_ is cleared, because that is how the player knows its own picture on
  // the camera.
  LeaveCamera();
  movie_.reset();
  picture_ = nullptr;
  frame_ = -1;
}

void VideoPlayer::OnEnable() {
  if (playOnAwake) Play();
}

void VideoPlayer::OnApplicationPause(bool paused) {
  // A player that was paused by Pause stays so when the application resumes.
  if (movie_) movie_->Update(paused || paused_);
}

void VideoPlayer::Open() {
  if (source_ == VideoSource::Url && !url_.empty()) {
    movie_ = Movie::Open({Application::LocalPath(url_).value_or(url_)});
  } else if (source_ == VideoSource::VideoClip && clip_) {
    movie_ = Movie::Open(clip_->source());
  }
}

void VideoPlayer::LateUpdate() {
  LeaveCamera();  // The mode or the camera may have changed.
  if (movie_) Advance();
  if (picture_) Show();
}

void VideoPlayer::Advance() {
  movie_->Update(paused_);
  // Taken before the movie may be dropped below, so that its last picture outlives it.
  picture_ = movie_->texture();
  frame_ = movie_->frame();
  if (!movie_->IsOver()) return;
  movie_.reset();
  // The old picture stays up until the next LateUpdate reaches the new movie. If that fails to
  // open, the loop ends here.
  if (isLooping) Open();
}

void VideoPlayer::Show() {
  if (renderMode == VideoRenderMode::RenderTexture) {
    if (targetTexture) Graphics::Blit(*picture_, targetTexture);
  } else if (renderMode == VideoRenderMode::MaterialOverride) {
    const Handle<Renderer> renderer =
        targetMaterialRenderer ? targetMaterialRenderer : GetComponent<Renderer>();
    const Ref<Material> material = renderer ? renderer->get_material() : nullptr;
    if (material) material->SetTexture(targetMaterialProperty, picture_);
  } else if (renderMode != VideoRenderMode::APIOnly && (showing_on_ = FindCamera())) {
    (renderMode == VideoRenderMode::CameraNearPlane ? showing_on_->curtain
                                                    : showing_on_->backdrop) = picture_;
  }
}

void VideoPlayer::LeaveCamera() {
  const Handle<Camera> camera = std::exchange(showing_on_, nullptr);
  if (!camera) return;
  // A picture that something else has put there since is left alone.
  if (camera->backdrop == picture_) camera->backdrop = nullptr;
  if (camera->curtain == picture_) camera->curtain = nullptr;
}

Handle<Camera> VideoPlayer::FindCamera() const {
  if (targetCamera) return targetCamera;
  const Handle<Camera> own = GetComponent<Camera>();
  return own ? own : Camera::get_main();
}

}  // namespace OrvanEngine
