#pragma once

#include <utility>

#include "platform/engine/scene/clock.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// The base of what moves on the real clock, whatever the time scale. Time spent disabled does not
/// count.
class IgnoreTimeScale : public OrvanEngine::ScriptComponent {
 protected:
  void OnEnable() override { measured_at_ = OrvanEngine::Clock::Now(); }

  /// The seconds since the last call, or since it was enabled.
  float UpdateRealTimeDelta() {
    const double before = std::exchange(measured_at_, OrvanEngine::Clock::Now());
    return measured_at_ > before ? static_cast<float>(measured_at_ - before) : 0;
  }

 private:
  double measured_at_ = 0;
};

}  // namespace client
