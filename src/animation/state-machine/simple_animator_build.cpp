// Building a machine from its assets.

#include <algorithm>

#include "animation/state-machine/parallel_arrays.h"
#include "animation/state-machine/random_clip_state.h"
#include "animation/state-machine/simple_animator.h"
#include "base/log.h"

namespace client {
namespace {

/// No state has use for more; a greater count in an asset must not exhaust the memory.
constexpr int kMaxSlots = 4096;

// Fills the map first and then lists the names from the map, not from `names`, so the list follows
// the map's own order. BuildParameterList walks the maps the same way.
template <class T>
void AddParameters(ParameterMap<T>& map, const std::vector<std::string>& names,
                   const std::vector<T>& values, std::vector<std::string>& list) {
  for (std::size_t i = 0; i < names.size(); ++i) map.Put(names[i], EntryOrDefault(values, i));
  for (const auto& entry : map) list.push_back(entry.name);
}

}  // namespace

SimpleAnimator::SimpleAnimator(Ref<SimpleStateMachineData> data) { Build(data); }

SimpleAnimator::SimpleAnimator(Ref<OverrideSimpleStateMachineData> data) {
  if (data) overrideSMDataName = "(" + data->get_name() + ")";
  // A null override takes Build's path for empty data. The overrides below must come after Build,
  // because they look up states that it creates.
  Build(data ? data->srcData : nullptr);
  if (!data) return;
  OverrideSlots(*data);
  OverrideTiming(*data);
}

void SimpleAnimator::Build(const Ref<SimpleStateMachineData>& data) {
  // Without data the machine still gets an AnyState, made from default data, but no states and no
  // parameters.
  if (!data) {
    base::LogError("empty SimpleStateMachineData");
    AnyState = MakeRef<SimpleState>(this, SimpleStateMachineData::SimpleStateData());
    return;
  }

  smDataName = data->get_name();
  for (const auto& record : data->statesData) {
    states.push_back(record.isRandomState ? MakeRef<RandomClipState>(this, record)
                                          : MakeRef<SimpleState>(this, record));
  }
  stateCount = static_cast<int>(states.size());
  // This writes to the shared data object, not to a copy, as does the correction of defaultStateId
  // below.
  data->anyStateData.name = "Any State";
  AnyState = MakeRef<SimpleState>(this, data->anyStateData);

  // Linking is a second pass because a transition may lead to a state further down the list.
  // AnyState is not in `states`, so it is linked separately.
  for (const State& state : states) state->LinkTransitions();
  AnyState->LinkTransitions();

  // An id that matches no state falls back to 0. With no states at all the id is left as it was.
  if (!states.empty() && !GetState(data->defaultStateId)) data->defaultStateId = 0;
  currState = defaultState = GetState(data->defaultStateId);
  BuildParameters(*data);
}

void SimpleAnimator::BuildParameters(const SimpleStateMachineData& data) {
  // Only the names of triggers are kept here; their values live in dictBool.
  hashsetTrigger = data.arrTriggerKey;
  AddParameters(dictBool, data.arrBoolKey, data.arrBoolVal, parameterList);
  AddParameters(dictFloat, data.arrFloatKey, data.arrFloatVal, parameterList);
  AddParameters(dictInt, data.arrIntKey, data.arrIntVal, parameterList);
  parameterCount = static_cast<int>(parameterList.size());
}

void SimpleAnimator::OverrideSlots(const OverrideSimpleStateMachineData& data) {
  // The clips of all states lie end to end in shared arrays, and `first` is where the current
  // state's run begins. Counts of 2, 3 and 1 give starts of 0, 2 and 5.
  std::size_t first = 0;
  for (std::size_t i = 0; i < data.states_names.size(); ++i) {
    const int count = std::clamp(EntryOrDefault(data.states_clips_cnt, i), 0, kMaxSlots);
    if (const State state = GetState(data.states_names[i])) {
      state->AssignSlots(data.overrideClipPathFilenameArray, data.override_events_data,
                         data.override_yFlags, data.override_xFlags, first, count);
    }
    // Advances even when no state has the name, or the later states would read the wrong clips. A
    // negative count was clamped to 0 and so cannot move the start back.
    first += count;
  }
}

void SimpleAnimator::OverrideTiming(const OverrideSimpleStateMachineData& data) {
  for (const StateDifferentData& change : data.override_state_data) {
    if (const State state = GetState(change.srcName)) state->set_speed(change.speed);
  }
  for (const TransisDifferentData& change : data.override_transis_data) {
    const State state = GetState(change.srcName);
    if (!state) continue;
    // The destination alone may not be enough, since several transitions can lead to the same
    // state, so the index must match too.
    const auto match = std::ranges::find_if(state->transis, [&](const auto& transition) {
      return transition->destName == change.destName &&
             transition->indexInArray == change.indexInArr;
    });
    if (match == state->transis.end()) continue;

    SimpleTransition& transition = **match;
    if (auto* const exit = transition.FindExitTimeCondition()) exit->exitTime = change.exitTime;
    // A negative duration means "keep the transition's own", while 0 is a real value and is
    // applied.
    if (change.duration >= 0) transition.duration = change.duration;
  }
}

}  // namespace client
