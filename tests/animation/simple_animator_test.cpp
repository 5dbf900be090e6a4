/*
 * Runs animation state machines built from records written in the tests and checks changes of
 * state, fades, events, root motion and loading of clips. A test fills `data` through AddState,
 * Link and AddEvents, calls Start() to build the machine and enter the default state, and then
 * moves time on with Step(), which returns the events heard since the last one. The Animation
 * component is disabled so that time passes in the machine alone. Conditions are checked when a
 * parameter is set as well as during a step, so many changes of state need no step.
 */
#include "animation/state-machine/simple_animator.h"

#include "animation/state-machine/random_clip_state.h"
#include "animation/state-machine/standard_names.h"
#include "bindings/generated/generated_binding.h"
#include "platform/engine/math/random.h"
#include "support/battle/battle_test.h"
#include "support/script/script_vm.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using Mode = TransitionConditionMode;
using State = SimpleAnimator::State;
using StateData = SimpleStateMachineData::SimpleStateData;

TEST(NameHash, RunsOverUtf16Units) {
  EXPECT_EQ(NameHash(""), 371857150);
  EXPECT_EQ(NameHash("abc"), 1099313834);
  EXPECT_EQ(static_cast<int>(EventEnum::E_PlayEffect), -1856976009);
  // The text is 10 bytes in UTF-8 but 4 units in UTF-16: one for each of the two characters and a
  // surrogate pair for the emoji. A hash over bytes or code points would differ.
  EXPECT_EQ(NameHash("攻击😀"), HashOfUnits(std::u16string_view(u"攻击😀")));
}

// Compares the names and their order, so adding, dropping or moving a function changes the result.
// A field such as currState takes three names in a row (get_, set_ and the bare one), and a second
// overload has a number after its plain name, as in AddNewState1.
TEST(SimpleAnimatorBinding, PublishesItsNamesInOrder) {
  std::string names;
  for (const BoundFunction& bound :
       GeneratedBinding::Of(*base::TypeOf<SimpleAnimator>()).functions()) {
    names += bound.name + " ";
  }
  EXPECT_EQ(
      names,
      "new_Instance_OverrideSimpleStateMachineData new_Instance_SimpleStateMachineData get_anim "
      "set_anim anim get_rootBone set_rootBone rootBone get_goTransform set_goTransform "
      "goTransform get_defaultState set_defaultState defaultState get_AnyState set_AnyState "
      "AnyState get_currState set_currState currState get_stateCount set_stateCount stateCount "
      "get_hashsetTrigger set_hashsetTrigger hashsetTrigger get_dictBool set_dictBool dictBool "
      "get_dictFloat set_dictFloat dictFloat get_dictInt set_dictInt dictInt get_parameterCount "
      "set_parameterCount parameterCount get_parameterList set_parameterList parameterList "
      "get_OnStateChangeDelInvoker set_OnStateChangeDelInvoker OnStateChangeDelInvoker "
      "get_OnAnimatorMoveDelInvoker set_OnAnimatorMoveDelInvoker OnAnimatorMoveDelInvoker "
      "get_OnEventFireInvoker set_OnEventFireInvoker OnEventFireInvoker "
      "get_OnClipReachEndInvoker set_OnClipReachEndInvoker OnClipReachEndInvoker "
      "get_OnExitTimeSatisfiedInvoker set_OnExitTimeSatisfiedInvoker OnExitTimeSatisfiedInvoker "
      "get_IgnoreCheckInView set_IgnoreCheckInView IgnoreCheckInView get_Pause set_Pause "
      "add_OnStateChangeDel remove_OnStateChangeDel add_OnAnimatorMoveDel "
      "remove_OnAnimatorMoveDel add_OnEventFire remove_OnEventFire add_OnClipReachEnd "
      "remove_OnClipReachEnd add_OnExitTimeSatisfied remove_OnExitTimeSatisfied "
      "add_OnTransition remove_OnTransition add_OnEndTransition remove_OnEndTransition Init "
      "LoadAnimationClip set_Speed get_Speed set_CurrStateSpeed get_CurrStateSpeed "
      "AddNewState_Instance_SimpleState AddNewState AddNewState_Instance_Vector2 AddNewState1 "
      "AddNewRandomClipState DeleteState GetState_Instance_String GetState "
      "GetState_Instance_Int32 GetState1 GetStateByHash ContainStateName ChangeParameterName "
      "RemoveParameter BuildParameterList GetNewTriggerName GetNewBoolName GetNewFloatName "
      "GetNewIntName AddBoolParameter RemoveBoolParameter AddTriggerParameter "
      "RemoveTriggerParameter AddIntParameter RemoveIntParameter AddFloatParameter "
      "RemoveFloatParameter SetClipId SetFadeClipId SetTrigger GetBool SetBool SetFloat SetInt "
      "CheckNeedToChangeState CheckAllBool GetParameterIndex get_InFadingState get_FadeDuration "
      "OnEnable OnDisable InLogicState Update SetView SampleOnce EnterState CrossFade "
      "ChangeState EnterStateByName EnterStateByHash EnterDefaultState GetSimpleState "
      "CopyStateMachineState SaveTriggerInfo SaveBoolInfo SaveFloatInfo SaveIntInfo "
      "RemoveAllClip Equals_Instance_Object Equals Equals_Static_Object_Object Equals1 "
      "GetHashCode GetType ToString ReferenceEquals ");
}

