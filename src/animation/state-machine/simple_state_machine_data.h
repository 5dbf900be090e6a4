#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "animation/state-machine/transition_condition.h"
#include "platform/engine/assets/asset.h"
#include "platform/engine/math/vector2.h"

namespace client {

class SimpleAnimationEvent;
class SimpleState;
class SimpleTransition;

/// What a state means to the battle logic.
enum class ELogicState {
  E_Invalid,
  E_Show,
  E_Win,
  E_Ready,
  E_Run,
  E_Skill,
  E_Attack,
  E_HitBack,
  E_HitFly,
  E_Laydown,
  E_Layup,
  E_Dead,
  E_BeGrap,
  E_Stun,
  E_Fear,
  E_Flash,
};

/// The authored form of a SimpleAnimator, shared by all models that use it. Arrays that run in
/// parallel may be short: what is missing reads as the default. See docs/battle-assets.md.
class SimpleStateMachineData final : public OrvanEngine::Asset {
 public:
  /// The events of one clip slot. There are as many as `times` has entries.
  struct SK_VALUE SimpleAnimationEventData {
    std::vector<float> times;
    std::vector<std::string> funcNames;
    std::vector<int> intVals;
    std::vector<float> floatVals;
    std::vector<std::string> stringVals;
    std::vector<int> intVals2;
    std::vector<float> floatVals2;
    std::vector<std::string> stringVals2;
    std::vector<Ref<OrvanEngine::Object>> objVals;  ///< For the editing tools.
    std::vector<std::string> objectAssetPathNames;

    SK_HOST_SECTION;

    SimpleAnimationEventData() = default;
    explicit SimpleAnimationEventData(int count) { Init(count); }

    /// Sorts the events by time, and records those that have a name.
    explicit SimpleAnimationEventData(std::vector<Ref<SimpleAnimationEvent>>& events);

    /// Makes every array that long. A negative count changes nothing.
    void Init(int count);
  };

  struct SK_VALUE SimpleTransitionData {
    std::string srcName;
    std::string destName;
    float duration = 0.3f;  ///< Of the cross-fade, in seconds.
    int conditionCount = 0;
    std::vector<TransitionCondition> conditions;  ///< All must hold.
    int indexInArray = 0;  ///< Tells apart the transitions between the same two states.

    SK_HOST_SECTION;

    SimpleTransitionData() = default;
    explicit SimpleTransitionData(const SimpleTransition& transition);

    TransitionCondition* FindExitTimeCondition();
  };

  struct SK_VALUE SimpleStateData {
    std::vector<std::string> clipPathFilenameArray = {""};  ///< One for each clip slot.
    ELogicState logicState = ELogicState::E_Invalid;
    std::string name;
    float speed = 1;
    float pauseDuration = 0;        ///< A hold at the start, in normalized clip time.
    OrvanEngine::Vector2 position;  ///< In the editing tools.
    std::vector<SimpleTransitionData> transisData;  ///< In order of priority.
    std::vector<SimpleAnimationEventData> eventDataList;
    std::vector<bool> yFlagDataList;  ///< Whether root motion along Y moves the owner.
    std::vector<bool> xFlagDataList;
    bool exceptFromAnyState = false;
    bool duringInvincible = false;
    bool needResetStateTimeWhenEnterSelf = true;
    bool isRandomState = false;
    std::vector<float> clipWeights;

    SK_HOST_SECTION;

    SimpleStateData() = default;
    explicit SimpleStateData(SimpleState& state);

    SimpleTransitionData* FindSpecifiedTransition(std::string_view src_name,
                                                  std::string_view dest_name, int index);

    /// Takes the other's paths, events and weights.
    void CopyClip(const SimpleStateData& other);
  };

  int version = 0;
  int defaultStateId = 0;
  std::vector<SimpleStateData> statesData;
  SimpleStateData anyStateData;  ///< Only its transitions count.
  std::vector<std::string> arrTriggerKey;
  std::vector<std::string> arrBoolKey;
  std::vector<bool> arrBoolVal;
  std::vector<std::string> arrFloatKey;
  std::vector<float> arrFloatVal;
  std::vector<std::string> arrIntKey;
  std::vector<int> arrIntVal;
};

}  // namespace client
