#pragma once

#include <functional>

#include "base/event.h"

namespace OrvanEngine {

/// The order of a frame:
///
///   on_begin, posted work, scene loads, fixed steps, Update, routines, clip poses, LateUpdate,
///   on_draw, routines that wait for the frame's end, deferred destruction, on_end.
///
/// Whoever owns the window calls Step and paces it.
class FrameLoop {
 public:
  /// Where the engine's other layers hook in: input, then drawing, then sound and presentation.
  static Event<>& on_begin();
  static Event<>& on_draw();
  static Event<>& on_end();

  /// Runs one frame, at the time that the Clock shows. It must not be called from inside a frame.
  static void Step();

  /// Runs the work on the main thread at the start of the next frame, in the order of posting.
  /// Any thread may call this.
  static void Post(std::function<void()> work);

  /// Tell the behaviours of a change. A pause saves the preferences, as the process may be killed.
  static void SetPaused(bool paused);
  static void SetFocused(bool focused);

  /// Tells the behaviours of the quit, destroys every game object and saves the preferences.
  /// Afterwards the loop is as it was before its first frame, hooks apart.
  static void Shutdown();
};

}  // namespace OrvanEngine