/// Machines are written here and stepped by hand, on a model with a root bone.
class SimpleAnimatorTest : public test::BattleTest {
 protected:
  SimpleAnimatorTest() {
    // AddState returns a reference into this vector, and tests hold on to it while adding more
    // states. The reserved room keeps the vector from moving its elements, so a test may add at
    // most eight states.
    data->statesData.reserve(8);
    data->arrTriggerKey = {"go"};
    // "go" is also a trigger, which lets a test show that the two kinds are kept apart. "b" stands
    // before "a" on purpose: the order of the keys decides which bool is checked first.
    data->arrBoolKey = {"go", "b", "a"};
    data->arrFloatKey = {"f"};
    data->arrIntKey = {"i"};
    clips->set_enabled(false);
  }

  StateData& AddState(const std::string& name, const std::string& clip = "Stand") {
    StateData& state = data->statesData.emplace_back();
    state.name = name;
    state.clipPathFilenameArray = {"Clips/" + clip};
    return state;
  }

  // The source name is taken from `from`, so its name must already be set. `from` may also be
  // data->anyStateData, whose transitions start from any state not excepted.
  static void Link(StateData& from, const std::string& to, float fade, TransitionCondition when) {
    auto& transition = from.transisData.emplace_back();
    transition.srcName = from.name;
    transition.destName = to;
    transition.duration = fade;
    transition.conditions = {std::move(when)};
  }
  static TransitionCondition If(const std::string& name) {
    return {.parameter = name, .mode = Mode::If};
  }
  static TransitionCondition After(float exit_time) { return {.exitTime = exit_time}; }

  /// Each is named after its time.
  static void AddEvents(StateData& state, const std::vector<float>& times) {
    auto& events = state.eventDataList.emplace_back();
    events.times = times;
    for (const float time : times) events.funcNames.push_back(fmt::format("{}", time));
  }

  void Start() { Start(MakeRef<SimpleAnimator>(data)); }
  // The listeners are added after the default state is entered, so `heard` starts out empty.
  // Starting a second time replaces the machine.
  void Start(Ref<SimpleAnimator> built) {
    machine = std::move(built);
    machine->Init(clips, root, model->get_transform());
    machine->EnterDefaultState(0);
    machine->add_OnEventFire([this](auto event) { heard.push_back(event->funcName); });
    machine->add_OnClipReachEnd([this](State) { heard.push_back("end"); });
  }

  // After Update only `heard` is touched and not `machine`, which a listener may have set to null
  // in the meantime.
  std::vector<std::string> Step(float seconds) {
    machine->Update(seconds);
    return std::exchange(heard, {});
  }
  std::string Current() const { return machine->currState->get_name(); }
  float Weight(const std::string& name) const { return machine->GetState(name)->get_StateWeight(); }

  const Ref<SimpleStateMachineData> data = MakeRef<SimpleStateMachineData>();
  const Handle<GameObject> model = NewObject("Model");
  const Handle<Transform> root = NewObject("Root", model)->get_transform();
  const Handle<Animation> clips = model->AddComponent<Animation>();
  Ref<SimpleAnimator> machine;
  std::vector<std::string> heard;
};

