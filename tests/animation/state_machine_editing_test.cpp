/*
 * Checks edits to a live state machine and, further down, a tool set that previews particle
 * effects. The state machine tests build a SimpleAnimator from plain data, edit it from C++ or
 * from a script that sees the same object as a global, then read its lists back directly. An edit
 * has to keep several things in step: transitions, their conditions, the default state, the
 * parameter list and the lists that run parallel to the clips. The preview test adds one effect
 * twice with different arguments and compares how the two are placed, started and scrubbed.
 */
#include "animation/state-machine/random_clip_state.h"
#include "animation/state-machine/simple_animator.h"
#include "animation/state-machine/simple_rigmotion_preview_tool_set.h"
#include "support/battle/battle_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using testing::ElementsAre;
using testing::IsEmpty;
using Mode = TransitionConditionMode;
using StateData = SimpleStateMachineData::SimpleStateData;

/// A machine of three states: A and the any-state lead to B on "go", B leads to A on "back".
class StateMachineEditing : public test::BattleTest {
 protected:
  StateMachineEditing() {
    // The trigger "go" is listed among the bools too; the machine's parameter list shows it once,
    // in the bools' part.
    data->arrTriggerKey = {"go"};
    data->arrBoolKey = {"go", "back"};
    data->arrFloatKey = {"speed"};
    data->arrIntKey = {"combo"};
    // AddState returns a reference into this list. With room for three, adding a later state does
    // not move the earlier ones.
    data->statesData.reserve(3);
    // A link names its destination by string, so A can point at B before B has been added.
    Link(AddState("A"), "B", "go");
    Link(AddState("B"), "A", "back");
    AddState("C");
    Link(data->anyStateData, "B", "go");
    machine = MakeRef<SimpleAnimator>(data);
    vm.SetGlobal("m", machine);
  }

  StateData& AddState(const std::string& name) {
    StateData& state = data->statesData.emplace_back();
    state.name = name;
    return state;
  }

  // Copies the source's name into the transition, so a state must have its name before it is
  // linked.
  static void Link(StateData& from, const std::string& to, const std::string& parameter) {
    auto& transition = from.transisData.emplace_back();
    transition.srcName = from.name;
    transition.destName = to;
    transition.conditions = {{.parameter = parameter, .mode = Mode::If}};
  }

  // Goes through the transitions in order, so a test can see a rename in the conditions themselves
  // and not just in the parameter list.
  static std::vector<std::string> Tested(const SimpleState& state) {
    std::vector<std::string> names;
    for (const auto& transition : state.transis) {
      for (const auto& condition : transition->conditions) names.push_back(condition.parameter);
    }
    return names;
  }

  const Ref<SimpleStateMachineData> data = MakeRef<SimpleStateMachineData>();
  Ref<SimpleAnimator> machine;
};

// The machine starts without states, which shows that the first addition sets the default and the
// second leaves it alone.
TEST_F(StateMachineEditing, NewStatesTakeTheirPlaceAndOnlyTheFirstBecomesTheDefault) {
  const auto empty = MakeRef<SimpleAnimator>(MakeRef<SimpleStateMachineData>());
  vm.SetGlobal("e", empty);
  vm.Run(R"(
    e:AddNewState1(Vector2.new(3, 4))
    e:AddNewRandomClipState(Vector2.new(0, 1)))");
  ASSERT_EQ(empty->stateCount, 2);
  const SimpleAnimator::State first = empty->GetState(0);
  EXPECT_EQ(first->get_name(), "New State (3.0, 4.0)");
  EXPECT_EQ(first->position, Vector2(3, 4));
  EXPECT_EQ(first->get_speed(), 1);
  EXPECT_EQ(first->clipList.size(), 1);
  EXPECT_EQ(empty->defaultState, first);

  const auto random = Cast<RandomClipState>(empty->GetState(1));
  ASSERT_TRUE(random);
  EXPECT_EQ(random->get_name(), "New Random Clip State");
  EXPECT_THAT(random->weights, ElementsAre(1));
  EXPECT_EQ(vm.Eval<std::string>("e:GetState1(0):get_name()"), "New State (3.0, 4.0)");
}

