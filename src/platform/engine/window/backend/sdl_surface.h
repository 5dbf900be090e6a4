#pragma once

#include <memory>

#include <SDL.h>

#include "platform/engine/math/vector2.h"
#include "platform/engine/window/window.h"

namespace OrvanEngine::sdl {

/// SDL's window, and a GL context that is current for as long as it lives.
class Surface {
 public:
  explicit Surface(const WindowOptions& options);
  ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  /// Tells Screen the size in pixels.
  void ReportSize() const;

  /// Follows what the game has asked of the display.
  void ApplySettings();
  void Present(GraphicsDevice& device) const;

  /// In SDL's units, which need not be pixels.
  Vector2 size() const;
  int refresh_rate() const;

 private:
  /// Keeps SDL's video running.
  struct Video {
    explicit Video(bool headless);
    ~Video() { SDL_Quit(); }
  };

  bool headless_;
  Video video_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_ = {nullptr, &SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_ = {nullptr,
                                                                     &SDL_GL_DeleteContext};
  bool fullscreen_ = false;
  int swap_interval_ = -1;
};

}  // namespace OrvanEngine::sdl
