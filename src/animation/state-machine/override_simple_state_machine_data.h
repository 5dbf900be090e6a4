#pragma once

#include <string>
#include <vector>

#include "animation/state-machine/simple_state_machine_data.h"
#include "platform/engine/animation/animation_clip.h"

namespace client {

struct SK_VALUE StateDifferentData {
  std::string srcName;
  float speed = 1;
};

struct SK_VALUE TransisDifferentData {
  std::string srcName;
  std::string destName;
  int indexInArr = 0;
  float duration = -1;  ///< Negative keeps the base machine's.
  float exitTime = 0;   ///< Always replaces the base machine's.
};

/// Another machine's graph with a unit's own clips, events and timing.
class OverrideSimpleStateMachineData final : public OrvanEngine::Asset {
 public:
  int version = 0;
  Ref<SimpleStateMachineData> srcData;

  /// The states whose clip slots are replaced, and how many each gets.
  std::vector<std::string> states_names;
  std::vector<int> states_clips_cnt;

  /// Those slots, one state's after another's.
  std::vector<std::string> overrideClipPathFilenameArray;
  std::vector<SimpleStateMachineData::SimpleAnimationEventData> override_events_data;
  std::vector<bool> override_yFlags;
  std::vector<bool> override_xFlags;
  std::vector<Ref<OrvanEngine::AnimationClip>> override_clips;  ///< For the editing tools.

  std::vector<StateDifferentData> override_state_data;
  std::vector<TransisDifferentData> override_transis_data;
};

}  // namespace client