// B is referred to in three ways here: by A's transition, by the any-state's transition and as the
// default state. Deleting it must clear all three.
TEST_F(StateMachineEditing, ADeletedStateTakesEveryWayIntoItAlong) {
  const SimpleAnimator::State a = machine->GetState("A");
  const SimpleAnimator::State b = machine->GetState("B");
  machine->defaultState = b;
  vm.Run("m:DeleteState(m:GetState('B'))");
  EXPECT_EQ(machine->stateCount, 2);
  EXPECT_FALSE(machine->GetState("B"));
  EXPECT_FALSE(machine->defaultState);
  EXPECT_THAT(a->transis, IsEmpty());
  EXPECT_THAT(machine->AnyState->transis, IsEmpty()) << "no way left to a state that is gone";

  // The walked lists followed: the trigger that led to B now leads nowhere.
  machine->EnterStateByName("A");
  // SetTrigger returns the state it leads to, or null when no transition answers.
  EXPECT_FALSE(machine->SetTrigger("go"));
  EXPECT_EQ(machine->currState, a);

  vm.Run("m:DeleteState(m:GetState('B'))");  // Not listed: nothing.
  EXPECT_EQ(machine->stateCount, 2);
}

TEST_F(StateMachineEditing, ParametersAreAddedRenamedAndRemovedInTheirPlaces) {
  vm.Run(R"(
    m:AddBoolParameter(m:GetNewBoolName())
    m:AddIntParameter('combo', 9)       -- an int already: nothing
    m:AddFloatParameter('rate', 0.5)
    m:AddTriggerParameter('hit'))");
  // Kinds stay together: exit time, then bools with triggers, then floats, then ints. So "hit",
  // though added last, stands before "speed", and "rate" has index 6 behind the exit time, four
  // bools and one float.
  EXPECT_THAT(machine->parameterList, ElementsAre("Exit Time", "go", "back", "New Bool 0", "hit",
                                                  "speed", "rate", "combo"));
  EXPECT_EQ(machine->parameterCount, 8);
  // The refused add leaves the old value: 0, not 9.
  EXPECT_EQ(*machine->dictInt.Find("combo"), 0);
  EXPECT_EQ(vm.Eval<int>("m:GetParameterIndex('rate')"), 6);
  EXPECT_EQ(vm.Eval<int>("m:GetParameterIndex('Exit Time')"), 0);

  // A name of another kind is taken: nothing. A trigger stays one, and false.
  machine->SetBool("go", true, false);
  // "combo" is an int already, so "speed" keeps its name. "attack" is free, so "go" takes it and
  // stays at index 1.
  vm.Run("m:ChangeParameterName('speed', 'combo'); m:ChangeParameterName('go', 'attack')");
  EXPECT_THAT(machine->hashsetTrigger, ElementsAre("attack", "hit"));
  EXPECT_THAT(machine->parameterList, ElementsAre("Exit Time", "attack", "back", "New Bool 0",
                                                  "hit", "speed", "rate", "combo"));
  EXPECT_FALSE(machine->GetBool("attack"));
  EXPECT_THAT(Tested(*machine->GetState("A")), ElementsAre("attack"));
  EXPECT_THAT(Tested(*machine->AnyState), ElementsAre("attack")) << "the any-state follows";
  // C has no transitions of its own, so the any-state's is the one that answers "attack".
  machine->EnterStateByName("C");
  EXPECT_EQ(machine->SetTrigger("attack"), machine->GetState("B")) << "and still leads there";

  // Index 1 is "attack", and 99 lies past the end and is ignored. "back" is a bool but no trigger,
  // so removing it as a trigger does nothing.
  vm.Run("m:RemoveParameter(1); m:RemoveParameter(99); m:RemoveTriggerParameter('back')");
  EXPECT_THAT(machine->hashsetTrigger, ElementsAre("hit"));
  EXPECT_THAT(machine->parameterList,
              ElementsAre("Exit Time", "back", "New Bool 0", "hit", "speed", "rate", "combo"));
  vm.Run(
      "m:RemoveFloatParameter('rate'); m:RemoveIntParameter('combo'); "
      "m:RemoveBoolParameter('back')");
  EXPECT_THAT(machine->parameterList, ElementsAre("Exit Time", "New Bool 0", "hit", "speed"));

  std::vector<std::string> names;
  std::vector<float> values;
  machine->SaveFloatInfo(names, values);
  EXPECT_THAT(names, ElementsAre("speed"));
  EXPECT_THAT(values, ElementsAre(0));
}

