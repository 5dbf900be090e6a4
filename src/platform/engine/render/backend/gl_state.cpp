#include "platform/engine/render/backend/gl_state.h"

#include <algorithm>
#include <span>

#include <GLES3/gl3.h>

#include "base/number.h"
#include "platform/engine/render/material.h"

namespace OrvanEngine::gl {
namespace {

// In the order of our enumerations.
constexpr GLenum kBlendFactors[] = {GL_ZERO,      GL_ONE,
                                    GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
                                    GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                    GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR,
                                    GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA};
constexpr GLenum kComparisons[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                   GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
constexpr GLenum kStencilOps[] = {GL_KEEP, GL_ZERO,   GL_REPLACE,   GL_INCR,
                                  GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};
constexpr GLuint kAllStencilBits = 0xFF;

/// A number that a material holds may be out of range, and then means the first entry.
template <class Number>
GLenum Pick(std::span<const GLenum> table, Number number) {
  const auto index = static_cast<std::size_t>(number);
  return table[index < table.size() ? index : 0];
}

int Resolve(StateValue value, const Material& material) {
  return value.property ? base::Truncate(material.GetVector(value.property).x) : value.constant;
}

/// Returns `enabled`.
bool SetEnabled(GLenum capability, bool enabled) {
  (enabled ? glEnable : glDisable)(capability);
  return enabled;
}

void ApplyBlend(RenderState::Blend color, RenderState::Blend alpha) {
  constexpr RenderState::Blend kReplace;
  if (!SetEnabled(GL_BLEND, color != kReplace || alpha != kReplace)) return;
  glBlendFuncSeparate(Pick(kBlendFactors, color.source), Pick(kBlendFactors, color.destination),
                      Pick(kBlendFactors, alpha.source), Pick(kBlendFactors, alpha.destination));
}

void ApplyStencil(const RenderState& state, const Material& material) {
  const GLenum test = Pick(kComparisons, Resolve(state.stencil_test, material));
  const GLenum pass = Pick(kStencilOps, Resolve(state.stencil_pass, material));
  if (!SetEnabled(GL_STENCIL_TEST, test != GL_ALWAYS || pass != GL_KEEP)) return;
  glStencilFunc(test, Resolve(state.stencil_reference, material), kAllStencilBits);
  glStencilOp(GL_KEEP, GL_KEEP, pass);
}

}  // namespace

void ApplyState(const RenderState& state, const Material& material, bool mirrored) {
  ApplyBlend(state.color_blend, state.alpha_blend);
  ApplyStencil(state, material);
  glFrontFace(mirrored ? GL_CCW : GL_CW);
  if (SetEnabled(GL_CULL_FACE, state.cull != CullMode::Off)) {
    glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
  }
  glDepthFunc(Pick(kComparisons, state.depth_test));
  glDepthMask(state.depth_write);
  if (SetEnabled(GL_POLYGON_OFFSET_FILL, state.offset_factor != 0 || state.offset_units != 0)) {
    glPolygonOffset(state.offset_factor, state.offset_units);
  }
  const auto [red, green, blue, alpha] = state.color_mask;
  glColorMask(red, green, blue, alpha);
}

void ClearTarget(std::optional<Color> color) {
  glDepthMask(GL_TRUE);
  if (color) {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(color->r, color->g, color->b, color->a);
  }
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

}  // namespace OrvanEngine::gl
