#pragma once

#include <optional>

#include <GLES3/gl3.h>

#include "platform/engine/math/color.h"
#include "platform/engine/render/render_state.h"

namespace OrvanEngine {
class Material;
}

namespace OrvanEngine::gl {

/// All that a pass decides, in the driver's terms. Every field is four bytes, so that it can be
/// kept as it lies in memory.
struct PassState {
  GLenum blend = GL_FALSE;
  GLenum blend_factors[4] = {GL_ONE, GL_ZERO, GL_ONE, GL_ZERO};  // Colour's, then alpha's.
  GLenum stencil = GL_FALSE;
  GLenum stencil_test = GL_ALWAYS;
  GLint stencil_reference = 0;
  GLenum stencil_pass = GL_KEEP;
  GLenum front_face = GL_CW;
  GLenum cull = GL_FALSE;
  GLenum cull_face = GL_BACK;
  GLenum depth_test = GL_LEQUAL;
  GLenum depth_write = GL_TRUE;
  GLenum offset = GL_FALSE;
  GLfloat offset_factor = 0;
  GLfloat offset_units = 0;
  GLenum color_mask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};

  bool operator==(const PassState&) const = default;
};

/// What the pass comes to for that material. `mirrored` geometry has its faces wound the other way.
PassState ResolveState(const RenderState& state, const Material& material, bool mirrored);

void ApplyState(const PassState& state);

/// Clears depth and stencil, and the colour if one is given, within the scissor.
void ClearTarget(std::optional<Color> color);

}  // namespace OrvanEngine::gl