TEST_F(StateMachineEditing, NewNamesTakeTheSmallestFreeNumber) {
  // Numbers 0 and 2 are taken, and the gap between them is filled: 1, not 3. Each kind counts
  // under its own prefix, so floats and ints still start at 0.
  machine->AddBoolParameter("New Bool 0");
  machine->AddBoolParameter("New Bool 2");
  machine->AddTriggerParameter("New Trigger 0");
  EXPECT_EQ(machine->GetNewBoolName(), "New Bool 1");
  EXPECT_EQ(machine->GetNewTriggerName(), "New Trigger 1");
  EXPECT_EQ(machine->GetNewFloatName(), "New Float 0");
  EXPECT_EQ(machine->GetNewIntName(), "New Int 0");
}

TEST_F(StateMachineEditing, SlotsStayAlignedAndACopyHasEmptyOnes) {
  const auto c = MakeRef<SimpleState>(machine);
  EXPECT_EQ(c->get_name(), "New State 0");
  const auto clip = MakeRef<AnimationClip>();
  c->AddClip(clip);
  c->AddClip(clip);  // Listed already: a slot of its own all the same.
  ASSERT_EQ(c->clipList.size(), 2);
  // A slot is one index across five lists. A list left behind by an add or a removal would pair a
  // clip with another clip's data.
  for (const std::size_t size : {c->clipPathFilenameList.size(), c->eventsList.size(),
                                 c->yFlagList.size(), c->xFlagList.size()}) {
    EXPECT_EQ(size, 2);
  }
  // With two slots the valid indexes are 0 and 1, so these two lie just outside either end.
  EXPECT_FALSE(c->RemoveClipAt(-1));
  EXPECT_FALSE(c->RemoveClipAt(2));
  EXPECT_TRUE(c->RemoveClipAt(0));
  EXPECT_FALSE(c->RemoveClipAt(0)) << "the only slot stays";
  EXPECT_EQ(c->xFlagList.size(), 1);

  // A null clip takes a slot too, which brings the count back to two.
  c->AddClip(nullptr);
  c->set_speed(2);
  // A has a transition to B, so the empty list below shows that a copy leaves the transitions out.
  const auto copy = MakeRef<SimpleState>(machine->GetState("A"));
  EXPECT_EQ(copy->get_name(), "A_copy");
  EXPECT_THAT(copy->transis, IsEmpty());
  const auto twin = MakeRef<SimpleState>(c);
  EXPECT_EQ(twin->get_speed(), 2);
  EXPECT_EQ(twin->clipList.size(), 2);
  EXPECT_THAT(twin->clipPathFilenameList, ElementsAre("", ""));
  EXPECT_TRUE(twin->eventsList[0].empty() && twin->eventsList[1].empty());
}

TEST_F(StateMachineEditing, RandomWeightsFollowTheirSlotsAndNormalize) {
  const auto random = MakeRef<RandomClipState>(machine, Vector2());
  random->AddClip(MakeRef<AnimationClip>());
  random->AddClip(MakeRef<AnimationClip>());
  EXPECT_THAT(random->weights, ElementsAre(1, 0, 0));
  EXPECT_EQ(random->clipList.size(), 3) << "each slot has the clip it was given";

  random->weights = {0, 0, 0};
  // Weights that sum to zero cannot be scaled to 1, so the first slot gets the whole weight.
  random->NormalizeWeight();
  EXPECT_THAT(random->weights, ElementsAre(1, 0, 0));
  // The weight comes first, then the slot. Slot 1 becomes 3, the weights 1, 3, 0 sum to 4, and
  // dividing by that gives 0.25, 0.75, 0.
  random->SetWeight(3, 1, true);
  EXPECT_THAT(random->weights, ElementsAre(0.25f, 0.75f, 0));
  random->SetWeight(5, 7, true);  // No such slot.
  EXPECT_TRUE(random->RemoveClipAt(0));
  // The removal drops slot 0's 0.25 without normalizing again, so the rest sums to 0.75.
  EXPECT_THAT(random->weights, ElementsAre(0.75f, 0));
}