TEST_F(SimpleAnimatorTest, ConditionsCompareFloatsTheOtherWayRound) {
  AddState("A");
  Start();
  machine->SetFloat("f", 0.3f);
  machine->SetInt("i", 7);
  const struct {
    const char* parameter;
    Mode mode;
    bool holds;
  } cases[] = {
      {"f", Mode::Greater, true}, {"f", Mode::Less, false},     {"i", Mode::Greater, true},
      {"i", Mode::Less, false},   {"i", Mode::Equals, false},   {"f", Mode::NotEqual, true},
      {"a", Mode::IfNot, true},   {"none", Mode::IfNot, false}, {"none", Mode::NotEqual, false},
      {"a", Mode{0}, false},
  };
  for (const auto& [parameter, mode, holds] : cases) {
    // 0.5 is the bound for floats and 5 the bound for ints.
    const TransitionCondition condition{1, parameter, mode, 0.5f, 5};
    EXPECT_EQ(condition.IsSatisfied(*machine, {}, false), holds) << parameter << int(mode);
  }
}

TEST_F(SimpleAnimatorTest, AfterAChangeOnlyBoolsAreCheckedAndInTheirOwnOrder) {
  Link(AddState("A"), "B", 0, If("go"));
  StateData& b = AddState("B");
  Link(b, "A", 0, {.parameter = "i", .mode = Mode::Equals});
  Link(b, "ByA", 0, If("a"));
  Link(b, "ByB", 0, If("b"));
  AddState("ByA");
  AddState("ByB");
  Start();

  // The link from B back to A already holds, since i is 0, but ints aren't checked on entering a
  // state, so the machine stays in B. Setting i to the same 0 below does check it and leads to A.
  EXPECT_EQ(machine->SetTrigger("go"), machine->GetState("B"));
  EXPECT_FALSE(machine->SetTrigger("go"));  // Used up, though it led nowhere.
  EXPECT_FALSE(machine->GetBool("go"));
  EXPECT_EQ(Current(), "B");
  machine->SetInt("i", 0);
  EXPECT_EQ(Current(), "A");

  // The last argument puts off the check, so both bools are true before anything reacts. On
  // entering B they are tried in the order of the keys, where "b" comes first, although the link
  // on "a" was added earlier and "a" was set earlier.
  machine->SetBool("a", true, false);
  machine->SetBool("b", true, false);
  machine->SetTrigger("go");
  EXPECT_EQ(Current(), "ByB");
}

TEST_F(SimpleAnimatorTest, AnAnyStateTransitionTakenToItselfLosesItsFade) {
  AddState("A");
  AddState("Hit", "Swing").needResetStateTimeWhenEnterSelf = false;
  AddState("Safe", "Run").exceptFromAnyState = true;
  Link(data->anyStateData, "Hit", 0.2f, If("go"));
  Start();

  machine->SetTrigger("go");
  EXPECT_TRUE(machine->get_InFadingState());
  Step(0.125f);
  machine->SetTrigger("go");
  // Hit is entered from itself, so its clip starts over. The time since entering keeps the 0.125
  // of the step, because the reset is turned off for this state.
  EXPECT_EQ(machine->currState->animTimeLine, 0);
  EXPECT_EQ(machine->currState->timeSinceEnter, 0.125f);

  machine->EnterStateByName("A");
  machine->SetTrigger("go");
  // The fade was lost for good, not just for that one change: the same transition now leads from A
  // to Hit without one.
  EXPECT_FALSE(machine->get_InFadingState());
  machine->EnterStateByName("Safe");
  EXPECT_FALSE(machine->SetTrigger("go"));
}

TEST_F(SimpleAnimatorTest, ACircleEndsAtTwentyChangesEvenWhenItBranches) {
  AddState("Rest");
  // Both links of a state hold at once and lead to the other state. If the limit applied to each
  // branch and not to the whole chain, the changes would multiply with every level instead of
  // ending at 20.
  for (const auto& [from, to] : {std::pair("A", "B"), std::pair("B", "A")}) {
    StateData& state = AddState(from);
    Link(state, to, 0, After(0));
    Link(state, to, 0, {.parameter = "a", .mode = Mode::IfNot});
  }
  Start();
  int changes = 0;
  machine->add_OnStateChangeDel([&](State, State) { ++changes; });

  machine->EnterStateByName("A");
  EXPECT_EQ(changes, 20);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Model Find a circle!B->A"));
  // The machine must still accept a change after it has broken off a circle.
  machine->EnterStateByName("Rest");
  EXPECT_EQ(Current(), "Rest");
}

