/*
 * Decides whether one transition condition holds, by looking its parameter up in the animator's
 * maps by name or by comparing the time spent in the state. It changes nothing.
 */
#include "animation/state-machine/transition_condition.h"

#include <functional>

#include "animation/state-machine/simple_animator.h"

namespace client {
namespace {

// A missing parameter fails every test, so IfNot and NotEqual do not hold for an unknown name
// either.
template <class T, class Test>
bool Holds(const ParameterMap<T>& parameters, std::string_view name, Test test, T threshold) {
  const T* const value = parameters.Find(name);
  return value && test(*value, threshold);
}

}  // namespace

bool TransitionCondition::IsSatisfied(const SimpleAnimator& animator, const StateTimes& times,
                                      bool ignoreExitTime) const {
  const auto compare = [&](auto float_test, auto int_test) {
    return Holds(animator.dictFloat, parameter, float_test, floatVal) ||
           Holds(animator.dictInt, parameter, int_test, intVal);
  };
  switch (mode) {
    case TransitionConditionMode::If:
      return Holds(animator.dictBool, parameter, std::equal_to(), true);
    case TransitionConditionMode::IfNot:
      return Holds(animator.dictBool, parameter, std::equal_to(), false);
    // The value is the left operand: with a threshold of 0.5 a float of 0.3 passes, while with 2
    // an int of 3 passes.
    case TransitionConditionMode::Greater:
      return compare(std::less(), std::greater());
    case TransitionConditionMode::Less:
      return compare(std::greater(), std::less());
    case TransitionConditionMode::Equals:
      return compare(std::equal_to(), std::equal_to());
    case TransitionConditionMode::NotEqual:
      return compare(std::not_equal_to(), std::not_equal_to());
    case TransitionConditionMode::ExitTime:
      return !ignoreExitTime && HasExitTimePassed(times);
  }
  return false;
}

}  // namespace client
