#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "platform/engine/input/input_event.h"
#include "platform/engine/math/vector3.h"

namespace OrvanEngine {

/// One finger in this frame. It is listed from the frame it began to the frame it ended.
struct SK_VALUE Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position;
  Vector2 deltaPosition;  ///< Since the last frame.
  float pressure = 1;
};

/// How the device is turned. The attitude changes only while it is enabled.
class Gyroscope : public HostObject {
 public:
  bool get_enabled() const;
  void set_enabled(bool enabled);
  Quaternion get_attitude() const;
};

/// Whether the window takes text, and lets the input method compose it. It always does while a
/// TouchScreenKeyboard is open, and otherwise only when this is On.
enum class IMECompositionMode { Auto, On, Off };

/// The state of the input devices, which holds still for a whole frame. Positions are in pixels of
/// the screen, from the bottom left. The first finger also works the mouse and its left button.
class SK_STATIC Input {
 public:
  /// Held; went down in this frame; went up in this frame.
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool get_anyKey();
  static bool get_anyKeyDown();

  /// 0 is the left button, 1 the right, 2 the middle.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 get_mousePosition();

  /// "Horizontal" and "Vertical" (arrows and W, A, S, D: -1, 0 or 1); "Mouse X" and "Mouse Y" (0.1
  /// to a pixel); "Mouse ScrollWheel" (0.1 to a notch). Any other is 0.
  static float GetAxis(std::string_view name);

  /// In the order in which they began.
  static const std::vector<Touch>& get_touches();
  static int get_touchCount();
  static Touch GetTouch(int index);
  /// While it is off, a finger that begins beside another is ignored.
  static bool get_multiTouchEnabled();
  static void set_multiTouchEnabled(bool enabled);

  /// What was typed in this frame, with "\b" for Backspace and "\n" for Return.
  static const std::string& get_inputString();
  static const std::string& get_compositionString();
  static IMECompositionMode get_imeCompositionMode();
  static void set_imeCompositionMode(IMECompositionMode mode);
  /// Where the input method puts its candidates.
  static Vector2 get_compositionCursorPos();
  static void set_compositionCursorPos(Vector2 position);

  /// A touch carries whatever pressure its device reports, but nothing says that it measures any.
  static bool get_touchPressureSupported() { return false; }

  static Ref<Gyroscope> get_gyro();

  SK_HOST_SECTION;

  /// The one way in, for the window and for tests alike. Any thread may call it.
  ///
  /// Events take effect in order at the start of a frame. Those that would hide an edge, such as
  /// the end of a touch that has only just begun, wait for the frame after.
  static void Post(InputEvent event);

  /// Back to how the program started.
  static void Reset();
};

}  // namespace OrvanEngine
