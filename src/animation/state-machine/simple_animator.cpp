// A machine's states, parameters and changes of state.

#include "animation/state-machine/simple_animator.h"

#include <algorithm>

#include "animation/state-machine/name_hash.h"
#include "base/log.h"
#include "base/scope_exit.h"

namespace client {

using namespace OrvanEngine;
using State = SimpleAnimator::State;

void SimpleAnimator::Init(Handle<Animation> animation, Handle<Transform> root_bone,
                          Handle<Transform> owner) {
  anim = animation;
  rootBone = root_bone;
  goTransform = owner;
  // Without a component the handles are still stored, but the current state is not entered.
  if (!anim) return;
  if (AnyState) AnyState->relatedState = nullptr;
  if (!currState) return;

  if (rootBone) EnterState(currState);
  currState->OnEnter(false);
  currState->set_StateWeight(1);
}

void SimpleAnimator::LoadAnimationClip() {
  for (const State& state : states) state->LoadAnimationClip();
}

void SimpleAnimator::RemoveAllClip() {
  // The loop ends only once the component has no states left, so each RemoveClip must take at
  // least one out.
  while (anim && !anim->states().empty()) {
    anim->RemoveClip(std::string(anim->states().back()->get_name()));
  }
}

State SimpleAnimator::GetState(std::string_view name) const {
  return GetStateByHash(NameHash(name), false);
}

State SimpleAnimator::GetState(int index) const {
  // stateCount is a public field apart from the list, so the index is held to both.
  return index >= 0 && index < stateCount && index < std::ssize(states) ? states[index] : nullptr;
}

State SimpleAnimator::GetStateByHash(int hash, bool load_clips) const {
  const auto found = std::ranges::find(states, hash, [](const State& s) { return s->namehash; });
  if (found == states.end()) return nullptr;
  if (load_clips) (*found)->LoadAnimationClip();
  return *found;
}

State SimpleAnimator::GetSimpleState(std::string_view name) const {
  const auto found =
      std::ranges::find_if(states, [&](const State& state) { return state->get_name() == name; });
  return found != states.end() ? *found : nullptr;
}

bool SimpleAnimator::InLogicState(ELogicState tag) const {
  const auto has_tag = [tag](const State& state) { return state && state->logicState == tag; };
  return has_tag(currState) || has_tag(fadeInState) || has_tag(fadeOutState);
}

void SimpleAnimator::set_CurrStateSpeed(float speed) {
  if (currState) currState->set_speed(speed);
}

void SimpleAnimator::SetClipId(std::string_view state_name, int slot) {
  if (const State state = GetState(state_name)) state->SetClipId(slot);
}

void SimpleAnimator::SetFadeClipId(std::string_view state_name, int slot1, int slot2,
                                   float weight) {
  if (const State state = GetState(state_name)) state->SetFadeClipId(slot1, slot2, weight);
}

State SimpleAnimator::SetTrigger(std::string_view name) {
  if (std::ranges::find(hashsetTrigger, name) == hashsetTrigger.end()) return nullptr;
  const Ref<SimpleAnimator> alive = this;
  // Declared after alive and therefore run before it is released: a listener may drop the last
  // reference during the check, and dictBool must still exist when the trigger is put back to
  // false. The reset comes after SetBool has its result, so the trigger is true for the whole
  // check.
  const base::ScopeExit use_up([&] { dictBool.Put(name, false); });
  return SetBool(name, true, true);
}

bool SimpleAnimator::GetBool(std::string_view name) const {
  const bool* const value = dictBool.Find(name);
  return value && *value;
}

// The value is stored before the check, so conditions see the new one. Setting the value that it
// already has still runs the check. With check false it is only stored, and waits for a later
// check, such as the one after a change of state.
State SimpleAnimator::SetBool(std::string_view name, bool value, bool check) {
  if (!dictBool.Find(name)) return nullptr;
  dictBool.Change(name, value);
  return check ? CheckNeedToChangeState(name) : nullptr;
}

State SimpleAnimator::SetFloat(std::string_view name, float value) {
  if (!dictFloat.Find(name)) return nullptr;
  dictFloat.Change(name, value);
  return CheckNeedToChangeState(name);
}

State SimpleAnimator::SetInt(std::string_view name, int value) {
  if (!dictInt.Find(name)) return nullptr;
  dictInt.Change(name, value);
  return CheckNeedToChangeState(name);
}

void SimpleAnimator::ResetTriggers() {
  // Put rather than Change, so a trigger that has no entry among the bools gets one.
  for (const std::string& name : hashsetTrigger) dictBool.Put(name, false);
}

void SimpleAnimator::CopyStateMachineState(Ref<SimpleAnimator> other) {
  if (!other) return;
  _speed = other->_speed;
  _pause = other->_pause;
  dictBool.CopySharedValues(other->dictBool);
  // The other machine may be in the middle of checking a trigger, and its true would have been
  // copied with the bools. Clearing it here keeps it from opening a transition in this machine.
  ResetTriggers();
  dictFloat.CopySharedValues(other->dictFloat);
  dictInt.CopySharedValues(other->dictInt);
  // Runs last, so conditions are tested against the complete set of copied values. It goes through
  // the bools only.
  CheckAllBool();
}

State SimpleAnimator::CheckNeedToChangeState(std::string_view parameter) {
  if (!currState) return nullptr;
  const StateTimes times = currState->times();
  Ref<SimpleTransition> transition;
  // Transitions of the any-state take precedence over the current state's own, unless that state
  // is excepted from them.
  if (AnyState && !currState->exceptFromAnyState) {
    transition = AnyState->FindOpenTransition(*this, parameter, times);
    // An any-state transition does not start from the current state by itself. ChangeState takes
    // the state to leave from srcState, so it has to be filled in first.
    if (transition) transition->srcState = currState;
  }
  if (!transition) transition = currState->FindOpenTransition(*this, parameter, times);
  if (!transition) return nullptr;

  // Read before the change, because further transitions may follow within it. If A goes to B and B
  // at once to C, this returns B while the current state is C. Nothing after ChangeState touches
  // the machine, which a listener may have dropped.
  const State destination = transition->detState.Lock();
  ChangeState(transition);
  return destination;
}

// Tests the bools in the order in which they were added, so when two of them open different
// transitions, the earlier one wins. The first transition taken ends the loop, since ChangeState
// finishes with a CheckAllBool of its own for the new state.
State SimpleAnimator::CheckAllBool() {
  const Ref<SimpleAnimator> alive = this;
  for (std::size_t i = 0; i < dictBool.size(); ++i) {
    if (State destination = CheckNeedToChangeState(dictBool[i].name)) return destination;
  }
  return nullptr;
}

State SimpleAnimator::EnterStateByName(std::string_view name) {
  return EnterStateByHash(NameHash(name));
}

State SimpleAnimator::EnterStateByHash(int hash) {
  const State state = GetStateByHash(hash, false);
  if (state) GoTo(state, 0);
  return state;
}

void SimpleAnimator::EnterDefaultState(float fade_seconds) {
  const Ref<SimpleAnimator> alive = this;
  if (defaultState) GoTo(defaultState, fade_seconds);
  // The default state is entered even without a component. Only showing the pose needs one.
  if (!anim) return;
  // The pose is sampled right away, and for that the machine must count as in view.
  SetView(true);
  Sample();
}

// Wraps a direct jump in a transition without conditions, so that it takes the same path as an
// authored one, with the same listeners and the same count against circles. Without a current
// state there is no source, and nothing is left.
void SimpleAnimator::GoTo(const State& destination, float fade_seconds) {
  const auto transition = MakeRef<SimpleTransition>(currState, destination, 0);
  transition->duration = fade_seconds;
  ChangeState(transition);
}

void SimpleAnimator::ChangeState(Ref<SimpleTransition> transition) {
  // Listeners run below and may drop the last reference, while later steps still use the members.
  const Ref<SimpleAnimator> alive = this;
  const State source = transition->srcState.Lock();
  const State destination = transition->detState.Lock();
  // Must be read before CountChange raises the count. Only the outermost call sets it back to 0,
  // so that nested changes add up.
  const bool is_outermost = changeStateCircleCheck == 0;
  // Returning before the guard exists leaves no count behind. In the outermost call, a missing
  // destination ends the test before anything is counted, and the first change always passes.
  if (!destination || !CountChange(*transition)) return;
  const base::ScopeExit forget_changes([&] {
    if (is_outermost) changeStateCircleCheck = 0;
  });

  const bool to_self = source == destination;
  // The source is left before the destination is entered, which matters when they are the same
  // state. The destination becomes current only after its OnEnter, and the listeners are told
  // after that.
  if (source) source->OnLeave();
  destination->OnEnter(to_self);
  currState = destination;
  OnStateChangeDelInvoker(source, destination);

  // This sticks, even to an any-state transition. Authored machines are tuned with that.
  if (to_self) transition->duration = 0;
  CrossFade(source, destination, transition->duration);
  // Must come before the checks below. If one trigger leads from A to B and also from B to C, it
  // would otherwise carry the machine through both in a single call.
  ResetTriggers();
  Update(0);
  CheckAllBool();
}

// Every change within the outermost one counts, not only the depth, so that circles which branch
// are bounded too.
bool SimpleAnimator::CountChange(const SimpleTransition& transition) {
  // Changes 1 to 20 pass. The 21st raises the count to 21, is logged and refused. Any later one
  // stops at this line without another log entry, until the outermost ChangeState ends.
  if (changeStateCircleCheck > kMaxChangesPerCall) return false;
  if (++changeStateCircleCheck <= kMaxChangesPerCall) return true;
  base::LogError("{} Find a circle!{}->{}", goTransform ? goTransform->get_name() : "",
                 transition.srcName, transition.destName);
  return false;
}

}  // namespace client
