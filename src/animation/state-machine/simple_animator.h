#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "animation/state-machine/override_simple_state_machine_data.h"
#include "animation/state-machine/parameter_map.h"
#include "animation/state-machine/simple_state.h"
#include "animation/state-machine/simple_transition.h"
#include "base/event.h"
#include "platform/engine/animation/animation.h"
#include "platform/engine/scene/transform.h"

namespace client {

/// Plays one model's clips through a graph of states and transitions.
///
/// The animation component only samples: this machine sets every clip's time and weight. Build it
/// from an asset, bind it with Init, and Update it once a frame. A transition is examined when one
/// of its parameters is set, after every change of state if it tests a bool, and in every update
/// if it has an exit time.
///
/// Listeners run inside the machine's steps. They may call back into it, and may drop the last
/// reference to it. A name that the machine does not know does nothing.
///
/// The order of the members is the order in which scripts get them.
class SimpleAnimator final : public HostObject {
 public:
  using State = Ref<SimpleState>;

  using DelegateOnStateChange = Delegate<void(State source, State destination)>;
  using DelegateOnAnimatorMove = Delegate<void()>;
  using DelegateOnEventFire = Delegate<void(Ref<SimpleAnimationEvent>)>;
  using DelegateOnClipReachEnd = Delegate<void(State)>;
  using DelegateOnExitTimeSatisfied = Delegate<void(State, State destination)>;
  using DelegetOnTransition = Delegate<void(State outgoing, State incoming)>;
  using DelegetOnEndTransition = Delegate<void(State incoming)>;

  /// A missing asset is logged, and gives a machine without states.
  explicit SimpleAnimator(Ref<OverrideSimpleStateMachineData> data);
  explicit SimpleAnimator(Ref<SimpleStateMachineData> data);

  Handle<OrvanEngine::Animation> anim;
  Handle<OrvanEngine::Transform> rootBone;     ///< Its local position carries the root motion.
  Handle<OrvanEngine::Transform> goTransform;  ///< What root motion moves.
  State defaultState;
  State AnyState;   ///< Never current; its transitions lead from every state.
  State currState;  ///< During a cross-fade, the incoming one.
  int stateCount = 0;

  std::vector<std::string> hashsetTrigger;  ///< The bools that are true only while being checked.
  ParameterMap<bool> dictBool;
  ParameterMap<float> dictFloat;
  ParameterMap<int> dictInt;
  int parameterCount = 1;
  std::vector<std::string> parameterList = {"Exit Time"};  ///< For the editing tools.

  Event<State, State> OnStateChangeDelInvoker;
  Event<> OnAnimatorMoveDelInvoker;
  Event<Ref<SimpleAnimationEvent>> OnEventFireInvoker;
  Event<State> OnClipReachEndInvoker;
  Event<State, State> OnExitTimeSatisfiedInvoker;

  /// While set, models out of view are sampled all the same.
  static inline bool IgnoreCheckInView = true;

  /// Stops Update only: parameters and transitions still work.
  bool get_Pause() const { return _pause; }
  void set_Pause(bool pause) { _pause = pause; }

  /// After the destination has become current, and before its cross-fade starts.
  void add_OnStateChangeDel(DelegateOnStateChange f) { OnStateChangeDelInvoker.Add(f); }
  void remove_OnStateChangeDel(DelegateOnStateChange f) { OnStateChangeDelInvoker.Remove(f); }
  /// After root motion has moved the owner.
  void add_OnAnimatorMoveDel(DelegateOnAnimatorMove f) { OnAnimatorMoveDelInvoker.Add(f); }
  void remove_OnAnimatorMoveDel(DelegateOnAnimatorMove f) { OnAnimatorMoveDelInvoker.Remove(f); }
  /// For the current state's events only, in order of time.
  void add_OnEventFire(DelegateOnEventFire f) { OnEventFireInvoker.Add(f); }
  void remove_OnEventFire(DelegateOnEventFire f) { OnEventFireInvoker.Remove(f); }
  /// Once, when a clip that does not loop ends.
  void add_OnClipReachEnd(DelegateOnClipReachEnd f) { OnClipReachEndInvoker.Add(f); }
  void remove_OnClipReachEnd(DelegateOnClipReachEnd f) { OnClipReachEndInvoker.Remove(f); }
  /// In every update after a transition's exit time, before its other conditions are tested.
  void add_OnExitTimeSatisfied(DelegateOnExitTimeSatisfied f) { OnExitTimeSatisfiedInvoker.Add(f); }
  void remove_OnExitTimeSatisfied(DelegateOnExitTimeSatisfied f) {
    OnExitTimeSatisfiedInvoker.Remove(f);
  }
  /// In every update of a cross-fade, and at its end.
  void add_OnTransition(DelegetOnTransition f) { OnTransitionInvoker.Add(f); }
  void remove_OnTransition(DelegetOnTransition f) { OnTransitionInvoker.Remove(f); }
  void add_OnEndTransition(DelegetOnEndTransition f) { OnEndTransitionInvoker.Add(f); }
  void remove_OnEndTransition(DelegetOnEndTransition f) { OnEndTransitionInvoker.Remove(f); }

