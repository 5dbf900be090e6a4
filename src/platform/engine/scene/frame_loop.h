#pragma once

#include <functional>
#include <memory>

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
  /// Something that takes the game's place for a while, such as a movie.
  class Interlude {
   public:
    virtual ~Interlude() = default;

    /// Runs and draws one frame. False once it is over.
    virtual bool Step() = 0;
    /// The application is paused until the next Step.
    virtual void Suspend() = 0;
  };

  /// Where the engine's other layers hook in: input, then drawing, then sound and presentation.
  static Event<>& on_begin();
  static Event<>& on_draw();
  static Event<>& on_end();

  /// Runs one frame, at the time that the Clock shows. It must not be called from inside a frame.
  static void Step();

  /// Runs the work on the main thread at the start of the next frame, in the order of posting.
  /// Any thread may call this.
  static void Post(std::function<void()> work);

  /// From the next frame on, a frame is only on_begin and the interlude's step, and the game is
  /// paused. Interludes run in turn.
  static void Interrupt(std::unique_ptr<Interlude> interlude);

  /// Tell the behaviours of a change. A pause saves the preferences, as the process may be killed.
  static void SetPaused(bool paused);
  static void SetFocused(bool focused);

  /// Tells the behaviours of the quit, destroys every game object and saves the preferences.
  /// Afterwards the loop is as it was before its first frame, hooks apart.
  static void Shutdown();
};

}  // namespace OrvanEngine
