#pragma once

#include "battle/input/input_control.h"

namespace client {

/// Turns W, A, S and D into a move in every frame, and their release into one stop. A wins over D
/// and S over W; a diagonal is (±1, ±1).
class KeyboardInput final : public InputControl {
 public:
  /// The scripts call this once in each frame. It ends in a hand-over.
  void Update();

  /// Lets go of the script object.
  void Destroy() { Attach({}); }

 private:
  bool was_moving_ = false;
};

}  // namespace client
