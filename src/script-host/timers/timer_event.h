#pragma once

#include "base/delegate.h"

namespace client {

class CTimerEvent;

using TimerEventHandle = Delegate<void()>;
using TimerDestroyHanle = Delegate<void(Ref<CTimerEvent>)>;

/// A countdown in scaled seconds, which a tick manager drives. It fires at most once in a frame,
/// and drops the time by which that frame overshot.
class CTimerEvent : public HostObject {
 public:
  float Interval;
  float TotalTime;  ///< What is left of its life; each fire takes `Interval` off it.
  bool AlwaysRepeat;
  TimerEventHandle handle;          ///< Without one the event never fires, and so never ends.
  TimerDestroyHanle destroyHandle;  ///< Takes it out of its manager.

  CTimerEvent(float interval, float totalTime, TimerEventHandle handle,
              TimerDestroyHanle destroyHandle, bool alwaysRepeat);

  /// One frame. The event ends in the frame after its last fire.
  void Update();

  /// Whether it fired.
  bool CountDown();

  /// Starts the current interval again.
  void ReSetThisInter() { leftTime = Interval; }
  void Cancle();

 private:
  float leftTime;
};

}  // namespace client