TEST_F(StateMachineEditing, ATransitionKeepsOneConditionAtLeast) {
  SimpleTransition& transition = *machine->GetState("A")->transis.front();
  const TransitionCondition added = transition.AddCondition();
  EXPECT_EQ(added.mode, Mode::ExitTime);
  EXPECT_EQ(added.exitTime, 1);
  EXPECT_EQ(transition.get_conditionCount(), 2);
  transition.RemoveCondition(added);
  EXPECT_EQ(transition.conditions.front().parameter, "go");
  // Taking out the last condition puts an exit time condition in its place, so the count stays at
  // 1.
  transition.RemoveCondition(transition.conditions.front());
  ASSERT_EQ(transition.get_conditionCount(), 1);
  EXPECT_EQ(transition.conditions.front().mode, Mode::ExitTime);
  EXPECT_EQ(transition.conditions.front().parameter, "Exit Time");
}

}  // namespace
}  // namespace client

namespace client {
namespace {

class PreviewToolSetTest : public test::EngineTest {
 protected:
  PreviewToolSetTest() {
    const Handle<GameObject> object = NewObject(SimpleRigmotionPreviewToolSet::kObjectName);
    tools = object->AddComponent<SimpleRigmotionPreviewToolSet>();
    tools->rootParticle = NewObject("Particles", object);
    effect = NewObject("Spark")->AddComponent<ParticleSystem>();
    // Kept from starting by itself, so that isPlaying later reflects what AddParticleSystem did.
    effect->playOnAwake = false;
    effect->get_transform()->set_localPosition({0, 2, 0});
    // A nested system, to show that a speed reaches the children as well.
    NewObject("Sparkle", effect->get_gameObject())->AddComponent<ParticleSystem>();
  }

  Handle<SimpleRigmotionPreviewToolSet> tools;
  Handle<ParticleSystem> effect;
};

TEST_F(PreviewToolSetTest, EffectsPlayUnderTheRootAndFollowTheScrubbedClip) {
  EXPECT_EQ(SimpleRigmotionPreviewToolSet::Get(), tools);
  const Handle<Transform> actor = NewObject("Actor")->get_transform();
  actor->set_position({5, 0, 0});
  tools->AddParticleRootToActor(actor);
  EXPECT_THAT(tools->rootParticle->get_transform()->get_position(), test::IsNear({5, 0, 0}));

  // The arguments after the flag are position, rotation, event time and speed. With the flag set
  // the instance keeps the effect's own local position (0, 2, 0), and the given (1, 1, 1) goes
  // unused; the second call, without it, uses the given one.
  tools->AddParticleSystem(effect, true, {1, 1, 1}, Quaternion::get_identity(), 0.5f, 2);
  tools->AddParticleSystem(effect->get_gameObject(), false, {1, 1, 1}, Quaternion::get_identity(),
                           0, 0.5f);
  ASSERT_EQ(tools->listParticleSystemInfo.size(), 2);
  const Handle<ParticleSystem> fast = tools->listParticleSystemInfo[0].particleSystem;
  const Handle<ParticleSystem> slow = tools->listParticleSystemInfo[1].particleSystem;
  EXPECT_THAT(fast->get_transform()->get_localPosition(), test::IsNear({0, 2, 0})) << "followed";
  EXPECT_THAT(slow->get_transform()->get_localPosition(), test::IsNear({1, 1, 1}));
  EXPECT_TRUE(fast->get_isPlaying());
  EXPECT_EQ(fast->simulationSpeed, 2);
  EXPECT_EQ(fast->GetComponentsInChildren<ParticleSystem>().back()->simulationSpeed, 2);
  EXPECT_FALSE(slow->get_isPlaying()) << "too slow to start";

  tools->SimulateParticles(1.5f);
  EXPECT_NEAR(fast->get_time(), 2, 0.01f) << "a second since its event, at double speed";
  // The first instance gets (1.5 - 0.5) * 2 = 2. This one started at 0 and reaches 1.5, not 0.75,
  // so its speed of 0.5 does not scale the scrubbed time.
  EXPECT_NEAR(slow->get_time(), 1.5f, 0.01f);
  tools->SetParticlePlaybackSpeed(1);
  EXPECT_EQ(slow->simulationSpeed, 1);

  tools->PutParticleRootBack();
  EXPECT_EQ(tools->rootParticle->get_transform()->get_parent(), tools->get_transform());
  tools->ClearParticleSystemInfo();
  EXPECT_TRUE(tools->listParticleSystemInfo.empty());
}

}  // namespace
}  // namespace client
