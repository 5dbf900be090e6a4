#pragma once

#include "platform/engine/math/animation_curve.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// Spins the wheel of a lucky draw about z, on game time, and then calls the script function
/// KZSoloPveMgr.OnLuckDrawFinish.
class CurveRotate : public OrvanEngine::ScriptComponent {
 public:
  OrvanEngine::AnimationCurve curve;  ///< From seconds to the part of the way, 0..1.
  float totalTime = 0;
  float time = 0;  ///< Play does not reset it: a second spin reports at once.
  float from = 0;  ///< Degrees.
  float to = 0;

  /// From `circle` whole turns to minus the target angle.
  void Play(float targetZpos, int circle);
  /// The spin ends where it is, and reports, at its next step.
  void Stop(float /*targetZpos*/, int /*circle*/) { time = totalTime; }

  float easeInQuint(float start, float end, float value) const;
  float easeOutQuint(float start, float end, float value) const;

 private:
  OrvanEngine::Routine Spin();
  void SetAngle(float z);
};

}  // namespace client
