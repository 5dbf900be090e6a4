#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "animation/state-machine/simple_state_machine_data.h"

namespace client {

/// A way from one state to another, taken when all its conditions hold. Its source state owns it.
class SimpleTransition final : public HostObject {
 public:
  using Condition = TransitionCondition;

  /// The machine finds the two states by their names afterwards.
  explicit SimpleTransition(const SimpleStateMachineData::SimpleTransitionData& data);

  /// One without conditions.
  SimpleTransition(Ref<SimpleState> source, Ref<SimpleState> destination, int index);

  WeakRef<SimpleState> srcState;  ///< Of an any-state transition: where it was last taken from.
  WeakRef<SimpleState> detState;
  std::string srcName;
  std::string destName;
  float duration = 0.3f;  ///< Of the cross-fade, in seconds.
  int indexInArray = 0;
  std::vector<Condition> conditions;

  int get_conditionCount() const { return static_cast<int>(conditions.size()); }
  bool containCondition(std::string_view parameter) const;

  // Editing. A transition always keeps one condition at least.
  /// Appends an exit-time condition at 1, and returns it.
  Condition AddCondition();
  /// Removes the first equal condition; the only one instead becomes an exit time at 1.
  void RemoveCondition(Condition condition);
  void OnStateMachineParameterNameChanged(std::string_view old, std::string_view name);

  /// Exit times are measured on `state`.
  bool IsSatisfied(Ref<SimpleAnimator> animator, Ref<SimpleState> state, bool ignoreExitTime) const;

  SK_HOST_SECTION;

  bool IsSatisfied(const SimpleAnimator& animator, const StateTimes& times,
                   bool ignoreExitTime) const;

  /// Whether any one exit-time condition holds.
  bool IsSatisfiedExitTime(const StateTimes& times) const;

  /// Null when there is no such condition.
  Condition* FindExitTimeCondition();
  Condition* GetCondition(int index);
};

}  // namespace client
