#pragma once

#include <memory>

#include "platform/engine/render/graphics_device.h"

namespace OrvanEngine::gl {

/// A device on the OpenGL ES 3.0 context that is current, which must outlive it.
std::unique_ptr<GraphicsDevice> MakeDevice();

}  // namespace OrvanEngine::gl
