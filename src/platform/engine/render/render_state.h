#pragma once

#include <array>

namespace OrvanEngine {

/// The render queues that have names. Lower queues are drawn first.
struct RenderQueue {
  static constexpr int kBackground = 1000;
  static constexpr int kGeometry = 2000;
  static constexpr int kLastOpaque = 2500;  ///< Later queues are drawn from far to near.
  static constexpr int kTransparent = 3000;
  static constexpr int kOverlay = 4000;
};

enum class BlendFactor {
  Zero,
  One,
  SrcColor,
  OneMinusSrcColor,
  SrcAlpha,
  OneMinusSrcAlpha,
  DstColor,
  OneMinusDstColor,
  DstAlpha,
  OneMinusDstAlpha,
};

/// Which faces are left out. A front face runs clockwise on the screen.
enum class CullMode { Off, Front, Back };

/// Materials hold these by number.
enum class CompareFunction {
  Disabled,
  Never,
  Less,
  Equal,
  LessEqual,
  Greater,
  NotEqual,
  GreaterEqual,
  Always,
};

/// What a fragment that passes does to the stencil buffer. Materials hold these by number.
enum class StencilOp {
  Keep,
  Zero,
  Replace,
  IncrementSaturate,
  DecrementSaturate,
  Invert,
  IncrementWrap,
  DecrementWrap,
};

/// A number that a pass either fixes, or takes from a float of the material.
struct StateValue {
  int constant = 0;
  int property = 0;  ///< A PropertyId, or 0 for the constant.
};

/// How one pass of a shader meets what is already drawn.
struct RenderState {
  struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::Zero;

    bool operator==(const Blend&) const = default;
  };

  Blend color_blend;
  Blend alpha_blend;
  CullMode cull = CullMode::Back;
  CompareFunction depth_test = CompareFunction::LessEqual;
  bool depth_write = true;
  float offset_factor = 0;
  float offset_units = 0;
  std::array<bool, 4> color_mask = {true, true, true, true};
  StateValue stencil_reference;
  StateValue stencil_test;  ///< A CompareFunction.
  StateValue stencil_pass;  ///< A StencilOp.
};

}  // namespace OrvanEngine
