#pragma once

#include <string_view>
#include <vector>

#include "script-host/timers/timer_event.h"
#include "script-host/vm/lua_ref.h"

namespace client {

/// Calls the function "UpdateUI" of a global script table at a fixed interval of scaled time, and
/// drives a list of countdown events. The application driver updates it once in a frame.
///
/// After a slow frame it catches up by a few ticks in each frame; after a long stall it jumps to
/// the present. While the time scale is 0 it stands still and owes nothing.
class TickManager : public HostObject {
 public:
  float minimumCallTime;  ///< The interval, in scaled seconds.
  double timeGo = 0;      ///< The real time at the start of this update.
  double lastTime = 0;    ///< The real time up to which ticks have been made.

  /// Flags that are the scripts' own business.
  bool isThereAnyEvent = false;
  bool gIsThereAnyEvent = false;

  std::vector<Ref<CTimerEvent>> timeEvents;
  float MaxCallInOneFrame = 5;  ///< An update ends with the first tick beyond so many.
  float MaxDurTime = 180;       ///< A backlog of more seconds than this is dropped.
  double lastTimeGo = 0;        ///< The real time at the last update.

  /// Starts afresh from the present, with the function of the current VM.
  void Init();

  void SetTimerManager(bool value) { isThereAnyEvent = value; }
  void SetGTimerManager(bool value) { gIsThereAnyEvent = value; }

  /// An event that leaves this manager when it ends or is cancelled.
  Ref<CTimerEvent> NewEvent(float interval, float totalTime, TimerEventHandle handle,
                            bool alwaysRepeat);
  /// Adds an event as it is: its own `destroyHandle` must take it out again.
  Ref<CTimerEvent> NewEvent(Ref<CTimerEvent> event);
  void EventDestroy(Ref<CTimerEvent> event);

  void Update();

 protected:
  TickManager(std::string_view table_name, float interval);

 private:
  void Tick(double step);
  void UpdateEvents();

  std::string_view table_name_;
  LuaRef ui_update_func_ref_;
};

/// Ticks every 0.1 s.
class TimerManager final : public TickManager {
 public:
  static constexpr std::string_view LUAUITMNAME = "LuaUITimerManager";

  TimerManager() : TickManager(LUAUITMNAME, 0.1f) {}
  static Ref<TimerManager> get_Instance() { return &Instance(); }

  SK_HOST_SECTION;

  static TimerManager& Instance();
};

/// Ticks every 0.02 s.
class KZTimerManager final : public TickManager {
 public:
  static constexpr std::string_view LUAUITMNAME = "LuaKZUITimerManager";

  KZTimerManager() : TickManager(LUAUITMNAME, 0.02f) {}
  static Ref<KZTimerManager> get_Instance() { return &Instance(); }

  SK_HOST_SECTION;

  static KZTimerManager& Instance();
};

}  // namespace client
