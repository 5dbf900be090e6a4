#pragma once

#include "platform/engine/scene/script_component.h"

namespace client {

/// Shrinks a cell as it leaves the screen's horizontal middle line: to `Scale` at a world unit
/// or more from it, and linearly back to 1 on the line.
class SkinCellController : public OrvanEngine::ScriptComponent {
 public:
  float Scale = 1;
  SK_TRANSIENT float mTemp = 0;  ///< The world y last seen.

 protected:
  void Update() override;
};

}  // namespace client
