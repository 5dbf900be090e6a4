#pragma once

#include "base/host_object.h"

namespace client {

/// What a control that drags pages tells its target.
class DragXPostion : public HostObject {
 public:
  float x = 0;         ///< Where the target is sent.
  bool moved = false;  ///< True when a move starts, false when it is stopped.
};

}  // namespace client
