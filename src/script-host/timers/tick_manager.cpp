/*
 * Measures real time between updates, calls the scripts' UpdateUI for each interval that has
 * passed, and then updates the list of timer events. The interval is divided by the time scale, so
 * the ticks follow scaled time though the clock is real. Both managers at the end are process-wide
 * instances that differ in table and interval.
 */
#include "script-host/timers/tick_manager.h"

#include <algorithm>

#include "base/guarded.h"
#include "base/immortal.h"
#include "platform/engine/scene/clock.h"
#include "platform/engine/scene/time.h"
#include "script-host/vm/lua_instance.h"

namespace client {

using OrvanEngine::Clock;
using OrvanEngine::Time;

namespace {

/// Ends an update whatever the scripts have made of the interval and the limit.
constexpr int kMostTicksInAFrame = 1000;

}  // namespace

TickManager::TickManager(std::string_view table_name, float interval)
    : minimumCallTime(interval), table_name_(table_name) {
  Init();
}

void TickManager::Init() {
  lastTimeGo = lastTime = Clock::Now();
  ui_update_func_ref_ = LuaRef::Global(table_name_).Get("UpdateUI");
}

Ref<CTimerEvent> TickManager::NewEvent(float interval, float totalTime, TimerEventHandle handle,
                                       bool alwaysRepeat) {
  return NewEvent(MakeRef<CTimerEvent>(interval, totalTime, std::move(handle),
                                       TimerDestroyHanle(this, &TickManager::EventDestroy),
                                       alwaysRepeat));
}

Ref<CTimerEvent> TickManager::NewEvent(Ref<CTimerEvent> event) {
  if (event) timeEvents.push_back(event);
  return event;
}

void TickManager::EventDestroy(Ref<CTimerEvent> event) {
  const auto found = std::ranges::find(timeEvents, event);
  // An event that has already left the list is ignored, so cancelling twice does no harm here.
  if (found != timeEvents.end()) timeEvents.erase(found);
}

void TickManager::Update() {
  timeGo = Clock::Now();
  const double elapsed = timeGo - std::exchange(lastTimeGo, timeGo);
  if (Time::get_timeScale() == 0) {
    // Moving the mark along with the clock keeps the part of an interval already gone: 0.04 s
    // before the pause are still 0.04 s after it.
    lastTime += elapsed;
    return;
  }
  // At a time scale of 2, an interval of 0.1 s becomes a step of 0.05 real seconds.
  Tick(minimumCallTime / Time::get_timeScale());
  UpdateEvents();
}

void TickManager::Tick(double step) {
  for (int ticks = 1; timeGo > lastTime + step; ++ticks) {
    // Not LuaRef::Call, which would keep quiet about a function that the scripts lack.
    const LuaState lua = LuaInstance::instance().Get();
    const StackGuard guard(lua);
    ui_update_func_ref_.Push(lua);
    lua.CallTop();

    // Advancing by one step, not to the present, carries the remainder into the next tick.
    lastTime += step;
    // With a limit of 5 the sixth tick ends the update, and a backlog within MaxDurTime waits for
    // the next frame.
    if (ticks > MaxCallInOneFrame || ticks == kMostTicksInAFrame) {
      if (timeGo - lastTime > MaxDurTime) lastTime = Clock::Now();
      return;
    }
  }
}

void TickManager::UpdateEvents() {
  // By index, since handlers add and remove events. The one behind a removed event sits this
  // frame out.
  for (std::size_t i = 0; i < timeEvents.size(); ++i) {
    // This reference keeps the event alive when its handler takes it off the list.
    const Ref<CTimerEvent> event = timeEvents[i];
    if (event) base::Guarded(this, [&] { event->Update(); });
  }
}

TimerManager& TimerManager::Instance() { return base::Immortal<TimerManager>(); }

KZTimerManager& KZTimerManager::Instance() { return base::Immortal<KZTimerManager>(); }

}  // namespace client
