#pragma once

#include "base/types/annotations.h"

namespace OrvanEngine {

class RenderTexture;

enum class ScreenOrientation {
  Portrait = 1,
  PortraitUpsideDown,
  LandscapeLeft,
  LandscapeRight,
  AutoRotation,
};

/// The picture that the cameras draw and the window shows. 1280 x 720 until a window says more.
class SK_STATIC Screen {
 public:
  static int get_width();
  static int get_height();

  /// Dots per inch, or 0 when that is not known.
  static float get_dpi();

  /// kNeverSleep keeps the display on; anything else leaves that to the system.
  static int get_sleepTimeout();
  static void set_sleepTimeout(int timeout);

  /// Draws at this size from now on, stretched over the window.
  static void SetResolution(int width, int height, bool fullscreen);
  static bool get_fullScreen();

  /// What was asked for; while that is AutoRotation, what the screen's shape says. A window on a
  /// desktop does not turn.
  static ScreenOrientation get_orientation();
  static void set_orientation(ScreenOrientation orientation);

  /// The orientations that AutoRotation may choose from.
  static inline bool autorotateToPortrait = true;
  static inline bool autorotateToPortraitUpsideDown = true;
  static inline bool autorotateToLandscapeLeft = true;
  static inline bool autorotateToLandscapeRight = true;

  SK_HOST_SECTION;

  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;

  /// For the window, and for tests that have none. The size is the window's unless a script chose.
  static void SetDisplay(int width, int height, float dpi = 0);

  /// Back to how the program started.
  static void Reset();

  static RenderTexture& target();
};

}  // namespace OrvanEngine
