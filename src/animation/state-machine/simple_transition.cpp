/*
 * Decides whether the way from one state to another is open, by putting its conditions to the
 * animator and to the state's times. IsSatisfied needs them all, whereas IsSatisfiedExitTime needs
 * just one whose exit time has passed. A transition made from a record has only names at first,
 * and its state links it later.
 */
#include "animation/state-machine/simple_transition.h"

#include <algorithm>

#include "animation/state-machine/simple_animator.h"

namespace client {

SimpleTransition::SimpleTransition(const SimpleStateMachineData::SimpleTransitionData& data)
    : srcName(data.srcName),
      destName(data.destName),
      duration(data.duration),
      indexInArray(data.indexInArray),
      conditions(data.conditions) {}

SimpleTransition::SimpleTransition(Ref<SimpleState> source, Ref<SimpleState> destination, int index)
    : srcState(source), detState(destination), indexInArray(index) {}

bool SimpleTransition::containCondition(std::string_view parameter) const {
  return std::ranges::find(conditions, parameter, &Condition::parameter) != conditions.end();
}

// Returns a copy, so writing to the result does not change the stored condition; GetCondition
// gives access to that.
TransitionCondition SimpleTransition::AddCondition() { return conditions.emplace_back(); }

void SimpleTransition::RemoveCondition(Condition condition) {
  // The only condition is reset instead of erased, whichever one was passed. An empty list would
  // make IsSatisfied true at all times.
  if (conditions.size() == 1) {
    conditions.front() = Condition();
    return;
  }
  const auto found = std::ranges::find(conditions, condition);
  if (found != conditions.end()) conditions.erase(found);
}

void SimpleTransition::OnStateMachineParameterNameChanged(std::string_view old,
                                                          std::string_view name) {
  for (Condition& condition : conditions) condition.OnStateMachineParameterNameChanged(old, name);
}

// Both references must be set, as they are used without a check.
bool SimpleTransition::IsSatisfied(Ref<SimpleAnimator> animator, Ref<SimpleState> state,
                                   bool ignoreExitTime) const {
  return IsSatisfied(*animator, state->times(), ignoreExitTime);
}

bool SimpleTransition::IsSatisfied(const SimpleAnimator& animator, const StateTimes& times,
                                   bool ignoreExitTime) const {
  return std::ranges::all_of(conditions, [&](const Condition& condition) {
    return condition.IsSatisfied(animator, times, ignoreExitTime);
  });
}

bool SimpleTransition::IsSatisfiedExitTime(const StateTimes& times) const {
  return std::ranges::any_of(
      conditions, [&](const Condition& condition) { return condition.HasExitTimePassed(times); });
}

// The pointer leads into `conditions`, so adding or removing a condition may invalidate it.
TransitionCondition* SimpleTransition::FindExitTimeCondition() {
  const auto found = std::ranges::find_if(conditions, &Condition::is_exit_time);
  return found != conditions.end() ? &*found : nullptr;
}

TransitionCondition* SimpleTransition::GetCondition(int index) {
  return index >= 0 && index < get_conditionCount() ? &conditions[index] : nullptr;
}

}  // namespace client
