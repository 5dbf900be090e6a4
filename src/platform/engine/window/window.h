#pragma once

#include <memory>
#include <string>

#include "platform/engine/window/frame_pacer.h"

namespace OrvanEngine {

class GraphicsDevice;

namespace sdl {
class Events;
class Surface;
}  // namespace sdl

struct WindowOptions {
  std::string title;
  int width = 1280;
  int height = 720;
  bool headless = false;  ///< Draws the same frames, off screen; needs no display.
};

/// Where the game is shown and its input comes from. There is at most one, and while it exists
/// every FrameLoop::Step draws.
///
///   Window window(options);
///   while (!Application::is_quitting()) {
///     window.RunFrame();
///     window.WaitForNextFrame();
///   }
///
/// The left mouse button is a finger, since the game is made for touch screens.
class Window {
 public:
  /// Throws an Error, fit to show to the user, when there is no display or no OpenGL ES 3.0.
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Takes the system's events, steps the frame loop and shows the picture. Closing the window asks
  /// the application to quit. While it is minimised the game is paused, and no frame runs
  /// unless Application.runInBackground says so.
  void RunFrame();

  /// Sleeps until the next frame is due, by Application.targetFrameRate or else by the display's
  /// refresh rate. Every frame keeps to it, the first ones and those that load a scene too. Before
  /// it sleeps, the device prepares the programs that earlier runs drew, while that fits.
  void WaitForNextFrame();

  /// Writes the last frame as a PNG. Throws Error on failure.
  void SaveScreenshot(const std::string& path) const;

 private:
  /// One preparation after another, while the device expects one to end before the frame is due.
  void PrepareUntil(FramePacer::Clock::time_point due);

  std::unique_ptr<sdl::Surface> surface_;
  std::unique_ptr<GraphicsDevice> device_;
  std::unique_ptr<sdl::Events> events_;
  FramePacer pacer_;
  bool preparing_ = true;  // Until the device has nothing left to prepare.
};

}  // namespace OrvanEngine
