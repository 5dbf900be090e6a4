/*
 * Counts an event down by each frame's scaled delta time, fires its handler, and ends it through
 * the destroy handle once its total time is used up.
 */
#include "script-host/timers/timer_event.h"

#include "platform/engine/scene/time.h"

namespace client {

CTimerEvent::CTimerEvent(float interval, float totalTime, TimerEventHandle handle,
                         TimerDestroyHanle destroyHandle, bool alwaysRepeat)
    : Interval(interval),
      TotalTime(totalTime),
      AlwaysRepeat(alwaysRepeat),
      handle(std::move(handle)),
      destroyHandle(std::move(destroyHandle)),
      leftTime(interval) {}

void CTimerEvent::Update() {
  const Ref<CTimerEvent> keep_alive = this;  // The handler may cancel us.
  if (AlwaysRepeat) {
    CountDown();
  } else if (!(TotalTime > 0)) {
    Cancle();
  } else if (CountDown()) {
    // With an interval of 1 and a total of 2.5 it fires three times, leaving 1.5, 0.5 and -0.5,
    // and the next update cancels it.
    TotalTime -= Interval;
  }
}

bool CTimerEvent::CountDown() {
  leftTime -= OrvanEngine::Time::get_deltaTime();
  if (!(leftTime <= 0)) return false;
  ReSetThisInter();
  if (!handle) return false;
  handle();
  return true;
}

void CTimerEvent::Cancle() {
  if (destroyHandle) destroyHandle(this);
}

}  // namespace client
