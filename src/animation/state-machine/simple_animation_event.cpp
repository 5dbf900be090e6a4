/*
 * Builds a clip's events from the parallel arrays of a machine asset and keeps them in order of
 * time. Each event carries the hash of its function name, computed here from the name rather than
 * read from the asset. BuildEventListByData fills the list and then sorts it through EventsCmp.
 */
#include "animation/state-machine/simple_animation_event.h"

#include <algorithm>
#include <cmath>

#include "animation/state-machine/name_hash.h"
#include "animation/state-machine/parallel_arrays.h"

namespace client {

// The hash is made from this object's own funcName, which works because funcName is declared, and
// so initialized, before funcNameHashCode. The other event is read without a test and must not be
// null.
SimpleAnimationEvent::SimpleAnimationEvent(Ref<SimpleAnimationEvent> other)
    : time(other->time),
      funcName(other->funcName),
      funcNameHashCode(NameHash(funcName)),
      intVal(other->intVal),
      floatVal(other->floatVal),
      stringVal(other->stringVal),
      intVal2(other->intVal2),
      floatVal2(other->floatVal2),
      stringVal2(other->stringVal2) {}

void SimpleAnimationEvent::BuildEventListByData(
    List& list, const SimpleStateMachineData::SimpleAnimationEventData& data) {
  // The times alone decide how many events there are. With three times and one intVal, the second
  // and third events get 0, and entries beyond the times are ignored.
  for (std::size_t i = 0; i < data.times.size(); ++i) {
    SimpleAnimationEvent& event = *list.emplace_back(MakeRef<SimpleAnimationEvent>());
    event.time = data.times[i];
    event.funcName = EntryOrDefault(data.funcNames, i);
    event.funcNameHashCode = NameHash(event.funcName);
    event.intVal = EntryOrDefault(data.intVals, i);
    event.floatVal = EntryOrDefault(data.floatVals, i);
    event.stringVal = EntryOrDefault(data.stringVals, i);
    event.intVal2 = EntryOrDefault(data.intVals2, i);
    event.floatVal2 = EntryOrDefault(data.floatVals2, i);
    event.stringVal2 = EntryOrDefault(data.stringVals2, i);
    event.objVal = EntryOrDefault(data.objVals, i);
    event.objectAssetPathName = EntryOrDefault(data.objectAssetPathNames, i);
  }
  // Sorts the whole list, including events that it held before this call.
  EventsCmp::Sort(list);
}

int EventsCmp::Compare(const SimpleAnimationEvent& x, const SimpleAnimationEvent& y) {
  if (x.time < y.time) return -1;
  if (x.time > y.time) return 1;
  // Reached when the times are equal or one is NaN. A NaN x against a y of 1 gives 0 - 1 = -1, and
  // two NaNs give 0. Without this, NaN would equal every time, and the sort needs a consistent
  // order.
  return int{std::isnan(y.time)} - int{std::isnan(x.time)};
}

void EventsCmp::Sort(SimpleAnimationEvent::List& events) {
  std::ranges::stable_sort(events,
                           [](const auto& x, const auto& y) { return Compare(*x, *y) < 0; });
}

}  // namespace client
