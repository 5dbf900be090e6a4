#pragma once

#include "base/host_object.h"
#include "script-host/timers/timer_event.h"

namespace client {

/// Lowers the music under a dialogue and brings it back: at once or, when the player has changed
/// the music's volume meanwhile, in ten steps.
class SK_HOST_ONLY MusicDucker final : public HostObject {
 public:
  /// Takes the music down to the share `low` of its volume, for `clipLength` rounded up to whole
  /// seconds. That replaces what is left of an earlier duck.
  void LowVolume(float clipLength, float low);

 private:
  void TimerEnd(Ref<CTimerEvent> ended);
  void UpperVolume();
  void RecoveryVolume(Ref<CTimerEvent> ended);

  Ref<CTimerEvent> timer;
  Ref<CTimerEvent> recoveryTimer;
  float startVolume = 0;  // Where the ramp stands.
  float lastVolume = 0;   // The music's volume when the duck began.
  float interval = 0;     // One step of the ramp.
};

}  // namespace client
