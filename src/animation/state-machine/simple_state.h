#pragma once

#include <array>
#include <string>
#include <vector>

#include "animation/state-machine/simple_animation_event.h"
#include "animation/state-machine/simple_state_machine_data.h"
#include "base/object_heap.h"
#include "platform/engine/animation/animation_clip.h"
#include "platform/engine/animation/animation_state.h"

namespace client {

/// A state of a SimpleAnimator, which owns it. It has a few clip slots, of which one plays or two
/// are blended, and keeps the time line on which that clip's events fire.
///
/// Scripts may write any public field, so the lists of the slots are not trusted to be of one
/// length: `clipList` says how many slots there are.
class SimpleState : public HostObject {
 public:
  using Transitions = std::vector<Ref<SimpleTransition>>;

  /// Loads no clip yet.
  SimpleState(Ref<SimpleAnimator> owner, const SimpleStateMachineData::SimpleStateData& data);

  // For the editing tools.
  /// "New State 0" at the origin, without slots.
  explicit SimpleState(Ref<SimpleAnimator> owner);
  /// "New State " and the position, with one empty slot.
  SimpleState(Ref<SimpleAnimator> owner, OrvanEngine::Vector2 editor_position);
  /// A copy named "..._copy" of the other's machine, speed and position, with an empty slot for
  /// each of its clips and no transitions.
  explicit SimpleState(const Ref<SimpleState>& other);

  Ref<OrvanEngine::AnimationState> relatedState;  ///< The component's, for the current clip.
  Ref<OrvanEngine::AnimationState> fadeState;     ///< The second, while two slots are blended.
  SimpleAnimationEvent::List events;              ///< Of the current slot, in order of time.
  float animTimeLine = 0;    ///< Normalized clip time. It grows by 1 with each pass of a loop.
  float timeSinceEnter = 0;  ///< In clip seconds: scaled by the state's and the machine's speed.
  float pauseDuration = 0;   ///< A hold at the start, in normalized clip time.
  bool isEmpty = true;       ///< The current slot has no clip.
  bool exceptFromAnyState = false;
  bool duringInvincible = false;  ///< For the scripts.
  bool needResetStateTimeWhenEnterSelf = true;
  int namehash = 0;
  OrvanEngine::Vector2 position;  ///< In the editing tools.
  Transitions transis;            ///< In order of priority.
  float stateDuration = 0;        ///< For the scripts.
  float augDuration = 0;          ///< Clip seconds by which the state outlasts its clip.
  float augDurationFactor = 0;    ///< 1 when those count toward exit times, else 0.
  float duration = 1;             ///< The clip's length in seconds; 1 when it has none.

  // One entry for each slot.
  std::vector<Ref<OrvanEngine::AnimationClip>> clipList;  ///< Empty until the clip is needed.
  std::vector<std::string> clipPathFilenameList;
  std::vector<SimpleAnimationEvent::List> eventsList;
  std::vector<bool> yFlagList;
  std::vector<bool> xFlagList;

  ELogicState logicState = ELogicState::E_Invalid;
  int clipId = 0;  ///< The current slot.

  const std::string& get_name() const { return _name; }
  void set_name(const std::string& name);
  float get_speed() const { return _speed; }
  void set_speed(float speed);
  Ref<OrvanEngine::AnimationClip> get_clip() const { return _clip; }
  void set_clip(Ref<OrvanEngine::AnimationClip> clip);
  Ref<OrvanEngine::AnimationClip> GetMotion() const { return _clip; }

  /// These treat two blended clips as one.
  void set_StateEnable(bool enable);
  float get_StateWeight() const;
  void set_StateWeight(float weight);
  float get_StateNorTime() const;
  void set_StateNorTime(float time);

  /// Whether the root bone's motion along that local axis moves the owner instead.
  bool get_YFlag() const { return _yFlag; }
  void set_YFlag(bool flag) { _yFlag = flag; }
  bool get_XFlag() const { return _xFlag; }
  void set_XFlag(bool flag) { _xFlag = flag; }
  bool get_NeedApplyRootMotion() const { return _xFlag || _yFlag; }

  /// Loads every slot's clip and selects the first. Only the first call does anything.
  void LoadAnimationClip();

