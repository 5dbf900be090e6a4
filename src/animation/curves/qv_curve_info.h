#pragma once

#include <string>

#include "platform/engine/math/animation_curve.h"
#include "platform/engine/math/color.h"

namespace client {

/// One track of a QVCurveAnimation: a curve over the normalized time 0..1, and what it drives.
class SK_AUTHORED QVCurveInfo final : public HostObject {
 public:
  /// A relative kind adds the curve's changes to whatever else moves the object.
  enum class QVCurveType {
    none,
    position,                 ///< Relative.
    rotation,                 ///< Relative, in degrees.
    scale,                    ///< Relative.
    material_color1,          ///< From the material's own colour toward `toColor`.
    texture_uv_speed,         ///< Relative: the speed of the object's QVUVAnimation.
    material_color2,          ///< From `fromColor` toward `toColor`.
    UIWidgetColor,            ///< Relative: from the widget's own colour toward `toColor`.
    texture_uv,               ///< The main texture's offset, from `fromValue` to `toValue`.
    texture_uv_mask,          ///< The same for "_MaskTex".
    material_sillhout_color,  ///< As material_color1, for "_SillhoutteColor".
    Max,
  };

  bool enable = false;
  std::string curveName;  ///< Only a label.
  QVCurveType curveType = QVCurveType::none;
  OrvanEngine::AnimationCurve animationCurve;
  float scaleValue = 0;  ///< A factor on changes of position, rotation, scale and speed.

  bool xAxis = false;
  bool yAxis = false;
  bool zAxis = false;
  bool isWorld = false;

  bool bRecursive = false;  ///< A material's colour changes on every renderer below too.
  OrvanEngine::Color fromColor{0, 0, 0, 0};
  OrvanEngine::Color toColor{0, 0, 0, 0};
  bool rApply = false;
  bool gApply = false;
  bool bApply = false;
  bool aApply = false;

  bool xApply = false;
  bool yApply = false;
  float fromValue = 0;
  float toValue = 0;

  float Evaluate(float time) const { return animationCurve.Evaluate(time); }

  /// By how much the curve has changed since this was last asked, or from 0 after a reset.
  float GetDeltaCurveValue(float time) {
    const float value = Evaluate(time);
    return value - std::exchange(mLastCurveValue, value);
  }
  void Reset() { mLastCurveValue = 0; }

 private:
  float mLastCurveValue = 0;
};

}  // namespace client
