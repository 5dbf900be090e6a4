#pragma once

#include <optional>

#include "platform/engine/math/color.h"
#include "platform/engine/render/render_state.h"

namespace OrvanEngine {
class Material;
}

namespace OrvanEngine::gl {

/// Sets all that a pass decides. `mirrored` geometry has its faces wound the other way.
void ApplyState(const RenderState& state, const Material& material, bool mirrored);

/// Clears depth and stencil, and the colour if one is given, within the scissor.
void ClearTarget(std::optional<Color> color);

}  // namespace OrvanEngine::gl