  /// Binds the machine and enters its current state. Without a component it never plays; without a
  /// root bone there is no root motion.
  void Init(Handle<OrvanEngine::Animation> animation, Handle<OrvanEngine::Transform> root_bone,
            Handle<OrvanEngine::Transform> owner);

  /// Loads every clip now, rather than when it is first needed.
  void LoadAnimationClip();

  /// A factor on every state's pace. Cross-fades take their time regardless.
  void set_Speed(float speed) { _speed = speed; }
  float get_Speed() const { return _speed; }
  void set_CurrStateSpeed(float speed);
  float get_CurrStateSpeed() const { return currState ? currState->get_speed() : 1; }

  // Editing, for the tools that build machine assets. They keep the lists consistent.
  void AddNewState(State state);
  /// A state at that place in the editor; the first becomes the default state.
  void AddNewState(OrvanEngine::Vector2 editor_position);
  void AddNewRandomClipState(OrvanEngine::Vector2 editor_position);
  /// Also drops every transition that leads to it, the any-state's too. A deleted default state
  /// leaves the machine without one.
  void DeleteState(State state);

  /// The first state whose name has the same hash, or none.
  State GetState(std::string_view name) const;
  State GetState(int index) const;
  State GetStateByHash(int hash, bool load_clips) const;
  bool ContainStateName(std::string_view name) const { return GetSimpleState(name) != nullptr; }

  /// Keeps the parameter's place and value, and renames it in every condition. Nothing happens
  /// when the new name is a parameter already.
  void ChangeParameterName(std::string_view old, std::string_view name);
  /// The parameter at that index of parameterList, of whatever kind.
  void RemoveParameter(int index);
  void BuildParameterList();
  /// "New Trigger " and the like, and the smallest number that makes a new name of that kind.
  std::string GetNewTriggerName() const;
  std::string GetNewBoolName() const;
  std::string GetNewFloatName() const;
  std::string GetNewIntName() const;
  /// These do nothing for a name of that kind already, or one that is not.
  void AddBoolParameter(std::string_view name);
  void RemoveBoolParameter(std::string_view name);
  void AddTriggerParameter(std::string_view name);
  void RemoveTriggerParameter(std::string_view name);
  void AddIntParameter(std::string_view name, int value);
  void RemoveIntParameter(std::string_view name);
  void AddFloatParameter(std::string_view name, float value);
  void RemoveFloatParameter(std::string_view name);

  void SetClipId(std::string_view state_name, int slot);
  void SetFadeClipId(std::string_view state_name, int slot1, int slot2, float weight);

  /// The setters and the checks return the destination of the transition that they took, if any.
  /// A trigger is used up by its own check, whether or not that takes one.
  State SetTrigger(std::string_view name);
  bool GetBool(std::string_view name) const;
  State SetBool(std::string_view name, bool value, bool check);
  State SetFloat(std::string_view name, float value);
  State SetInt(std::string_view name, int value);
  State CheckNeedToChangeState(std::string_view parameter);
  State CheckAllBool();

  /// The place of the parameter in parameterList, or 0 ("Exit Time") when there is none.
  int GetParameterIndex(std::string_view name) const;

  bool get_InFadingState() const { return inFadingState; }
  float get_FadeDuration() const { return fadeDuration; }  ///< The seconds that are left.

  /// The owner reports these. A machine has nothing to start or stop.
  void OnEnable() {}
  void OnDisable() {}

