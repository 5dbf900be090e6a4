#pragma once

#include <vector>

#include "platform/engine/math/color.h"

namespace OrvanEngine {

/// A colour at a time from 0 to 1, or an alpha.
struct SK_VALUE GradientColorKey {
  Color color = {1, 1, 1, 1};
  float time = 0;
};

struct SK_VALUE GradientAlphaKey {
  float alpha = 1;
  float time = 0;
};

/// Colours over 0..1, blended linearly between keys, which hold beyond the first and the last. The
/// colour and the alpha have keys of their own. A new one is white and opaque throughout.
class SK_VALUE Gradient {
 public:
  std::vector<GradientColorKey> colorKeys = {{{1, 1, 1, 1}, 0}, {{1, 1, 1, 1}, 1}};  ///< By time.
  std::vector<GradientAlphaKey> alphaKeys = {{1, 0}, {1, 1}};

  void SetKeys(const std::vector<GradientColorKey>& colors,
               const std::vector<GradientAlphaKey>& alphas) {
    colorKeys = colors;
    alphaKeys = alphas;
  }

  Color Evaluate(float time) const;
};

}  // namespace OrvanEngine
