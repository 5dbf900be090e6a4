#pragma once

#include "platform/engine/scene/behaviour.h"

namespace OrvanEngine {

/// The ear that 3D sounds are placed against. Of several that run, the latest to start counts;
/// with none, the ear is at the world's origin.
class AudioListener final : public Behaviour {
 public:
  SK_HOST_SECTION;

  /// Null when none runs.
  static AudioListener* Current();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// While it runs, muffles every source if it is on the listener's object, and otherwise those on
/// its own.
class AudioLowPassFilter final : public Behaviour {
 public:
  /// Hertz, kept within 10..22,000.
  float get_cutoffFrequency() const;
  void set_cutoffFrequency(float frequency) { cutoffFrequency_ = frequency; }

 private:
  SK_AUTHORED float cutoffFrequency_ = 5000;
};

}  // namespace OrvanEngine
