#pragma once

#include <cstdint>
#include <type_traits>

#include <GLES3/gl3.h>

#include "platform/engine/render/backend/gl_state.h"

namespace OrvanEngine::gl {

/// A texture as a draw samples it: what the driver's code for that draw can depend on.
struct SampledTexture {
  std::int32_t width = 1;
  std::int32_t height = 1;
  std::int32_t alpha_only = 0;  ///< Of one channel, which reads as alpha.
  std::int32_t mipmaps = 0;
  std::int32_t filter = 0;  ///< A FilterMode.
  std::int32_t wrap = 0;    ///< A TextureWrapMode.

  bool operator==(const SampledTexture&) const = default;
};

/// All that the driver's code for a draw can depend on: enough to draw a program again in that
/// setting, with stand-ins of a few pixels, so that the driver makes the code before it is asked
/// for. Every field is four bytes, so that it is kept as it lies in memory.
struct DrawSetting {
  static constexpr int kMostTextures = 8;  ///< Those on further units are not kept.

  PassState pass;
  std::uint32_t attributes = 0;  ///< A bit for each Attribute that the mesh has.
  GLenum skinned = GL_FALSE;
  GLenum primitive = GL_TRIANGLES;  ///< Or GL_LINES.
  GLenum depth_buffer = GL_FALSE;   ///< Whether the target has one.
  std::uint32_t texture_count = 0;
  SampledTexture textures[kMostTextures];  ///< By unit.

  bool operator==(const DrawSetting&) const = default;
};

/// How a program was first drawn in a run, and how long the driver took over that draw: about what
/// it takes to draw it again ahead, in another run.
struct FirstDraw {
  DrawSetting setting;
  std::uint32_t microseconds = 0;
};

static_assert(std::is_trivially_copyable_v<FirstDraw> && sizeof(FirstDraw) % 4 == 0);

}  // namespace OrvanEngine::gl
