// What the editing tools do to a machine: its states and its parameters.

#include <algorithm>

#include "animation/state-machine/random_clip_state.h"
#include "animation/state-machine/simple_animator.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr std::string_view kExitTime = "Exit Time";

// Tries 0, 1, 2 and so on until `taken` says no, so gaps are reused: with "New Bool 0" and "New
// Bool 2" present the result is "New Bool 1".
template <class Taken>
std::string NewName(std::string_view prefix, Taken taken) {
  for (int number = 0;; ++number) {
    std::string name = std::string(prefix) + std::to_string(number);
    if (!taken(name)) return name;
  }
}

// Replaces whatever the two vectors held. They stay parallel, names[i] belonging to values[i],
// which is the layout AddParameters reads when a machine is built.
template <class T>
void SaveInfo(const ParameterMap<T>& map, std::vector<std::string>& names, std::vector<T>& values) {
  names.clear();
  values.clear();
  for (const auto& entry : map) {
    names.push_back(entry.name);
    values.push_back(entry.value);
  }
}

/// Drops the state's transitions that lead to `gone`, from the last; true when there were any.
bool DropTransitionsTo(SimpleState& state, const SimpleState* gone) {
  bool dropped = false;
  // Walking backwards makes erasing simple: erase returns the element after the gap, and the next
  // decrement steps to the one before it. With [A, gone, B], erasing the middle leaves `it` at B,
  // and the next turn looks at A, so nothing is skipped or seen after a shift.
  for (auto it = state.transis.end(); it != state.transis.begin();) {
    --it;
    if (*it && (*it)->detState.untyped() == gone) {
      it = state.transis.erase(it);
      dropped = true;
    }
  }
  return dropped;
}

}  // namespace

// Adds to the list and keeps stateCount equal to its size; the default state is not touched here.
void SimpleAnimator::AddNewState(State state) {
  states.push_back(std::move(state));
  stateCount = static_cast<int>(states.size());
}

void SimpleAnimator::AddEditedState(State state) {
  // Must be read before the state is added, as the list is never empty afterwards. The first state
  // put into an empty machine becomes its default.
  const bool first = states.empty();
  AddNewState(state);
  if (first) defaultState = std::move(state);
}

void SimpleAnimator::AddNewState(Vector2 editor_position) {
  AddEditedState(MakeRef<SimpleState>(this, editor_position));
}

void SimpleAnimator::AddNewRandomClipState(Vector2 editor_position) {
  AddEditedState(MakeRef<RandomClipState>(this, editor_position));
}

// The handle is taken by value, so the state outlives its removal from the list and its address
// can still be compared with the transitions' targets below. A state that is not listed changes
// nothing.
void SimpleAnimator::DeleteState(State state) {
  const auto listed = std::ranges::find(states, state);
  if (listed == states.end()) return;
  states.erase(listed);
  stateCount = static_cast<int>(states.size());
  // No other state is promoted: the machine has no default until one is set, or until a state is
  // added to an empty list.
  if (defaultState == state) defaultState = nullptr;

  // The any-state's transitions too, so that none leads to a state that is gone.
  for (const State& each : states) {
    // Only states that really lost a transition are notified.
    if (DropTransitionsTo(*each, state.get())) each->OnTransisChanged();
  }
  if (AnyState && DropTransitionsTo(*AnyState, state.get())) AnyState->OnTransisChanged();
}

bool SimpleAnimator::IsTrigger(std::string_view name) const {
  return std::ranges::find(hashsetTrigger, name) != hashsetTrigger.end();
}

void SimpleAnimator::ChangeParameterName(std::string_view old, std::string_view name) {
  // A name in use by any of the three kinds is refused before anything changes, which also makes
  // renaming a parameter to its own name do nothing.
  if (dictBool.Contains(name) || dictFloat.Contains(name) || dictInt.Contains(name)) return;
  // Triggers must be tested before bools, because a trigger is in dictBool as well. The bool
  // branch would rename the map entry alone and leave the old name in hashsetTrigger.
  if (IsTrigger(old)) {
    std::ranges::replace(hashsetTrigger, old, name);
    dictBool.Rename(old, name);
    // A trigger that was set is cleared by the renaming; a plain bool keeps its value.
    dictBool.Change(name, false);
  } else if (dictBool.Contains(old)) {
    dictBool.Rename(old, name);
  } else if (dictFloat.Contains(old)) {
    dictFloat.Rename(old, name);
  } else if (dictInt.Contains(old)) {
    dictInt.Rename(old, name);
  }
  BuildParameterList();
  RenameInConditions(old, name);
}

