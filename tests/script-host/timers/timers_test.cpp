/*
 * Drives timers with simulated time and checks what they call. In the Ticks cases each Frame call
 * zeroes a counter in the VM, runs one engine frame, updates the manager and returns how often the
 * script function was called. The later cases read a clock with its own pause and speed, and let a
 * scene component call script methods after a delay.
 */
#include <limits>

#include "platform/engine/scene/clock.h"
#include "platform/engine/scene/time.h"
#include "script-host/timers/qv_timer_tool.h"
#include "script-host/timers/tick_manager.h"
#include "script-host/timers/wait_to_do.h"
#include "support/script/scripted_scene.h"

namespace client {
namespace {

using namespace OrvanEngine;
using testing::ElementsAre;
using testing::HasSubstr;

class Ticks : public test::ScriptedScene {
 protected:
  Ticks() {
    vm.Run("ticks = 0  LuaUITimerManager = {UpdateUI = function() ticks = ticks + 1 end}");
    manager->Init();
  }

  /// The ticks that a frame of this length makes.
  int Frame(double seconds) {
    vm.Run("ticks = 0");
    RunFrames(1, seconds);
    manager->Update();
    return vm.Eval<int>("ticks");
  }

  Ref<TimerManager> manager = MakeRef<TimerManager>();
};

TEST_F(Ticks, CatchUpAFewAtATimeAndDropALongBacklog) {
  // The counts fit a tick every 0.1 s with the rest carried over: 0.35 leaves 0.05, and 0.06 more
  // makes 0.11, enough for one.
  EXPECT_EQ(Frame(0.35), 3);
  EXPECT_EQ(Frame(0.06), 1);

  // Ten ticks are owed; this frame makes six and the next one the other four. After the 200 s
  // below, the ticks beyond the sixth are dropped instead.
  EXPECT_EQ(Frame(1), 6);
  EXPECT_EQ(Frame(0), 4);

  EXPECT_EQ(Frame(200), 6);
  EXPECT_EQ(Frame(0.05), 0);
}

TEST_F(Ticks, FollowTheTimeScaleAndOweNothingForAPause) {
  Clock::Advance(500);
  // Starts counting from the advanced clock, so that the 500 s owe no ticks.
  manager->Init();
  Time::set_timeScale(0);
  EXPECT_EQ(Frame(10), 0);

  Time::set_timeScale(2);
  EXPECT_EQ(Frame(0.11), 2);
}

TEST_F(Ticks, KeepTheirPaceAfterMonthsOfUptime) {
  // Near 1e7 a float steps by whole seconds, so a time kept as float would lose these frames.
  Clock::Advance(1e7);
  manager->Init();
  EXPECT_EQ(Frame(0.25), 2);
  EXPECT_EQ(Frame(0.06), 1);
}

TEST_F(Ticks, EndWhateverScriptsSet) {
  // Without a cap, a plain catch-up loop would not end for an interval that is zero or negative.
  manager->MaxCallInOneFrame = std::numeric_limits<float>::infinity();
  for (const float interval : {0.0f, -1.0f}) {
    manager->minimumCallTime = interval;
    EXPECT_GT(Frame(0.1), 0);
  }
}

TEST_F(Ticks, ReportAMissingFunctionEachTime) {
  vm.Run("LuaUITimerManager = nil");
  manager->Init();
  Frame(0.25);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("nil value"), HasSubstr("nil value")));
}

TEST_F(Ticks, DriveEventsToTheirEnd) {
  std::vector<int> fired;
  int frame = 0;
  // The recorded frames are 0.4 s apart. The loop stops once the manager has dropped the event,
  // and the limit of 20 keeps an endless event from hanging the test.
  manager->NewEvent(
      0.3f, 1, [&] { fired.push_back(frame); }, false);
  while (!manager->timeEvents.empty() && ++frame < 20) Frame(0.2);

  EXPECT_THAT(fired, ElementsAre(2, 4, 6, 8));
  EXPECT_EQ(frame, 9);
}

TEST_F(Ticks, LetAnEventCancelItself) {
  int fires = 0;
  // Weak, so that the callback does not keep its own event alive; it expires once the manager lets
  // go.
  WeakRef<CTimerEvent> event;
  event = manager->NewEvent(
      0.1f, 0,
      [&] {
        if (++fires == 3) event.Lock()->Cancle();
      },
      true);
  for (int i = 0; i < 5; ++i) Frame(0.2);
  EXPECT_EQ(fires, 3);
  EXPECT_FALSE(event);
}

using TimerTool = test::EngineTest;

TEST_F(TimerTool, HasItsOwnPauseAndSpeed) {
  const auto clock = MakeRef<QVTimerTool>();
  RunFor(1);
  clock->Start();
  RunFor(1);
  clock->Pause();
  RunFor(2);
  EXPECT_EQ(clock->GetDeltaTime(), 0);
  clock->Resume();
  EXPECT_NEAR(clock->GetTime(), 1, 1e-3);

  clock->SetTimeScale(0.5f);
  RunFor(1);
  EXPECT_NEAR(clock->GetDeltaTime(), 0.5, 1e-3);
  EXPECT_NEAR(clock->GetTime(), 1.5, 1e-3);
}

TEST_F(TimerTool, SmoothsAHitchAway) {
  const auto clock = MakeRef<QVTimerTool>();
  clock->Start();
  EXPECT_EQ(clock->GetSmoothDeltaTime(), 0);  // A first reading of 0 must not stick.
  for (int i = 0; i < 300; ++i) {
    RunFrames(1, 0.02);
    clock->GetSmoothDeltaTime();
  }
  RunFrames(1, 0.3);
  // The jump to 0.3 counts as 1.3 times the average of 0.02, which gives 0.0206 where the raw
  // value would give 0.048.
  EXPECT_NEAR(clock->GetSmoothDeltaTime(), (9 * 0.02 + 1.3 * 0.02) / 10, 1e-4);
}

using Waits = test::ScriptedScene;

TEST_F(Waits, CallOnceWhenTheirTimeHasCome) {
  vm.Run("Panel = class('Later', 'Next', 'Static', 'Never')");
  const auto behaviour = Author("Win", "Panel");
  Wake(behaviour);
  GameObject& object = *behaviour->get_gameObject();

  WaitToDo::Begin(object, "Later", 0.5f);
  WaitToDo::BeginStatic(object, "Panel", "Static", 1);
  WaitToDo::Begin(object, "Never", 2);
  ASSERT_EQ(object.GetComponents<WaitToDo>().size(), 1);
  object.GetComponent<WaitToDo>()->BeginStartCoroutineFrame("Next");
  EXPECT_EQ(TakeCalls(), "");

  RunFrames();
  EXPECT_EQ(TakeCalls(), "Next(self)");
  RunFor(1.1);
  EXPECT_EQ(TakeCalls(), "Later(self) Static()");
  // Ends the wait of 2 s at about 1.1 s; the run that follows passes the time it was due.
  object.GetComponent<WaitToDo>()->StopAllEvent();
  RunFor(2);
  EXPECT_EQ(TakeCalls(), "");
}

}  // namespace
}  // namespace client
