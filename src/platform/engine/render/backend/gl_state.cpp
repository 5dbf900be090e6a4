/*
 * Turns a pass's render state and a material into a flat PassState of driver values, and sends
 * such a state to OpenGL ES. ResolveState makes no GL calls, so its result can be kept or compared
 * before ApplyState issues it. Details of a feature that is off keep their defaults, so passes
 * that differ only in unused details resolve to equal states. ClearTarget changes the write masks
 * and does not put them back, so a state has to be applied again before the next draw.
 */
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
// Entry 0 is also what Pick falls back to, so an unknown comparison lets everything through.
constexpr GLenum kComparisons[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                   GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
constexpr GLenum kStencilOps[] = {GL_KEEP, GL_ZERO,   GL_REPLACE,   GL_INCR,
                                  GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};
// Eight bits, as many as the stencil part of a GL_DEPTH24_STENCIL8 buffer holds.
constexpr GLuint kAllStencilBits = 0xFF;

/// A number that a material holds may be out of range, and then means the first entry.
template <class Number>
GLenum Pick(std::span<const GLenum> table, Number number) {
  // A negative number wraps to a huge index, so one comparison catches both ends: with the nine
  // comparisons, -1 and 9 both give entry 0.
  const auto index = static_cast<std::size_t>(number);
  return table[index < table.size() ? index : 0];
}

// A property, where one is named, wins over the constant. The material is read anew at each call,
// so the same pass can resolve differently for two materials.
int Resolve(StateValue value, const Material& material) {
  return value.property ? base::Truncate(material.GetVector(value.property).x) : value.constant;
}

/// Returns `enabled`.
bool SetEnabled(GLenum capability, GLenum enabled) {
  (enabled ? glEnable : glDisable)(capability);
  return enabled;
}

}  // namespace

PassState ResolveState(const RenderState& state, const Material& material, bool mirrored) {
  // A default Blend counts as no blending. If either colour or alpha departs from it, blending
  // goes on and all four factors are filled in, since GL has one switch for both.
  constexpr RenderState::Blend kReplace;
  PassState resolved;
  if (state.color_blend != kReplace || state.alpha_blend != kReplace) {
    resolved.blend = GL_TRUE;
    resolved.blend_factors[0] = Pick(kBlendFactors, state.color_blend.source);
    resolved.blend_factors[1] = Pick(kBlendFactors, state.color_blend.destination);
    resolved.blend_factors[2] = Pick(kBlendFactors, state.alpha_blend.source);
    resolved.blend_factors[3] = Pick(kBlendFactors, state.alpha_blend.destination);
  }
  const GLenum test = Pick(kComparisons, Resolve(state.stencil_test, material));
  const GLenum pass = Pick(kStencilOps, Resolve(state.stencil_pass, material));
  // Always passing and keeping the value neither rejects a pixel nor changes the buffer, so the
  // stencil stays off and the reference is not looked up.
  if (test != GL_ALWAYS || pass != GL_KEEP) {
    resolved.stencil = GL_TRUE;
    resolved.stencil_test = test;
    resolved.stencil_reference = Resolve(state.stencil_reference, material);
    resolved.stencil_pass = pass;
  }
  // Turning the front face round, and not the culled side, lets the cull setting mean the same for
  // mirrored geometry. It is set with culling off too, as gl_FrontFacing depends on it.
  resolved.front_face = mirrored ? GL_CCW : GL_CW;
  if (state.cull != CullMode::Off) {
    resolved.cull = GL_TRUE;
    resolved.cull_face = state.cull == CullMode::Front ? GL_FRONT : GL_BACK;
  }
  resolved.depth_test = Pick(kComparisons, state.depth_test);
  resolved.depth_write = state.depth_write;
  if (state.offset_factor != 0 || state.offset_units != 0) {
    resolved.offset = GL_TRUE;
    resolved.offset_factor = state.offset_factor;
    resolved.offset_units = state.offset_units;
  }
  for (int channel = 0; channel < 4; ++channel) {
    resolved.color_mask[channel] = state.color_mask[channel];
  }
  return resolved;
}

void ApplyState(const PassState& state) {
  // While a feature is off, its details in the driver stay as an earlier state left them, which GL
  // ignores.
  if (SetEnabled(GL_BLEND, state.blend)) {
    const auto [color_source, color_destination, alpha_source, alpha_destination] =
        state.blend_factors;
    glBlendFuncSeparate(color_source, color_destination, alpha_source, alpha_destination);
  }
  if (SetEnabled(GL_STENCIL_TEST, state.stencil)) {
    glStencilFunc(state.stencil_test, state.stencil_reference, kAllStencilBits);
    // The stencil value changes only where both the stencil and the depth test pass.
    glStencilOp(GL_KEEP, GL_KEEP, state.stencil_pass);
  }
  glFrontFace(state.front_face);
  if (SetEnabled(GL_CULL_FACE, state.cull)) glCullFace(state.cull_face);
  // GL_DEPTH_TEST is not switched here; the comparison and the depth mask matter only while it is
  // enabled.
  glDepthFunc(state.depth_test);
  glDepthMask(static_cast<GLboolean>(state.depth_write));
  if (SetEnabled(GL_POLYGON_OFFSET_FILL, state.offset)) {
    glPolygonOffset(state.offset_factor, state.offset_units);
  }
  const auto [red, green, blue, alpha] = state.color_mask;
  glColorMask(static_cast<GLboolean>(red), static_cast<GLboolean>(green),
              static_cast<GLboolean>(blue), static_cast<GLboolean>(alpha));
}

void ClearTarget(std::optional<Color> color) {
  // glClear obeys the write masks, so after a pass with depth writes off the depth would otherwise
  // survive the clear.
  glDepthMask(GL_TRUE);
  if (color) {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(color->r, color->g, color->b, color->a);
  }
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

}  // namespace OrvanEngine::gl