  /// Also true for the two states of the latest cross-fade, even after it has ended.
  bool InLogicState(ELogicState tag) const;

  void Update(float seconds);

  /// Out of view the pose is left alone, but time, events and transitions go on.
  void SetView(bool in_view) { isView = in_view || IgnoreCheckInView; }

  /// Advances the current state alone, fires its events, and samples it.
  void SampleOnce(float seconds);

  /// Makes the state current and shows it as it stands, telling nobody.
  void EnterState(State state);
  void CrossFade(State outgoing, State incoming, float seconds);

  /// Takes the transition, and those that then follow at once. Beyond kMaxChangesPerCall they are
  /// taken for a circle: that is logged, and the machine stays where it is.
  void ChangeState(Ref<SimpleTransition> transition);

  /// These switch at once, and return the state.
  State EnterStateByName(std::string_view name);
  State EnterStateByHash(int hash);
  void EnterDefaultState(float fade_seconds);

  /// The first state of exactly that name, or none.
  State GetSimpleState(std::string_view name) const;

  /// Takes over the speed, the pause and the parameters that both have, but not the state.
  void CopyStateMachineState(Ref<SimpleAnimator> other);

  /// The parameters for writing an asset: names, and values index for index, in their order.
  void SaveTriggerInfo(std::vector<std::string>& names) const { names = hashsetTrigger; }
  void SaveBoolInfo(std::vector<std::string>& names, std::vector<bool>& values) const;
  void SaveFloatInfo(std::vector<std::string>& names, std::vector<float>& values) const;
  void SaveIntInfo(std::vector<std::string>& names, std::vector<int>& values) const;

  /// Takes every clip out of the animation component.
  void RemoveAllClip();

  SK_HOST_SECTION;

  static constexpr int kMaxChangesPerCall = 20;

  /// The assets that it was built from, for log lines.
  std::string data_name() const { return smDataName + overrideSMDataName; }

 private:
  void Build(const Ref<SimpleStateMachineData>& data);
  void BuildParameters(const SimpleStateMachineData& data);
  void OverrideSlots(const OverrideSimpleStateMachineData& data);
  void OverrideTiming(const OverrideSimpleStateMachineData& data);
  void AddEditedState(State state);
  void RenameInConditions(std::string_view old, std::string_view name);
  bool IsTrigger(std::string_view name) const;

  void GoTo(const State& destination, float fade_seconds);
  bool CountChange(const SimpleTransition& transition);
  void ResetTriggers();

  void SwitchAtOnce(const State& outgoing, const State& incoming);
  State SettleRunningFade(const State& outgoing, const State& incoming);
  void UpdateFade(float seconds);
  void EndFade(const State& outgoing, const State& incoming);

  void Sample();
  OrvanEngine::Vector3 SampleStateAtTimeLine(SimpleState& state);
  void ApplyRootMotion(const SimpleState& state);
  void SampleFadeWithRootMotion(SimpleState& outgoing, SimpleState& incoming);
  OrvanEngine::Vector3 root_position() const;
  void PlaceRoot(OrvanEngine::Vector3 position);
  void MoveOwner(float x, float y);

  std::string smDataName;
  std::string overrideSMDataName;
  std::vector<State> states;
  Event<State, State> OnTransitionInvoker;
  Event<State> OnEndTransitionInvoker;

  float _speed = 1;
  bool _pause = false;
  bool isView = true;
  int changeStateCircleCheck = 0;  // The changes so far within the outermost ChangeState.
  unsigned switches_ = 0;          // Tells a step that a listener has set up another pose.

  // The latest cross-fade.
  bool inFadingState = false;
  bool bothWithoutRootMotion = false;
  State fadeOutState;
  State fadeInState;
  float fadeDuration = 0;
  float srcFadeSpeed = 3;  // Weight per second.
  float destFadeSpeed = 3;

  // Local positions of the root bone.
  OrvanEngine::Vector3 rootPosOnEnter;  // Where its flagged axes are pinned.
  OrvanEngine::Vector3 preFrameRootPos;
  OrvanEngine::Vector3 preRootPosSrs;  // Under each state alone, as the cross-fade began.
  OrvanEngine::Vector3 preRootPosDest;
  float moveOffset = 0;  // How far along X the cross-fade has moved the owner.
};

}  // namespace client