  /// These load what they need, and do nothing for a slot that does not exist. In a blend `weight`
  /// is the second slot's share; the events are the first slot's and the duration the second's.
  void SetClipId(int slot);
  void SetFadeClipId(int slot1, int slot2, float weight);

  /// Make the state last that many seconds, without changing the pace of its clip. Exit times and
  /// the play percentage stay measured on the clip, or follow the new duration.
  void SetDurationKeepExitTime(float seconds) { SetDuration(seconds, 0); }
  void SetDurationChangeExitTime(float seconds) { SetDuration(seconds, 1); }
  float GetRealDuration() const { return times().real_duration(); }
  float GetPlayPercent() const { return timeSinceEnter / GetRealDuration(); }

  /// Whether a transition leads from the state to one with that name hash.
  bool TransState(int hash) const;
  static bool TransBetween(Ref<SimpleState> state, int hash) {
    return state && state->TransState(hash);
  }

  // The steps that the machine takes.
  virtual void OnEnter(bool selfToSelf);
  void OnLeave() {}
  void UpdateTimeLine(float seconds);
  void UpdateEventTimeLine();
  void CheckSatisfiedExitTime();

  // Editing. The five lists of the slots always grow and shrink together.
  /// Appends a slot with the clip, no path, no events and no flags.
  virtual void AddClip(Ref<OrvanEngine::AnimationClip> clip);
  /// False for a slot that does not exist, and for the only one.
  virtual bool RemoveClipAt(int slot);
  /// After `transis` was edited: the lists that the steps walk follow it.
  void OnTransisChanged();
  void OnStateMachineParameterNameChanged(std::string_view old, std::string_view name);

  SK_HOST_SECTION;

  StateTimes times() const { return {timeSinceEnter, duration, augDuration, augDurationFactor}; }

  /// The first transition that tests the parameter and whose conditions all hold, or none.
  Ref<SimpleTransition> FindOpenTransition(const SimpleAnimator& machine,
                                           std::string_view parameter,
                                           const StateTimes& times) const;

  /// Finds the states of the transitions, once the machine has them all.
  void LinkTransitions();

  /// Replaces the slots with `count` entries of parallel arrays, from `first` on.
  void AssignSlots(const std::vector<std::string>& paths,
                   const std::vector<SimpleStateMachineData::SimpleAnimationEventData>& slot_events,
                   const std::vector<bool>& y_flags, const std::vector<bool>& x_flags,
                   std::size_t first, std::size_t count);

 private:
  bool HasSlot(int slot) const { return slot >= 0 && slot < std::ssize(clipList); }
  bool IsLooping() const;
  void SetDuration(float seconds, float exit_time_factor);
  void RefreshStateDuration() { stateDuration = (duration + augDuration) / _speed; }

  void SelectEvents(int slot);
  void SelectFlags(int slot);
  Ref<OrvanEngine::AnimationClip> LoadSlot(int slot);
  Ref<OrvanEngine::AnimationState> ClipStateOf(const Ref<OrvanEngine::AnimationClip>& clip) const;

  /// Either may be null.
  std::array<OrvanEngine::AnimationState*, 2> clip_states() const {
    return {relatedState.get(), fadeState.get()};
  }

  bool FireEventsBetween(const SimpleAnimator& machine, float from, float to, float pass);

  // What every frame reads comes first, and together.
  WeakRef<SimpleAnimator> animator;
  float _speed = 1;
  float fadeWeight = 1;
  float pauseSinceEnter = 0;
  bool _yFlag = false;
  bool _xFlag = false;
  bool mLoadedAnimationClip = false;

  // The event window: the time line before and after the latest update that advanced it.
  float mLastTime = 0;
  float mNextTime = 0;
  std::size_t lastEventFireId = 0;  // Where the next scan of `events` starts.
  unsigned visit_ = 0;              // Counts the entries, so that a scan can tell it is stale.

  // `transis` as it was when the machine was built, which no listener can change under a loop.
  // The bits spare most checks the walk: one for each tested parameter, by its hash.
  std::uint64_t tested_parameters_ = 0;
  base::ObjectHeapVector<Ref<SimpleTransition>> exitTimeTransisArr;
  base::ObjectHeapVector<Ref<SimpleTransition>> transisArr;

  std::string _name;
  Ref<OrvanEngine::AnimationClip> _clip;
};

}  // namespace client
