#pragma once

#include "platform/engine/assets/asset.h"
#include "platform/engine/math/animation_curve.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// How a unit's body shakes: two curves of displacement over time.
class BodyShakeAsset final : public OrvanEngine::Asset {
 public:
  float mTotalTime = 1;  ///< Seconds.
  OrvanEngine::AnimationCurve mXCurve;
  OrvanEngine::AnimationCurve mYCurve;
};

/// Shakes its object by a BodyShakeAsset. After all updates of each frame it adds the curves'
/// values to the position, so the displacement builds up frame by frame; the next `Shake` takes
/// it back off before it starts.
class BodyShakeBehavor final : public OrvanEngine::ScriptComponent {
 public:
  Ref<BodyShakeAsset> ShakeFile;
  OrvanEngine::Vector2 offset;  ///< Applied so far by the present shake.
  float nowTime = 0;

  void Shake(Ref<BodyShakeAsset> asset);

 private:
  void LateUpdate() override;
};

}  // namespace client
