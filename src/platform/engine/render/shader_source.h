#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/vector4.h"
#include "platform/engine/render/render_state.h"

namespace OrvanEngine {

/// A value that a shader offers to its materials.
struct ShaderProperty {
  enum class Kind { kFloat, kVector, kColor, kTexture };

  std::string name;
  int id = 0;
  Kind kind = Kind::kFloat;
  Vector4 initial;  ///< For a texture, the colour to sample while there is none.
};

struct ShaderPass {
  std::string name;  ///< "[pass NAME]" gives one, by which materials switch the pass off.
  RenderState state;
  std::string vertex;
  std::string fragment;
};

/// The text of a .shader file, taken apart. docs/rendering.md describes the format.
struct ShaderSource {
  static constexpr std::size_t kMaxKeywords = 16;

  /// Throws an Error that names the line. The GLSL is not looked into.
  static ShaderSource Parse(std::string_view text);

  const ShaderProperty* FindProperty(int id) const;

  std::string name;
  int queue = RenderQueue::kGeometry;
  std::vector<ShaderProperty> properties;
  std::vector<std::string> keywords;
  std::string common;  ///< GLSL for both stages of every pass.
  std::vector<ShaderPass> passes;
};

}  // namespace OrvanEngine
