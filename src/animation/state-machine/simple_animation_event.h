#pragma once

#include <string>
#include <vector>

#include "animation/state-machine/simple_state_machine_data.h"
#include "platform/engine/scene/object.h"

namespace client {

/// Something that happens at one point of a clip. Its name selects the handler, which gives the
/// arguments their meaning: see docs/battle-assets.md.
class SimpleAnimationEvent final : public HostObject {
 public:
  using List = std::vector<Ref<SimpleAnimationEvent>>;

  SimpleAnimationEvent() = default;

  /// Copies all but the object and the path.
  explicit SimpleAnimationEvent(Ref<SimpleAnimationEvent> other);

  float time = 0;  ///< Normalized: 0 is the clip's start and 1 its end.
  std::string funcName;
  int funcNameHashCode = 0;
  int intVal = 0;
  float floatVal = 0;
  std::string stringVal;
  int intVal2 = 0;
  float floatVal2 = 0;
  std::string stringVal2;
  Ref<OrvanEngine::Object> objVal;  ///< For the editing tools.
  std::string objectAssetPathName;

  SK_HOST_SECTION;

  /// Appends the record's events, and sorts the list by time.
  static void BuildEventListByData(List& list,
                                   const SimpleStateMachineData::SimpleAnimationEventData& data);
};

/// Orders events by time. The order is total: NaN comes first.
struct EventsCmp {
  static int Compare(const SimpleAnimationEvent& x, const SimpleAnimationEvent& y);

  /// Events of one time keep their order, so every device fires them alike.
  static void Sort(SimpleAnimationEvent::List& events);
};

}  // namespace client