TEST_F(SimpleAnimatorTest, ACrossFadeTakesFrameTimeAndFiresOnlyTheIncomingEvents) {
  StateData& run = AddState("Run", "Run");
  run.logicState = ELogicState::E_Run;
  AddEvents(run, {0.2f});
  Link(run, "Swing", 0.5f, If("go"));
  AddEvents(AddState("Swing", "Swing"), {0.1f});
  Start();
  machine->add_OnEndTransition([&](State) { heard.push_back("faded"); });
  machine->set_Speed(0.5f);

  machine->SetTrigger("go");
  // At half speed the clip moves 0.125 and passes the event at 0.1. The fade counts the full 0.25
  // of its 0.5 seconds, so the weights are already even; counted at half speed, Swing would be at
  // 0.25.
  EXPECT_THAT(Step(0.25f), ElementsAre("0.1"));
  EXPECT_THAT((std::array{Weight("Run"), Weight("Swing")}), ElementsAre(0.5f, 0.5f));
  EXPECT_THAT(root->get_localPosition(), IsNear({0, 0.125f * 0.5f / 2, 0}));
  // Run would have reached its event at 0.2 by now, but the state being faded out stays silent.
  EXPECT_THAT(Step(0.25f), IsEmpty());
  EXPECT_THAT(Step(0.25f), ElementsAre("faded"));
  // Three steps at half speed would make 0.375, but the step in which the fade ends doesn't move
  // the clip on.
  EXPECT_EQ(machine->currState->animTimeLine, 0.25f);
  EXPECT_TRUE(machine->InLogicState(ELogicState::E_Run));
}

TEST_F(SimpleAnimatorTest, AFadeThatCutsInKeepsTheHeavierState) {
  Link(AddState("A", "Stand"), "B", 1, If("go"));
  Link(AddState("B", "Run"), "C", 1, If("go"));
  AddState("C", "Swing");
  Start();
  // The fade from A to B takes one second, so after 0.25 A weighs 0.75 and B 0.25, and after 0.75
  // it is the other way round. When the change to C cuts in, the heavier state stays to be faded
  // out and the other's animation is disabled.
  for (const auto& [faded, kept, dropped] : {std::tuple(0.25f, "A", "B"), {0.75f, "B", "A"}}) {
    machine->EnterDefaultState(0);
    machine->SetTrigger("go");
    Step(faded);
    machine->SetTrigger("go");
    EXPECT_EQ(Weight(kept), 0.75f);
    EXPECT_FALSE(machine->GetState(dropped)->relatedState->get_enabled());
  }
}

TEST_F(SimpleAnimatorTest, EventsFireInOrderAcrossALoopButNotInAClipsLastStep) {
  // The times are given out of order and still fire in order. Stand loops after 1 second: the
  // second step goes from 0.85 to 1.15 and meets 0.9, then 0 and 0.1 of the next round.
  AddEvents(AddState("Loop"), {0.9f, 0.1f, 0});
  AddEvents(AddState("Once", "Swing"), {0.5f, 0.98f, 1});
  Start();
  EXPECT_THAT(Step(0.85f), ElementsAre("0", "0.1"));
  EXPECT_THAT(Step(0.3f), ElementsAre("0.9", "0", "0.1"));
  EXPECT_THAT(Step(0.8f), ElementsAre("0.9"));

  machine->EnterStateByName("Once");
  EXPECT_THAT(Step(0.96f), ElementsAre("0.5"));
  // This step goes from 0.96 past the end at 1. It reports the end in place of the events at 0.98
  // and 1, and the step after it doesn't report the end again.
  EXPECT_THAT(Step(0.1f), ElementsAre("end"));
  EXPECT_THAT(Step(0.1f), IsEmpty());
}

TEST_F(SimpleAnimatorTest, AListenerMayRestartTheStateOrDropTheMachine) {
  AddEvents(AddState("A"), {0.1f, 0.2f, 0.9f});
  Start();
  // Kept in a variable because removing a listener takes the same delegate that was added.
  const SimpleAnimator::DelegateOnEventFire restart = [&](auto) { machine->EnterStateByName("A"); };
  machine->add_OnEventFire(restart);
  // The restart at 0.1 drops the rest of the step, so 0.2 isn't heard. The state then stands at 0,
  // and the next half second passes 0.1 and 0.2 again.
  EXPECT_THAT(Step(0.5f), ElementsAre("0.1"));
  machine->remove_OnEventFire(restart);
  EXPECT_THAT(Step(0.5f), ElementsAre("0.1", "0.2"));

  const WeakRef<SimpleAnimator> dropped = machine;
  // The step goes from 0.5 to 1.15 and the machine loses its last strong reference at the first
  // event, 0.9. Update has to keep the machine alive until it returns, as the event at 0.1 still
  // arrives; after that the weak reference is empty.
  machine->add_OnEventFire([&](auto) { machine = nullptr; });
  EXPECT_THAT(Step(0.65f), ElementsAre("0.9", "0.1"));
  EXPECT_FALSE(dropped);
}

