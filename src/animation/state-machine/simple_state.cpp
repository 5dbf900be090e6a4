/*
 * Carries a state through a visit: entering, advancing its time line, firing the events that line
 * passes, and finding open transitions. OnEnter resets the counters; each UpdateTimeLine then sets
 * the window from mLastTime to mNextTime, which UpdateEventTimeLine scans afterwards.
 * CheckSatisfiedExitTime goes by the time since entry, while FindOpenTransition answers for a
 * single parameter. Both walk lists that OnTransisChanged derives from `transis`, so a transition
 * added or removed there counts only once that has run.
 */
#include "animation/state-machine/simple_state.h"

#include <algorithm>
#include <cmath>

#include "animation/state-machine/name_hash.h"
#include "animation/state-machine/simple_animator.h"
#include "animation/state-machine/simple_transition.h"
#include "base/log.h"

namespace client {

using namespace OrvanEngine;

namespace {

// The remainder keeps the shift below the 64 bits of the type. Names can share a bit: hashes 6 and
// 70 both give bit 6.
std::uint64_t BitOf(std::string_view parameter) {
  return std::uint64_t{1} << (base::TextHash()(parameter) % 64);
}

}  // namespace

// The paths set the number of slots. The transitions made here know their states only by name
// until LinkTransitions runs.
SimpleState::SimpleState(Ref<SimpleAnimator> owner,
                         const SimpleStateMachineData::SimpleStateData& data)
    : pauseDuration(data.pauseDuration),
      exceptFromAnyState(data.exceptFromAnyState),
      duringInvincible(data.duringInvincible),
      needResetStateTimeWhenEnterSelf(data.needResetStateTimeWhenEnterSelf),
      position(data.position),
      logicState(data.logicState),
      animator(owner) {
  AssignSlots(data.clipPathFilenameArray, data.eventDataList, data.yFlagDataList,
              data.xFlagDataList, 0, data.clipPathFilenameArray.size());
  set_name(data.name);
  set_speed(data.speed);
  for (const auto& record : data.transisData) transis.push_back(MakeRef<SimpleTransition>(record));
}

void SimpleState::LinkTransitions() {
  const Ref<SimpleAnimator> machine = animator.Lock();
  for (const Ref<SimpleTransition>& transition : transis) {
    const Ref<SimpleState> source = machine->GetState(transition->srcName);
    // The transitions of the any-state, and those whose source name finds no state, start from
    // this state.
    transition->srcState = source && machine->AnyState != this ? source.get() : this;
    transition->detState = machine->GetState(transition->destName);
    // The transition stays in `transis`, but OnTransisChanged leaves it out of the lists that are
    // walked.
    if (!transition->detState) {
      base::LogError("{}: the transition from {} leads to no state: {}", machine->data_name(),
                     _name, transition->destName);
    }
  }
  OnTransisChanged();
}

void SimpleState::OnTransisChanged() {
  transisArr.clear();
  exitTimeTransisArr.clear();
  tested_parameters_ = 0;
  for (const Ref<SimpleTransition>& transition : transis) {
    if (!transition || !transition->detState) continue;
    transisArr.push_back(transition);
    for (const auto& condition : transition->conditions)
      tested_parameters_ |= BitOf(condition.parameter);
    if (transition->FindExitTimeCondition()) exitTimeTransisArr.push_back(transition);
  }
}

void SimpleState::OnStateMachineParameterNameChanged(std::string_view old, std::string_view name) {
  for (const Ref<SimpleTransition>& transition : transis) {
    if (transition) transition->OnStateMachineParameterNameChanged(old, name);
  }
  OnTransisChanged();  // The tested parameters are known by their names.
}

// A clear bit rules the parameter out, but a set one may belong to another name, so
// containCondition still compares. `transisArr` keeps the order of `transis`, so the first hit has
// the highest priority.
Ref<SimpleTransition> SimpleState::FindOpenTransition(const SimpleAnimator& machine,
                                                      std::string_view parameter,
                                                      const StateTimes& times) const {
  if (!(tested_parameters_ & BitOf(parameter))) return nullptr;
  for (const Ref<SimpleTransition>& transition : transisArr) {
    if (transition->containCondition(parameter) && transition->IsSatisfied(machine, times, false)) {
      return transition;
    }
  }
  return nullptr;
}

void SimpleState::set_name(const std::string& name) {
  _name = name;
  namehash = NameHash(name);
}

void SimpleState::set_speed(float speed) {
  _speed = speed;
  if (relatedState) relatedState->set_speed(speed);
  RefreshStateDuration();
}

// Works in clip seconds: at speed 2, 3 seconds are 6 clip seconds, so a clip of 2 seconds gets an
// augDuration of 4. It is negative when the state is cut shorter than its clip.
void SimpleState::SetDuration(float seconds, float exit_time_factor) {
  augDurationFactor = exit_time_factor;
  stateDuration = _speed * seconds;
  augDuration = stateDuration - duration;
}

bool SimpleState::TransState(int hash) const {
  return std::ranges::any_of(transisArr, [hash](const Ref<SimpleTransition>& transition) {
    return transition->detState && transition->detState.Lock()->namehash == hash;
  });
}

void SimpleState::OnEnter(bool selfToSelf) {
  // A clipId outside the slots falls back to slot 0. Without slots the state stays without a clip.
  if (!_clip) SetClipId(HasSlot(clipId) ? clipId : 0);
  ++visit_;
  lastEventFireId = 0;
  mLastTime = mNextTime = 0;  // The last visit's window would fire its events again.
  animTimeLine = 0;
  pauseSinceEnter = 0;
  // With the flag off, a self transition lets the time run on, so exit times keep counting from
  // the earlier entry.
  if (!selfToSelf || needResetStateTimeWhenEnterSelf) timeSinceEnter = 0;
  if (!relatedState) return;

  set_StateEnable(true);
  // A fresh entry starts unseen. Re-entry and a blend keep the weights they have.
  if (!selfToSelf && !fadeState) relatedState->set_weight(0);
  for (AnimationState* const clip_state : clip_states()) {
    if (!clip_state) continue;
    clip_state->set_speed(_speed);
    clip_state->set_time(0);
  }
}

void SimpleState::UpdateTimeLine(float seconds) {
  const Ref<SimpleAnimator> machine = animator.Lock();
  if (!machine) return;

  // In normalized time: 0.1 seconds of a 2 second clip, with both speeds at 1, advance it by 0.05.
  const float advance = machine->get_Speed() * ((1 / duration) * (_speed * seconds));
  pauseSinceEnter += advance;
  // Held steps are dropped, not saved up, and leave timeSinceEnter alone too. With steps of 0.05
  // and a hold of 0.12, the first two are held and the third, reaching 0.15, counts in full.
  if (pauseSinceEnter < pauseDuration) return;

  mLastTime = animTimeLine;
  mNextTime = animTimeLine += advance;
  timeSinceEnter += _speed * seconds * machine->get_Speed();

  // Closing the window at the end drops the events of the last step. Authored clips allow for it.
  const bool is_at_end = relatedState && !IsLooping() && animTimeLine >= 1;
  // True for one update per visit: the clamp below leaves the time line at 1, so the next update
  // starts with mLastTime at 1.
  const bool has_just_ended = is_at_end && mLastTime < 1;
  if (is_at_end) animTimeLine = mLastTime = mNextTime = 1;
  set_StateNorTime(animTimeLine);
  // Comes last, when the time line and the clips agree, because a listener may change the state.
  if (has_just_ended) machine->OnClipReachEndInvoker(this);
}

void SimpleState::UpdateEventTimeLine() {
  const Ref<SimpleAnimator> machine = animator.Lock();
  if (!machine) return;

  const float next = mNextTime;
  const float pass = std::floor(mLastTime);
  const float next_pass = std::floor(next);
  // A loop going from 0.9 to 1.1 is scanned in two parts. The first fires an event at 0.95; the
  // second starts over at the first event and takes those before 0.1, such as one at 0.05.
  if (!FireEventsBetween(*machine, mLastTime, next, pass) || !(pass < next_pass)) return;

  lastEventFireId = 0;
  if (IsLooping()) FireEventsBetween(*machine, -INFINITY, next - next_pass, 0);
}

// False when a listener entered this state anew, which leaves the rest to the new visit.
bool SimpleState::FireEventsBetween(const SimpleAnimator& machine, float from, float to,
                                    float pass) {
  const unsigned visit = visit_;
  // Needs `events` in order of time, since it stops at the first one at or past `to`. A scan that
  // runs off the end leaves the index as it was, and the check against `from` then skips what lies
  // before the window.
  for (std::size_t i = lastEventFireId; i < events.size(); ++i) {
    const float time = events[i]->time + pass;
    if (time >= to) {
      lastEventFireId = i;
      break;
    }
    if (time >= from) machine.OnEventFireInvoker(events[i]);
    if (visit != visit_) return false;
  }
  return true;
}

void SimpleState::CheckSatisfiedExitTime() {
  if (exitTimeTransisArr.empty()) return;
  const Ref<SimpleAnimator> machine = animator.Lock();
  if (!machine) return;

  for (const Ref<SimpleTransition>& transition : exitTimeTransisArr) {
    if (!transition->IsSatisfiedExitTime(times())) continue;
    // Listeners hear of the passed exit time before the other conditions are tested, so a
    // parameter they set now can still open the transition.
    machine->OnExitTimeSatisfiedInvoker(this, transition->detState.Lock());
    if (transition->IsSatisfied(*machine, times(), false)) {
      machine->ChangeState(transition);
      return;
    }
  }
}

}  // namespace client