/// In the any-state's conditions too, which would otherwise test a parameter that is gone.
void SimpleAnimator::RenameInConditions(std::string_view old, std::string_view name) {
  for (const State& state : states) state->OnStateMachineParameterNameChanged(old, name);
  if (AnyState) AnyState->OnStateMachineParameterNameChanged(old, name);
}

void SimpleAnimator::RemoveParameter(int index) {
  if (index < 0 || index >= parameterCount || index >= std::ssize(parameterList)) return;
  // A copy, not a reference, since BuildParameterList overwrites the list that holds the string.
  const std::string name = parameterList[index];
  // The list does not record which kind an entry is, so the name is removed from the trigger names
  // and from all three maps.
  std::erase(hashsetTrigger, name);
  dictBool.Remove(name);
  dictFloat.Remove(name);
  dictInt.Remove(name);
  BuildParameterList();
}

void SimpleAnimator::BuildParameterList() {
  // Slot 0 is reserved for the exit time, and real parameters start at 1. One bool and two floats
  // get indices 1, 2 and 3, and parameterCount is 4. Adding a bool shifts every float and int up
  // by one, so an index is good only until the next rebuild.
  parameterList.assign(1, std::string(kExitTime));
  for (const auto& entry : dictBool) parameterList.push_back(entry.name);
  for (const auto& entry : dictFloat) parameterList.push_back(entry.name);
  for (const auto& entry : dictInt) parameterList.push_back(entry.name);
  parameterCount = static_cast<int>(parameterList.size());
}

std::string SimpleAnimator::GetNewTriggerName() const {
  return NewName("New Trigger ", [&](const std::string& name) { return IsTrigger(name); });
}

std::string SimpleAnimator::GetNewBoolName() const {
  return NewName("New Bool ", [&](const std::string& name) { return dictBool.Contains(name); });
}

std::string SimpleAnimator::GetNewFloatName() const {
  return NewName("New Float ", [&](const std::string& name) { return dictFloat.Contains(name); });
}

std::string SimpleAnimator::GetNewIntName() const {
  return NewName("New Int ", [&](const std::string& name) { return dictInt.Contains(name); });
}

void SimpleAnimator::AddBoolParameter(std::string_view name) {
  // An existing bool keeps its value, and the list needs no rebuild.
  if (dictBool.Contains(name)) return;
  dictBool.Put(name, false);
  BuildParameterList();
}

void SimpleAnimator::RemoveBoolParameter(std::string_view name) {
  if (dictBool.Remove(name)) BuildParameterList();
}

void SimpleAnimator::AddTriggerParameter(std::string_view name) {
  if (IsTrigger(name)) return;
  hashsetTrigger.emplace_back(name);
  // If a plain bool already has this name, it keeps its value and is a trigger from now on.
  AddBoolParameter(name);
}

void SimpleAnimator::RemoveTriggerParameter(std::string_view name) {
  // Without this test a plain bool of the same name would be removed by the call below.
  if (!IsTrigger(name)) return;
  std::erase(hashsetTrigger, name);
  RemoveBoolParameter(name);
}

void SimpleAnimator::AddIntParameter(std::string_view name, int value) {
  if (dictInt.Contains(name)) return;
  dictInt.Put(name, value);
  BuildParameterList();
}

void SimpleAnimator::RemoveIntParameter(std::string_view name) {
  if (dictInt.Remove(name)) BuildParameterList();
}

void SimpleAnimator::AddFloatParameter(std::string_view name, float value) {
  if (dictFloat.Contains(name)) return;
  dictFloat.Put(name, value);
  BuildParameterList();
}

void SimpleAnimator::RemoveFloatParameter(std::string_view name) {
  if (dictFloat.Remove(name)) BuildParameterList();
}

int SimpleAnimator::GetParameterIndex(std::string_view name) const {
  // Starts past the exit time entry, so 0 is returned both for that entry and for a name that is
  // not found.
  for (int i = 1; i < std::ssize(parameterList); ++i) {
    if (parameterList[i] == name) return i;
  }
  return 0;
}

void SimpleAnimator::SaveBoolInfo(std::vector<std::string>& names,
                                  std::vector<bool>& values) const {
  SaveInfo(dictBool, names, values);
}

void SimpleAnimator::SaveFloatInfo(std::vector<std::string>& names,
                                   std::vector<float>& values) const {
  SaveInfo(dictFloat, names, values);
}

void SimpleAnimator::SaveIntInfo(std::vector<std::string>& names, std::vector<int>& values) const {
  SaveInfo(dictInt, names, values);
}

}  // namespace client