TEST_F(SimpleAnimatorTest, AHoldAndALongerDurationPutOffTheExit) {
  StateData& held = AddState("Held", "Swing");
  held.pauseDuration = 0.5f;
  Link(held, "Next", 0, After(1));
  AddState("Next");
  Start();
  // The clip now takes 2 seconds, and the exit at its end moves with it.
  machine->currState->SetDurationChangeExitTime(2);

  Step(0.25f);
  EXPECT_EQ(machine->currState->animTimeLine, 0);
  Step(1.5f);
  // The step that outlasts the hold counts in full: 1.5 of 2 seconds is 0.75, with nothing taken
  // off for the 0.25 of hold that was left.
  EXPECT_EQ(machine->currState->GetPlayPercent(), 0.75f);
  Step(0.5f);
  // The clip has reached its end, but the exit time is checked against the position before the
  // step. The change therefore comes with the next step, even one of no length.
  EXPECT_EQ(Current(), "Held");
  Step(0);
  EXPECT_EQ(Current(), "Next");
}

TEST_F(SimpleAnimatorTest, AStateEnteredAgainStartsItsEventsAfreshThroughItsHold) {
  StateData& held = AddState("Held", "Swing");
  held.pauseDuration = 0.5f;
  AddEvents(held, {0.55f});
  AddState("Other");
  Start();
  // This step completes the hold of 0.5 and plays in full, so the clip stands at 0.5 and the next
  // 0.1 passes the event at 0.55.
  Step(0.5f);
  EXPECT_THAT(Step(0.1f), ElementsAre("0.55"));

  test::ScriptVm vm;
  vm.Publish<SimpleAnimator, SimpleState>();
  vm.SetGlobal("machine", machine);
  vm.Run("machine:EnterStateByName('Other') machine:Update(0.1) machine:EnterStateByName('Held')");
  // Three steps of 0.1 stay within the hold, so a position left over from the first visit would
  // show here as an early event. The steps after it bring the clip to 0.3 and then 0.6.
  vm.Run("for frame = 1, 3 do machine:Update(0.1) end");
  EXPECT_THAT(std::exchange(heard, {}), IsEmpty());
  EXPECT_THAT(Step(0.3f), IsEmpty());
  EXPECT_THAT(Step(0.3f), ElementsAre("0.55"));
}

TEST_F(SimpleAnimatorTest, RootMotionMovesTheOwnerButOnlyAlongXDuringAFade) {
  Link(AddState("Stand"), "Dash", 0.5f, If("go"));
  StateData& dash = AddState("Dash", "Dash");
  // One flag for each clip slot, x and y apart: a set flag passes that axis of the root's motion
  // on to the owner.
  dash.xFlagDataList = dash.yFlagDataList = {true};
  Start();
  model->transform().set_eulerAngles({0, 0, 90});

  machine->EnterStateByName("Dash");
  Step(0.25f);
  Step(0.25f);
  // In half a second Dash moves the root by (2, 1). Turned by the owner's 90 degrees about z this
  // becomes (-1, 2), and the root itself stays in place.
  EXPECT_THAT(model->transform().get_position(), IsNear({-1, 2, 0}));
  EXPECT_THAT(root->get_localPosition(), IsNear({}));

  model->transform().SetLocal({}, {}, Vector3::get_one());
  machine->EnterDefaultState(0);
  machine->SetTrigger("go");
  Step(0.25f);
  // A quarter of a second of Dash is (1, 0.5), and halfway through the fade half of it counts. The
  // x part, 0.5, moves the owner; the y part, 0.25, stays on the root until the fade is over.
  EXPECT_THAT(model->transform().get_position(), IsNear({0.5f, 0, 0}));
  EXPECT_THAT(root->get_localPosition(), IsNear({0, 0.25f, 0}));
  Step(0.25f);
  EXPECT_THAT(model->transform().get_position(), IsNear({2, 0, 0}));
}

