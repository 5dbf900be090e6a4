// A machine's update: cross-fades, sampling and root motion.

#include "animation/state-machine/simple_animator.h"
#include "resources/log/qv_debug.h"

namespace client {

using namespace OrvanEngine;
using State = SimpleAnimator::State;

namespace {

constexpr float kShortestFade = 0.01f;  // Seconds.

void Show(SimpleState& state, float weight) {
  state.set_StateEnable(true);
  state.set_StateWeight(weight);
}

void Hide(SimpleState& state) {
  state.set_StateEnable(false);
  state.set_StateWeight(0);
}

}  // namespace

void SimpleAnimator::Update(float seconds) {
  // In a crowd the clips' component has left the cache since the last frame. Asked for now, it
  // arrives while the state's time line moves.
  __builtin_prefetch(anim.get());
  // A prefetch of a null address does not fault, so it can stand before this test.
  if (!currState || !anim || _pause) return;
  // Holds a reference for the length of the update, so a callback that drops the last outside one
  // cannot destroy the machine while its members are still in use.
  const Ref<SimpleAnimator> alive = this;
  // The temporary handle keeps the state alive during the call even if currState is replaced
  // meanwhile. The fading flag is read only afterwards, so a fade begun here is already advanced
  // in this update.
  State(currState)->CheckSatisfiedExitTime();
  if (inFadingState) {
    UpdateFade(seconds);
  } else {
    SampleOnce(seconds);
  }
}

void SimpleAnimator::SampleOnce(float seconds) {
  const Ref<SimpleAnimator> alive = this;
  const State state = currState;
  if (!state) return;

  // EnterState and CrossFade raise this counter. If an event callback switches states, the old
  // state must not be sampled over the new one's pose. A counter also notices a switch back into
  // the same state, which comparing handles would miss.
  const unsigned switches = switches_;
  state->UpdateTimeLine(seconds);
  state->UpdateEventTimeLine();
  if (switches != switches_) return;

  Sample();
  if (state->get_NeedApplyRootMotion() && rootBone) ApplyRootMotion(*state);
}

void SimpleAnimator::EnterState(State state) {
  if (!state) return;
  ++switches_;
  currState = state;
  // Order matters: sampling moves the root bone, so its place is saved first and restored last.
  // The sampled position becomes the baseline of ApplyRootMotion, whose first step then measures
  // the clip's own travel and not the jump between two clips.
  rootPosOnEnter = root_position();
  preFrameRootPos = SampleStateAtTimeLine(*state);
  PlaceRoot(rootPosOnEnter);
}

void SimpleAnimator::CrossFade(State outgoing, State incoming, float seconds) {
  // Written as a negated comparison so that NaN also switches at once. Past this point the
  // duration is at least 0.01, which keeps the divisions below sound.
  if (!outgoing || !incoming || !(seconds >= kShortestFade))
    return SwitchAtOnce(outgoing, incoming);

  outgoing = SettleRunningFade(outgoing, incoming);
  ++switches_;
  inFadingState = true;
  fadeOutState = outgoing;
  fadeInState = incoming;
  rootPosOnEnter = root_position();
  bothWithoutRootMotion =
      !outgoing->get_NeedApplyRootMotion() && !incoming->get_NeedApplyRootMotion();

  // Weights and times are read before the two baseline samples, which stop the animation and set
  // weights to 1, and are put back after them.
  const float out_weight = outgoing->get_StateWeight();
  const float out_time = outgoing->get_StateNorTime();
  const float in_weight = incoming->get_StateWeight();
  const float in_time = incoming->get_StateNorTime();
  fadeDuration = seconds;
  // Weight change per second, from the present weights so that an interrupted fade does not jump.
  // Over 0.5 s, an outgoing weight of 0.6 falls at 1.2 per second and an incoming weight of 0
  // rises at 2.
  srcFadeSpeed = -out_weight / seconds;
  destFadeSpeed = (1 - in_weight) / seconds;

  preRootPosSrs = SampleStateAtTimeLine(*outgoing);
  preRootPosDest = SampleStateAtTimeLine(*incoming);
  moveOffset = 0;

  Show(*outgoing, out_weight);
  outgoing->set_StateNorTime(out_time);
  Show(*incoming, in_weight);
  incoming->set_StateNorTime(in_time);
  Sample();
  PlaceRoot(rootPosOnEnter);
}

void SimpleAnimator::SwitchAtOnce(const State& outgoing, const State& incoming) {
  inFadingState = false;
  EnterState(incoming);
  // ApplyRootMotion pins the bone to rootPosOnEnter.y when the Y flag is set. Coming from a state
  // without that flag, the height to pin is the new clip's own, not the one the old clip happened
  // to leave.
  if (outgoing && incoming && !outgoing->get_YFlag() && incoming->get_YFlag()) {
    rootPosOnEnter.y = preFrameRootPos.y;
  }
}

// Only two states blend at a time. When a third cuts into a cross-fade, the heavier of the two
// fades out and the lighter is dropped. Returns the one that fades out.
State SimpleAnimator::SettleRunningFade(const State& outgoing, const State& incoming) {
  // True when A fades into B and C arrives from B. Going back to A is not a cut-in, as the same
  // two states go on blending.
  const bool cuts_in = inFadingState && incoming != fadeOutState && outgoing == fadeInState;
  if (!cuts_in || !outgoing->relatedState || !incoming->relatedState ||
      !fadeOutState->relatedState) {
    return outgoing;
  }

  incoming->set_StateWeight(0);
  // With A at 0.7 and B at 0.3, B is dropped and A fades out into C. With A at 0.3, A is hidden
  // and B fades out. Equal weights keep B.
  if (fadeOutState->get_StateWeight() > outgoing->get_StateWeight()) {
    outgoing->set_StateEnable(false);
    return fadeOutState;
  }
  Hide(*fadeOutState);
  return outgoing;
}

void SimpleAnimator::UpdateFade(float seconds) {
  const State outgoing = fadeOutState;
  const State incoming = fadeInState;
  // From here on fadeDuration is the time left, not the full length. A remainder of exactly 0
  // still gets one more blended frame.
  fadeDuration -= seconds;
  if (fadeDuration < 0) return EndFade(outgoing, incoming);

  const unsigned switches = switches_;
  outgoing->UpdateTimeLine(seconds);
  incoming->UpdateTimeLine(seconds);
  incoming->UpdateEventTimeLine();
  if (switches != switches_) return;

  outgoing->set_StateWeight(outgoing->get_StateWeight() + srcFadeSpeed * seconds);
  incoming->set_StateWeight(incoming->get_StateWeight() + destFadeSpeed * seconds);
  OnTransitionInvoker(outgoing, incoming);
  // The transition callback can switch states too, so the counter is tested again before sampling.
  if (switches != switches_) return;

  if (bothWithoutRootMotion || !rootBone) {
    Sample();
  } else {
    SampleFadeWithRootMotion(*outgoing, *incoming);
  }
}

void SimpleAnimator::EndFade(const State& outgoing, const State& incoming) {
  // Cleared first, and the end callback comes last, so a fade started from that callback meets a
  // settled machine and is not undone here. The weights are set to exactly 0 and 1, whatever
  // rounding the steps left.
  inFadingState = false;
  Hide(*outgoing);
  Show(*incoming, 1);
  EnterState(incoming);
  OnEndTransitionInvoker(incoming);
}

void SimpleAnimator::Sample() {
  if (isView && anim) anim->Sample();
}

// Shows the state alone, and returns where that puts the root bone.
Vector3 SimpleAnimator::SampleStateAtTimeLine(SimpleState& state) {
  // Stopping first keeps other clips out of the pose. Callers that need the earlier weights, times
  // or root position must save and restore them.
  if (anim) anim->Stop();
  if (state.relatedState) {
    state.set_StateNorTime(state.animTimeLine);
    Show(state, 1);
    state.relatedState->set_speed(state.get_speed());
  }
  Sample();
  return root_position();
}

void SimpleAnimator::ApplyRootMotion(const SimpleState& state) {
  const Vector3 sampled = root_position();
  // The new sample replaces the baseline as the difference is taken. If x was 1.0 and is now 1.2,
  // a flagged axis puts the bone back to its entry position and the owner moves 0.2 instead. Z
  // stays on the bone and never reaches the owner.
  const Vector3 moved = sampled - std::exchange(preFrameRootPos, sampled);
  const bool along_x = state.get_XFlag();
  const bool along_y = state.get_YFlag();
  PlaceRoot(
      {along_x ? rootPosOnEnter.x : sampled.x, along_y ? rootPosOnEnter.y : sampled.y, sampled.z});
  MoveOwner(along_x ? moved.x : 0, along_y ? moved.y : 0);
}

// The owner gets each state's travel since the fade began, by its share. Only X counts here,
// whatever the flags say.
void SimpleAnimator::SampleFadeWithRootMotion(SimpleState& outgoing, SimpleState& incoming) {
  const float out_weight = outgoing.get_StateWeight();
  const float in_weight = incoming.get_StateWeight();
  const Vector3 out_position = SampleStateAtTimeLine(outgoing);
  outgoing.set_StateWeight(out_weight);
  incoming.set_StateWeight(in_weight);
  // Leaves before the division by in_share further down, which would be by zero.
  if (in_weight == 0) {
    if (QVDebug::IsShowLog) QVDebug::Log("weight2 == 0, updateTimeLine() maybe wrong");
    return;
  }

  incoming.set_StateNorTime(incoming.animTimeLine);
  outgoing.set_StateEnable(true);
  incoming.set_StateEnable(true);
  Sample();

  const float out_share = out_weight / (out_weight + in_weight);
  const float in_share = in_weight / (out_weight + in_weight);
  const Vector3 blended = root_position();
  // The blend is out_share * out + in_share * in, so the incoming x can be solved for without
  // sampling that state alone. With shares 0.75 and 0.25, an outgoing x of 2 and a blended x of
  // 1.8, it is (1.8 - 1.5) / 0.25 = 1.2.
  const float in_x = (blended.x - out_share * out_position.x) / in_share;
  // The sum is the travel since the fade began, and moveOffset is what the owner has already been
  // given. With both baselines at 1, the numbers above give 0.75 + 0.05 = 0.8; if 0.7 was applied
  // before, this step is 0.1.
  const float step = out_share * (out_position.x - preRootPosSrs.x) +
                     in_share * (in_x - preRootPosDest.x) - moveOffset;
  PlaceRoot({rootPosOnEnter.x, blended.y, blended.z});
  moveOffset += step;
  MoveOwner(step, 0);
}

Vector3 SimpleAnimator::root_position() const {
  return rootBone ? rootBone->get_localPosition() : Vector3();
}

void SimpleAnimator::PlaceRoot(Vector3 position) {
  if (rootBone) rootBone->set_localPosition(position);
}

void SimpleAnimator::MoveOwner(float x, float y) {
  // Without movement the move callback is not invoked either.
  if (!goTransform || (x == 0 && y == 0)) return;
  // The offset is turned by the owner's rotation, so clip travel follows the way the owner faces.
  goTransform->set_position(goTransform->get_position() +
                            goTransform->get_rotation() * Vector3(x, y));
  OnAnimatorMoveDelInvoker();
}

}  // namespace client
