#pragma once

#include "platform/engine/assets/asset.h"
#include "platform/engine/math/animation_curve.h"

namespace client {

/// One way to shake the battle camera.
class ScreenShakeAsset final : public OrvanEngine::Asset {
 public:
  enum class ShakeType {
    E_ST_RL,  ///< Along x.
    E_ST_UD,  ///< Along y.
    E_ST_FN,  ///< In the zoom factor.
  };

  ShakeType m_ShakeType = ShakeType::E_ST_RL;
  OrvanEngine::AnimationCurve m_Curve;  ///< The offset by seconds. The last key ends the shake.
  float m_Multiple = 1;                 ///< A factor on the offset.
};

}  // namespace client
