#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/render/shader_source.h"

namespace OrvanEngine::gl {

/// Which of a shader's many programs is meant.
struct Variant {
  int pass = 0;
  std::uint32_t keywords = 0;  ///< A bit for each that the shader declares.
  bool skinned = false;

  bool operator==(const Variant&) const = default;
};

/// The whole text of one stage, with all that docs/rendering.md promises put before the shader's.
std::string VertexCode(const ShaderSource& source, Variant variant);
std::string FragmentCode(const ShaderSource& source, Variant variant);

}  // namespace OrvanEngine::gl
