/*
 * Drives probes through waking, frames, destruction, messages and coroutines, and compares the
 * order of their calls with the expected text. All probes write to one static journal, and
 * TakeJournal empties it, so a check covers what happened since the last time it was taken.
 * NewProbe empties it too, which is why waking is missing from many expectations. Hooks run inside
 * a recorded call and let a test switch off or destroy objects in the middle of the engine's own
 * walk over them.
 */
#include <thread>

#include "base/scope_exit.h"
#include "platform/engine/scene/probe.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/scene/time.h"

namespace client {
namespace {

using namespace OrvanEngine;
using testing::ElementsAre;

using Lifecycle = SceneTest;

TEST_F(Lifecycle, WakingWaitsForActivationAndGoesDownTheSubtree) {
  const Handle<GameObject> root = NewObject("root");
  root->SetActive(false);
  root->AddComponent<Probe>();
  NewObject("on", root)->AddComponent<Probe>();
  NewObject("off", root)->AddComponent<Probe>()->set_enabled(false);
  EXPECT_EQ(Probe::TakeJournal(), "");

  root->SetActive(true);
  // An object finishes both calls before its children begin. The disabled probe wakes but is not
  // enabled, so it later gets neither Start nor OnDisable, but does get OnDestroy.
  EXPECT_EQ(Probe::TakeJournal(), "root.Awake root.OnEnable on.Awake on.OnEnable off.Awake");
  // Two frames, to show that Start comes once.
  RunFrames(2);
  EXPECT_EQ(Probe::TakeJournal(), "root.Start on.Start");
  Object::DestroyImmediate(root);
  EXPECT_EQ(Probe::TakeJournal(),
            "root.OnDisable on.OnDisable root.OnDestroy on.OnDestroy off.OnDestroy");
}

TEST_F(Lifecycle, AFrameRunsItsPhasesInOrder) {
  // Created first, so it leads in the phases that both share. Its late phase is the one thing that
  // puts it behind the other.
  const auto last = NewProbe<FrameProbe>("last");
  const auto first = NewProbe<FrameProbe>("first");
  last->late = Phase::kLateLast;
  first->late = Phase::kLateFirst;
  // Captures nothing and takes the probe as a parameter: parameters live in the coroutine's frame,
  // while captures would be gone with the lambda at the end of this statement.
  last->StartCoroutine([](Probe& probe) -> Routine {
    co_await WaitForNextFrame{};
    probe.Record("Routine");
    // Takes effect after the end of the frame is reached, so the coroutine still runs on and
    // records "End" before OnDisable.
    Object::Destroy(&probe);
    co_await WaitForEndOfFrame{};
    probe.Record("End");
  }(*last));
  // Kept in a variable because Remove needs the same handler. It refers to locals, so it must be
  // removed before the test returns.
  const Event<>::Handler draw = [&] { first->Record("Draw"); };
  FrameLoop::on_draw().Add(draw);

  RunFrames(1, 0.02);
  FrameLoop::on_draw().Remove(draw);
  EXPECT_EQ(Probe::TakeJournal(),
            "last.Start first.Start last.Fixed first.Fixed last.Update first.Update last.Routine "
            "last.Pose first.Pose first.Late last.Late first.Draw last.End last.OnDisable "
            "last.OnDestroy");
}

TEST_F(Lifecycle, CallsMayChangeTheFlagsThatCausedThem) {
  const Handle<GameObject> root = NewObject("root");
  root->SetActive(false);
  const auto parent = root->AddComponent<Probe>();
  const auto child = NewProbe("child", parent);
  // Switching the root off while it wakes stops the rest: neither its OnEnable nor the child's
  // Awake follows.
  parent->hooks["Awake"] = [&] { root->SetActive(false); };
  root->SetActive(true);
  EXPECT_EQ(Probe::TakeJournal(), "root.Awake");

  // Awake has had its one call, so its hook does not switch the root off again.
  root->SetActive(true);
  Probe::TakeJournal();
  parent->hooks["OnDisable"] = [&] {
    // The whole subtree already counts as inactive when the first OnDisable comes. The child,
    // destroyed here before its own turn, must still get OnDisable exactly once.
    EXPECT_FALSE(child->get_gameObject()->get_activeInHierarchy());
    Object::DestroyImmediate(child->get_gameObject());
  };
  root->SetActive(false);
  EXPECT_EQ(Probe::TakeJournal(), "root.OnDisable child.OnDisable child.OnDestroy");
}

TEST_F(Lifecycle, ImmediateDestructionIsSafeInAnyCall) {
  for (const char* call :
       {"Start", "Fixed", "Update", "Late", "HearDerived", "OnDisable", "OnDestroy"}) {
    const auto parent = NewProbe("parent");
    const auto self = NewProbe<FrameProbe>("self", parent);
    const auto sibling = NewProbe<FrameProbe>("sibling", parent);
    int destructions = 0;
    for (const Handle<Probe> probe : {parent, Handle<Probe>(self), Handle<Probe>(sibling)}) {
      probe->hooks["OnDestroy"] = [&] { ++destructions; };
    }
    // Wraps the hook that is there. For "OnDestroy" that is the counter set above, which would
    // otherwise be lost; for the other names it is empty, hence the test before the call.
    self->hooks[call] = [&, count = self->hooks[call]] {
      if (count) count();
      Object::DestroyImmediate(parent->get_gameObject());
    };

    // Serves the "HearDerived" round; the frame below serves the calls from Start to Late, and is
    // long enough for a fixed step.
    self->SendMessage("Hear");
    RunFrames(1, 0.02);
    // Nothing before this sets off OnDisable or OnDestroy. In those rounds the hook destroys the
    // parent while its child is already being destroyed, and three destructions in all mean that
    // none ran twice.
    if (self) Object::DestroyImmediate(self->get_gameObject());
    EXPECT_FALSE(parent || self || sibling) << call;
    EXPECT_EQ(destructions, 3) << call;
  }
}

TEST_F(Lifecycle, AFailureIsLoggedAndTheOthersGoOn) {
  // Using an empty handle throws. The error is logged under the class of the probe, whose
  // neighbour still gets its Update.
  NewProbe<FrameProbe>("bad")->hooks["Update"] = [] { Handle<GameObject>()->SetActive(true); };
  NewProbe<FrameProbe>("good");
  RunFrames();
  EXPECT_THAT(Probe::TakeJournal(), testing::HasSubstr("bad.Update good.Update"));
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("FrameProbe: The object is missing, or has been destroyed"));
}

TEST_F(Lifecycle, TimedDestructionAndFixedStepsRunOnScaledTime) {
  const auto probe = NewProbe<FrameProbe>("a");
  int steps = 0;
  // Counts a step only if the time between frames reads as the fixed step while it runs.
  probe->hooks["Fixed"] = [&] { steps += Time::get_deltaTime() == 0.1f; };
  Time::set_fixedDeltaTime(0.1f);
  Time::set_timeScale(0.5f);
  // One second of scaled time is two real seconds at half speed. The probe is still there at 1.95,
  // which is 0.975 scaled, and gets 1 / 0.1 = 10 steps before it goes.
  Object::Destroy(probe, 1);

  RunFor(1.95);
  EXPECT_TRUE(probe);
  RunFor(0.05);
  EXPECT_FALSE(probe);
  EXPECT_EQ(steps, 10);
  EXPECT_NEAR(Time::get_unscaledTime(), 2, 1e-4);
}

// A scene that asks at once for the next, as a root scene does, is never drawn by itself. Only
// whole loads are run through so: one asked for in the background still opens in a later frame.
TEST_F(Lifecycle, AScenesStartsThatAskForTheNextOneOpenItBeforeItIsDrawn) {
  SceneManager::SetFinder([](const std::string& name) -> SceneManager::Builder {
    return [name] {
      const Handle<GameObject> object = NewObject(name);
      const Handle<FrameProbe> probe = object->AddComponent<FrameProbe>();
      if (name == "Root") probe->hooks["Start"] = [] { SceneManager::LoadScene("Login"); };
      if (name == "Login") probe->hooks["Start"] = [] { SceneManager::LoadSceneAsync("Later"); };
      return std::vector{object};
    };
  });
  // The finder is static and would otherwise outlast this test.
  const base::ScopeExit forget_scenes([] { SceneManager::SetFinder(nullptr); });
  std::vector<std::string> drawn;
  const Event<>::Handler draw = [&] { drawn.push_back(SceneManager::GetActiveScene().name); };
  FrameLoop::on_draw().Add(draw);

  SceneManager::LoadScene("Root");
  RunFrames(1);
  // Login is built and woken before Root is destroyed, and both scenes get their Start within one
  // frame. Root has no Update, since it was replaced before that phase.
  EXPECT_EQ(Probe::TakeJournal(),
            "Root.Awake Root.OnEnable Root.Start Login.Awake Login.OnEnable Root.OnDisable "
            "Root.OnDestroy Login.Start Login.Update Login.Pose Login.Late");
  RunFrames(3);
  FrameLoop::on_draw().Remove(draw);
  // One name for each of the four frames. Login asked in the background, so it is drawn once more
  // before Later opens.
  EXPECT_THAT(drawn, ElementsAre("Login", "Login", "Later", "Later"));
}

TEST_F(Lifecycle, PauseAndQuitAreDelivered) {
  NewProbe("a");
  // The repeated true changes nothing and brings no second Pause.
  for (const bool paused : {true, true, false}) FrameLoop::SetPaused(paused);
  FrameLoop::Shutdown();
  EXPECT_EQ(Probe::TakeJournal(), "a.Pause a.Resume a.Quit a.OnDisable a.OnDestroy");
}

using Messages = SceneTest;

TEST_F(Messages, ReachEveryComponentOfAnActiveObjectAtItsMostDerivedHandler) {
  const auto probe = NewProbe("a");
  const Handle<GameObject> object = probe->get_gameObject();
  // Disabled, yet it hears messages: what counts is whether the object is active.
  object->AddComponent<FrameProbe>()->set_enabled(false);
  Probe::TakeJournal();

  object->SendMessage("Hear", Vector3(1, 2, 3));
  object->SendMessage("NobodyListens");
  // FrameProbe has a handler of the same name as its base class, and just the derived one is
  // called. A message without any handler is ignored.
  EXPECT_EQ(Probe::TakeJournal(), "a.Hear((1.0, 2.0, 3.0)) a.HearDerived");

  // The hook bears the recorded text, which is "Hear()" without an argument. It destroys the first
  // receiver during delivery, and the second must still be reached.
  probe->hooks["Hear()"] = [&] { Object::DestroyImmediate(probe); };
  object->SendMessage("Hear");
  object->SetActive(false);
  object->SendMessage("Hear");
  EXPECT_EQ(Probe::TakeJournal(), "a.Hear() a.OnDisable a.OnDestroy a.HearDerived");
}

TEST_F(Messages, ACircleEndsEvenWhenItBranches) {
  const auto probe = NewProbe("a");
  probe->hooks["Hear()"] = [&] {
    // Two sends per call double the work at each level, so a limit on depth alone would not end
    // this soon. The circle is reported once.
    for (int i = 0; i < 2; ++i) probe->SendMessage("Hear");
  };
  probe->SendMessage("Hear");
  EXPECT_THAT(log.TakeErrors(), ElementsAre("The message Hear goes round in a circle"));

  Probe::TakeJournal();
  // Messages work again after the circle was broken. With an argument the text is "Hear(1)", so
  // the hook stays out of it.
  probe->SendMessage("Hear", 1);
  EXPECT_EQ(Probe::TakeJournal(), "a.Hear(1)");
}

TEST_F(Messages, FromAnotherThreadArriveInOrderWithTheNextFrame) {
  NewProbe("a");
  // Joined at once, so both messages are waiting before the journal is read. They arrive ahead of
  // Start.
  std::jthread([] {
    for (const char* text : {"1", "2"}) GameObject::PostMessage("a", "Hear", text);
  }).join();
  EXPECT_EQ(Probe::TakeJournal(), "");
  RunFrames();
  EXPECT_EQ(Probe::TakeJournal(), "a.Hear(1) a.Hear(2) a.Start");
}

// The counter is held by reference and must outlive the coroutine. The shared pointer is kept in
// the coroutine's frame, so its use count tells whether that frame still exists.
Routine Count(int& steps, std::shared_ptr<int> /*local*/ = nullptr) {
  for (;;) {
    ++steps;
    co_await WaitForSeconds{0.5f};
  }
}

using Routines = SceneTest;

TEST_F(Routines, StepAtOnceAndThenWaitOnScaledTime) {
  const auto probe = NewProbe("a");
  int steps = 0;
  const Ref<Coroutine> counting = probe->StartCoroutine(Count(steps));
  EXPECT_EQ(steps, 1);
  probe->StartCoroutine([](Probe& self, Ref<Coroutine> other) -> Routine {
    co_await other;
    self.Record("Joined");
    base::Fail("on purpose");
  }(*probe, counting));

  // Disabling the component does not stop its coroutines. One second adds two steps of 0.5 to the
  // first, and the second at a time scale of 0 adds none.
  probe->set_enabled(false);
  RunFor(1);
  Time::set_timeScale(0);
  RunFor(1);
  EXPECT_EQ(steps, 3);

  Probe::TakeJournal();
  // Stopping a coroutine also releases the one that waits for it, which then fails and is logged.
  probe->StopCoroutine(counting);
  RunFrames();
  EXPECT_EQ(Probe::TakeJournal(), "a.Joined");
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Probe: on purpose"));
}

TEST_F(Routines, EndWithTheirObjectEvenFromInside) {
  const auto probe = NewProbe("a");
  const auto local = std::make_shared<int>();
  int steps = 0;
  probe->StartCoroutine(Count(steps, local));
  probe->StartCoroutine([](Probe& self, int& count) -> Routine {
    co_await WaitForNextFrame{};
    // The running coroutine goes on to its next co_await and is not resumed from there, so count
    // is not set to -1.
    Object::DestroyImmediate(self.get_gameObject());
    co_await WaitForNextFrame{};
    count = -1;
  }(*probe, steps));

  RunFor(1);
  // The object went before the first half second was over, and the count of 1 below shows that the
  // frame with the other copy was freed.
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(local.use_count(), 1);
}

}  // namespace
}  // namespace client
