#pragma once

#include <string>

#include "base/host_object.h"

namespace client {

/// One frame of the interface's texture player.
class SK_AUTHORED TextureInfo : public HostObject {
 public:
  std::string texPath;  ///< The resource path of its texture.
  float beginTime = 0;  ///< Seconds from the start of the animation.
};

}  // namespace client
