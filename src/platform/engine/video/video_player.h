#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/render/camera.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/video/movie.h"
#include "platform/engine/video/video_clip.h"

namespace OrvanEngine {

enum class VideoSource { VideoClip, Url };

enum class VideoRenderMode {
  CameraFarPlane,    ///< Behind all that the camera draws, filling its view.
  CameraNearPlane,   ///< In front of it.
  RenderTexture,     ///< Stretched over the target texture.
  MaterialOverride,  ///< As a texture of the renderer's own material.
  APIOnly,           ///< Only in `texture`.
};

/// Plays an H.264 MP4 movie with its sound inside the scene, on real time.
///
/// Only a running player plays, and it stops when it ceases to run or is given another movie. One
/// that is missing or broken logs an error and does not play.
class VideoPlayer final : public Behaviour {
 public:
  bool playOnAwake = true;  ///< Whether it plays its movie, if any, whenever it begins to run.
  bool isLooping = false;

  VideoRenderMode renderMode = VideoRenderMode::CameraFarPlane;
  Handle<Camera> targetCamera;  ///< Else that of its object, or else the main one.
  Ref<RenderTexture> targetTexture;
  Handle<Renderer> targetMaterialRenderer;  ///< Else that of its object.
  std::string targetMaterialProperty = "_MainTex";

  /// Which of the next two is played. Setting either of them chooses it.
  VideoSource get_source() const { return source_; }
  void set_source(VideoSource source);
  Ref<VideoClip> get_clip() const { return clip_; }
  void set_clip(Ref<VideoClip> clip);
  /// A file's path, or a "file://" or "jar:file://" URL.
  const std::string& get_url() const { return url_; }
  void set_url(const std::string& url);

  bool get_isPlaying() const { return movie_ && !paused_; }
  /// The picture that is shown, and its index from 0; none and -1 while there is none. The last
  /// picture of a movie stays until the player is stopped or plays again.
  Ref<Texture> get_texture() const { return picture_; }
  std::int64_t get_frame() const { return frame_; }

  /// Resumes a paused movie, leaves a playing one alone, and otherwise starts from the beginning.
  void Play();
  void Pause();
  void Stop();

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnApplicationPause(bool paused) override;

 private:
  void LateUpdate() override;
  void Open();
  void Advance();
  void Show();
  void LeaveCamera();
  Handle<Camera> FindCamera() const;

  SK_AUTHORED VideoSource source_ = VideoSource::VideoClip;
  SK_AUTHORED Ref<VideoClip> clip_;
  SK_AUTHORED std::string url_;

  std::unique_ptr<Movie> movie_;  // None once it is over.
  Ref<Texture> picture_;
  std::int64_t frame_ = -1;
  Handle<Camera> showing_on_;
  bool paused_ = false;
};

}  // namespace OrvanEngine