TEST_F(SimpleAnimatorTest, SlotsLoadWhenNeededAndCanBeBlended) {
  AddState("A").clipPathFilenameArray = {"Clips/Stand", "Clips/Dash", "Clips/Missing"};
  Start();
  // Three slots are listed but just the first is loaded, so the missing clip causes no warning
  // yet.
  EXPECT_EQ(clips->GetClipCount(), 1);

  machine->SetFadeClipId("A", 0, 1, 0.25f);
  Step(0.5f);
  // After half a second Dash stands at (2, 1), and a share of 0.25 gives (0.5, 0.25).
  EXPECT_THAT(root->get_localPosition(), IsNear({0.5f, 0.25f, 0}));
  // The slots are 0 to 2, so 3 is ignored and the slot from the blend stays.
  machine->SetClipId("A", 3);
  EXPECT_EQ(machine->currState->clipId, 1);

  machine->SetClipId("A", 2);
  EXPECT_TRUE(machine->currState->isEmpty);
  EXPECT_THAT(log.TakeWarnings(), Contains("ResLoader.Load(Clips/Missing) == null"));
  log.TakeErrors();
}

TEST_F(SimpleAnimatorTest, ARandomStateDrawsItsSlotByWeight) {
  StateData& idle = AddState("Idle");
  idle.isRandomState = true;
  idle.clipPathFilenameArray = {"Clips/Stand", "Clips/Run", "Clips/Swing"};
  // The third slot has no weight and counts as 0. What the weights leave over, 0.25 here, falls to
  // the first slot although its own weight is 0.
  idle.clipWeights = {0, 0.75f};
  Start();
  // Seeded after Start(), which enters Idle and draws once itself, so the 400 draws below are the
  // same on each run. The expected 0.75 * 400 is 300.
  Random::InitState(1);

  int drawn[3] = {};
  for (int i = 0; i < 400; ++i) ++drawn[machine->EnterStateByName("Idle")->clipId];
  EXPECT_NEAR(drawn[1], 300, 40);
  EXPECT_EQ(drawn[2], 0);
}

TEST_F(SimpleAnimatorTest, AnOverrideReplacesSlotsAndTimingPastAnUnknownState) {
  Start(MakeRef<SimpleAnimator>(
      ResLoader::Load<OverrideSimpleStateMachineData>("Units/WolfMachine")));
  const State attack = machine->GetState("Attack");
  EXPECT_EQ(machine->currState->get_clip(), ResLoader::Load<AnimationClip>("Clips/Run"));
  // The per-slot lists grow together: two clips come with two flags and two event lists, even
  // where there are no events.
  EXPECT_THAT(attack->clipPathFilenameList, ElementsAre("Clips/Swing", "Clips/Dash"));
  EXPECT_THAT(attack->xFlagList, ElementsAre(false, true));
  EXPECT_THAT(attack->eventsList, ElementsAre(IsEmpty(), IsEmpty()));
  EXPECT_EQ(attack->transis[0]->duration, 0.1f);
  EXPECT_EQ(attack->transis[0]->conditions[0].exitTime, 0.5f);
  EXPECT_EQ(machine->GetState("Run")->get_speed(), 2);
}

TEST_F(SimpleAnimatorTest, FaultyAssetsGiveAMachineThatDoesNoHarm) {
  // The override has no machine to override. Entering, stepping and setting a trigger must all do
  // nothing, with one error for the whole run.
  Start(MakeRef<SimpleAnimator>(MakeRef<OverrideSimpleStateMachineData>()));
  Step(1);
  EXPECT_FALSE(machine->SetTrigger("go"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("empty SimpleStateMachineData"));

  Link(AddState("A"), "Nowhere", 0, After(0));
  // The one state there is has index 0, so this default names none, and the machine starts in A
  // all the same.
  data->defaultStateId = 1;
  Start();
  Step(1);
  EXPECT_EQ(Current(), "A");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(EndsWith("from A leads to no state: Nowhere")));
}

TEST_F(SimpleAnimatorTest, AStateWritesItselfBackAsARecord) {
  StateData& a = AddState("A");
  a.isRandomState = true;
  AddEvents(a, {0.9f, 0.1f, 0.5f});
  // The time 0.5 is left without a name, so its event is dropped; the other two come back sorted
  // by time.
  a.eventDataList[0].funcNames.pop_back();
  Link(a, "A", 0.25f, After(0.75f));
  Start();

  StateData written(*machine->currState);
  EXPECT_THAT(written.eventDataList[0].funcNames, ElementsAre("0.1", "0.9"));
  // A random state written without weights gets a 0 for its one slot.
  EXPECT_THAT(written.clipWeights, ElementsAre(0));
  EXPECT_EQ(written.FindSpecifiedTransition("A", "A", 0)->FindExitTimeCondition()->exitTime, 0.75f);
}

}  // namespace
}  // namespace client
