/*
 * Turns live states, transitions and events into the plain records of the asset, and finds entries
 * within those records. A state's record builds one for each of its transitions and for each
 * slot's events. Links between states are stored as names, which SimpleState::LinkTransitions
 * resolves again. The Find methods return pointers into a record's own vector, or null, so a
 * pointer must not outlive a change to that vector.
 */
#include "animation/state-machine/simple_state_machine_data.h"

#include <algorithm>

#include "animation/state-machine/random_clip_state.h"
#include "animation/state-machine/simple_transition.h"

namespace client {
namespace {

using EventData = SimpleStateMachineData::SimpleAnimationEventData;
using StateData = SimpleStateMachineData::SimpleStateData;
using TransitionData = SimpleStateMachineData::SimpleTransitionData;

std::string NameOf(const WeakRef<SimpleState>& state) {
  return state ? state.Lock()->get_name() : "";
}

}  // namespace

// Sorts the caller's list in place, which is why it is not const. Each recorded event adds one
// entry to every array, so they stay parallel: three events, one of them unnamed, give arrays of
// two.
EventData::SimpleAnimationEventData(SimpleAnimationEvent::List& events) {
  EventsCmp::Sort(events);
  for (const Ref<SimpleAnimationEvent>& event : events) {
    if (event->funcName.empty()) continue;
    times.push_back(event->time);
    funcNames.push_back(event->funcName);
    intVals.push_back(event->intVal);
    floatVals.push_back(event->floatVal);
    stringVals.push_back(event->stringVal);
    intVals2.push_back(event->intVal2);
    floatVals2.push_back(event->floatVal2);
    stringVals2.push_back(event->stringVal2);
    // Only the object's asset path is recorded; the empty entry keeps this array as long as the
    // others.
    objVals.emplace_back();
    objectAssetPathNames.push_back(event->objectAssetPathName);
  }
}

void EventData::Init(int count) {
  // As an unsigned size, a negative count would become a huge one.
  if (count < 0) return;
  // Old contents are replaced by defaults, not kept up to the new length.
  const auto renew = [count](auto&... arrays) { (arrays.assign(count, {}), ...); };
  renew(times, funcNames, intVals, floatVals, stringVals, intVals2, floatVals2, stringVals2,
        objVals, objectAssetPathNames);
}

// The names are read from the linked states, so a state renamed since linking is recorded under
// its present name. A missing state gives an empty name.
TransitionData::SimpleTransitionData(const SimpleTransition& transition)
    : srcName(NameOf(transition.srcState)),
      destName(NameOf(transition.detState)),
      duration(transition.duration),
      conditionCount(transition.get_conditionCount()),
      conditions(transition.conditions),
      indexInArray(transition.indexInArray) {}

TransitionCondition* TransitionData::FindExitTimeCondition() {
  const auto found = std::ranges::find_if(conditions, &TransitionCondition::is_exit_time);
  return found != conditions.end() ? &*found : nullptr;
}

// The state is not const because recording its events sorts the lists in `eventsList`.
StateData::SimpleStateData(SimpleState& state)
    : clipPathFilenameArray(state.clipPathFilenameList),
      logicState(state.logicState),
      name(state.get_name()),
      speed(state.get_speed()),
      pauseDuration(state.pauseDuration),
      position(state.position),
      yFlagDataList(state.yFlagList),
      xFlagDataList(state.xFlagList),
      exceptFromAnyState(state.exceptFromAnyState),
      duringInvincible(state.duringInvincible),
      needResetStateTimeWhenEnterSelf(state.needResetStateTimeWhenEnterSelf) {
  for (const Ref<SimpleTransition>& transition : state.transis) {
    transisData.emplace_back(*transition);
  }
  for (SimpleAnimationEvent::List& events : state.eventsList) eventDataList.emplace_back(events);
  // For other kinds of state the cast gives null, and the record keeps no weights.
  if (const auto* const random = Cast<RandomClipState>(&state)) {
    isRandomState = true;
    clipWeights = random->weights;
  }
}

TransitionData* StateData::FindSpecifiedTransition(std::string_view src_name,
                                                   std::string_view dest_name, int index) {
  const auto found = std::ranges::find_if(transisData, [&](const TransitionData& data) {
    return data.srcName == src_name && data.destName == dest_name && data.indexInArray == index;
  });
  return found != transisData.end() ? &*found : nullptr;
}

// Paths, events and weights run slot by slot, so they are replaced together. Name, speed, root
// motion flags and transitions stay as they were.
void StateData::CopyClip(const StateData& other) {
  clipWeights = other.clipWeights;
  clipPathFilenameArray = other.clipPathFilenameArray;
  eventDataList = other.eventDataList;
}

}  // namespace client
