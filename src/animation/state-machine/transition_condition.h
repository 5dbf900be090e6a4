#pragma once

#include <string>
#include <string_view>

#include "base/types/annotations.h"

namespace client {

class SimpleAnimator;

/// For a float parameter Greater and Less are the other way round: they say what the threshold is.
/// Authored machines rely on that.
enum class TransitionConditionMode {
  If = 1,
  IfNot = 2,
  Greater = 3,
  Less = 4,
  ExitTime = 5,
  Equals = 6,
  NotEqual = 7,
};

/// How long a state has been current and how long it lasts, in clip seconds.
struct StateTimes {
  float timeSinceEnter = 0;
  float duration = 1;
  float augDuration = 0;
  float augDurationFactor = 0;

  float real_duration() const { return duration + augDuration * augDurationFactor; }
};

/// One test of a transition: of a parameter, or of the time spent in the state.
struct SK_VALUE TransitionCondition {
  float exitTime = 1;  ///< The share of the state's duration after which ExitTime holds.
  std::string parameter = "Exit Time";
  TransitionConditionMode mode = TransitionConditionMode::ExitTime;
  float floatVal = 0;
  int intVal = 0;

  bool operator==(const TransitionCondition&) const = default;

  SK_HOST_SECTION;

  bool is_exit_time() const { return mode == TransitionConditionMode::ExitTime; }

  /// Whether this is an exit-time condition, and its time has come.
  bool HasExitTimePassed(const StateTimes& times) const {
    return is_exit_time() && times.timeSinceEnter >= times.real_duration() * exitTime;
  }

  /// With `ignoreExitTime` an exit-time condition never holds.
  bool IsSatisfied(const SimpleAnimator& animator, const StateTimes& times,
                   bool ignoreExitTime) const;

  void OnStateMachineParameterNameChanged(std::string_view old, std::string_view name) {
    if (parameter == old) parameter = name;
  }
};

}  // namespace client
