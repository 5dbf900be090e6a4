#pragma once

#include "platform/engine/render/texture_2d.h"

namespace OrvanEngine {

/// The controls of a full-screen movie, along the bottom of the screen: pause in the left corner,
/// skip in the right one, and the progress between them.
class MovieControls {
 public:
  MovieControls();

  /// Acts on this frame's input. False when the movie is to be skipped.
  bool HandleInput();
  bool is_paused() const { return paused_; }

  void DrawButtons() const;
  /// `progress` is from 0 to 1.
  void DrawProgress(float progress) const;

 private:
  Ref<Texture2D> pause_icon_;
  Ref<Texture2D> play_icon_;
  Ref<Texture2D> skip_icon_;
  Ref<Texture2D> bar_;
  Ref<Texture2D> shade_;
  bool paused_ = false;
};

}  // namespace OrvanEngine
