/*
 * Holds the state of the one display, whose size is that of its render target. The window reports
 * its size through SetDisplay, but once SetResolution has been called, those reports no longer
 * change the size until Reset.
 */
#include "platform/engine/render/screen.h"

#include <algorithm>

#include "base/immortal.h"
#include "platform/engine/render/render_texture.h"

namespace OrvanEngine {
namespace {

constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 720;
constexpr int kDepthBits = 24;

struct Display {
  Ref<RenderTexture> target = MakeRef<RenderTexture>(kDefaultWidth, kDefaultHeight, kDepthBits);
  float dpi = 0;
  int sleep_timeout = Screen::kSystemSetting;
  bool has_own_resolution = false;
  bool fullscreen = false;
  ScreenOrientation orientation = ScreenOrientation::AutoRotation;
};

Display& TheDisplay() { return base::Immortal<Display>(); }

}  // namespace

int Screen::get_width() { return target().get_width(); }
int Screen::get_height() { return target().get_height(); }
float Screen::get_dpi() { return TheDisplay().dpi; }
int Screen::get_sleepTimeout() { return TheDisplay().sleep_timeout; }
void Screen::set_sleepTimeout(int timeout) { TheDisplay().sleep_timeout = timeout; }
bool Screen::get_fullScreen() { return TheDisplay().fullscreen; }
RenderTexture& Screen::target() { return *TheDisplay().target; }

ScreenOrientation Screen::get_orientation() {
  if (TheDisplay().orientation != ScreenOrientation::AutoRotation) return TheDisplay().orientation;
  // A square target counts as landscape, since the height must be greater.
  return get_height() > get_width() ? ScreenOrientation::Portrait
                                    : ScreenOrientation::LandscapeLeft;
}

void Screen::set_orientation(ScreenOrientation orientation) {
  TheDisplay().orientation = orientation;
}

void Screen::SetResolution(int width, int height, bool fullscreen) {
  target().Resize(width, height);
  TheDisplay().has_own_resolution = true;
  TheDisplay().fullscreen = fullscreen;
}

void Screen::SetDisplay(int width, int height, float dpi) {
  TheDisplay().dpi = dpi;
  // The density is taken even when the size is not.
  if (TheDisplay().has_own_resolution) return;
  // A window of 0 x 0 still gets a target of 1 x 1.
  target().Resize(std::clamp(width, 1, kMaxImageSide), std::clamp(height, 1, kMaxImageSide));
}

// Makes a new target and lets go of the old one, so a reference from target() must not be kept
// across this call.
void Screen::Reset() { TheDisplay() = {}; }

}  // namespace OrvanEngine
