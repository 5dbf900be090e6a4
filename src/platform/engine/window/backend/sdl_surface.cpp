/*
 * Opens SDL's video, a window and an OpenGL ES 3.0 context, then shows finished frames in that
 * window. Each of the three needs the one before it, and the members are declared in that order so
 * that they are destroyed in reverse. Window calls ApplySettings and Present for each frame it
 * runs, while ReportSize follows changes of size. A headless surface takes the same path through
 * SDL's offscreen driver, but skips display settings and the buffer swap.
 */
#include "platform/engine/window/backend/sdl_surface.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <dlfcn.h>
#include <link.h>

#include "base/error.h"
#include "platform/engine/render/graphics_device.h"
#include "platform/engine/render/render_settings.h"
#include "platform/engine/render/screen.h"

namespace OrvanEngine::sdl {
namespace {

constexpr const char* kOffscreenDriver = "offscreen";
constexpr int kUsualRefreshRate = 60;

[[noreturn]] void FailNoGl() {
  base::Fail("Cannot draw: this machine has no usable OpenGL ES 3.0 driver ({})", SDL_GetError());
}

/// SDL falls back on these when it finds no display, and the window would never be seen.
bool IsInvisible(std::string_view driver) {
  return driver == kOffscreenDriver || driver == "dummy";
}

/// GL drivers keep memory in their globals, and leak it each time that they are unloaded. We cannot
/// tell which libraries are the driver's, so all that are loaded now stay for good. It takes a
/// millisecond, so it is left for when the context goes, which a client's run never sees.
void KeepDriverLoaded() {
  std::vector<std::string> libraries;
  // The walk only collects names, and the libraries are opened once it is over. A callback result
  // other than 0 would end it early.
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
      },
      &libraries);
  for (const std::string& path : libraries) {
    // RTLD_NOLOAD finds only what is already loaded, and RTLD_NODELETE makes it stay after its
    // last handle is closed. The handle itself is not needed.
    dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
}

}  // namespace

Surface::Video::Video(bool headless) {
  // Hints come before SDL_Init, which reads them. The override priority also beats a driver named
  // in the environment.
  if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // Input does its own mirroring.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Otherwise SDL would turn an interrupt or terminate signal into SDL_QUIT.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) == 0 && (headless || !IsInvisible(SDL_GetCurrentVideoDriver()))) {
    return;
  }
  // Copied before SDL_Quit, which can clear it. SDL_Quit is called here because the destructor
  // does not run when a constructor throws.
  const std::string reason = SDL_GetError();
  SDL_Quit();
  if (headless) base::Fail("Cannot draw off screen: {}", reason);
  base::Fail("Cannot open a window: there is no display. Use --headless to run without one");
}

Surface::Surface(const WindowOptions& options)
    : headless_(options.headless), video_(options.headless) {
  const int width = options.width;
  const int height = options.height;
  if (width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide) {
    base::Fail("A window cannot have {} x {} pixels", width, height);
  }
  // The attributes must be set before the window is made, since SDL picks its pixel format by
  // them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The screen's own target has the depths.

  window_.reset(SDL_CreateWindow(
      options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) FailNoGl();
  context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) FailNoGl();
}

// The body runs before the members are destroyed, so the driver is pinned while the context still
// keeps it loaded.
Surface::~Surface() { KeepDriverLoaded(); }

void Surface::ReportSize() const {
  int width = 0;
  int height = 0;
  // Stays 0 when SDL cannot tell the density.
  float dpi = 0;
  SDL_GL_GetDrawableSize(window_.get(), &width, &height);
  SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.get()), &dpi, nullptr, nullptr);
  Screen::SetDisplay(width, height, dpi);
}

void Surface::ApplySettings() {
  if (headless_) return;
  const bool fullscreen = Screen::get_fullScreen();
  if (std::exchange(fullscreen_, fullscreen) != fullscreen) {
    SDL_SetWindowFullscreen(window_.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
  const int interval = QualitySettings::vSyncCount != 0 ? 1 : 0;
  // swap_interval_ starts at -1, which matches neither 0 nor 1, so the first call sets the
  // interval. A vSyncCount of 2 still waits for just one refresh.
  if (std::exchange(swap_interval_, interval) != interval) SDL_GL_SetSwapInterval(interval);

  const bool stay_on = Screen::get_sleepTimeout() == Screen::kNeverSleep;
  (stay_on ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

void Surface::Present(GraphicsDevice& device) const {
  if (headless_) return device.Flush();
  int width = 0;
  int height = 0;
  // Asked anew for each picture, since the window can change size at any time, and in pixels,
  // which size() does not promise.
  SDL_GL_GetDrawableSize(window_.get(), &width, &height);
  device.Show(Screen::target(), width, height);
  SDL_GL_SwapWindow(window_.get());
}

Vector2 Surface::size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return Vector2(width, height);
}

int Surface::refresh_rate() const {
  SDL_DisplayMode mode = {};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  // SDL gives 0 for an unknown rate, and a failed query leaves the zeroed mode. FramePacer divides
  // by the rate, so 0 must not get out.
  return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

}  // namespace OrvanEngine::sdl
