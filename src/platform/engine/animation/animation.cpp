/*
 * Keeps one animation state for each name and drives a rig with them. The states are built from
 * the authored clips when states() is first called, so the methods go through it before they touch
 * states_. Play enables one state at full weight and stops the others; UpdatePose then advances
 * the enabled states, samples the pose and stops those that have ended.
 */
#include "platform/engine/animation/animation.h"

#include <algorithm>

#include "base/log.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/scene/transform.h"

namespace OrvanEngine {

void Animation::set_clip(Ref<AnimationClip> clip) {
  // Comes before the assignment, so that if this is the first use of states(), the state of the
  // previous default clip is still made.
  EnsureState(clip);
  clip_ = std::move(clip);
}

void Animation::set_wrapMode(WrapMode mode) {
  wrapMode_ = mode;
  for (const Ref<AnimationState>& state : states()) state->set_wrapMode(mode);
}

// States

std::span<const Ref<AnimationState>> Animation::states() {
  // The flag is set before the loop because EnsureState calls states() again, which would
  // otherwise recurse without end. The clips are moved out of clips_ first, since AddClip appends
  // each to it again during the loop.
  if (!std::exchange(has_authored_states_, true)) {
    for (const Ref<AnimationClip>& clip : std::exchange(clips_, {})) EnsureState(clip);
    EnsureState(clip_);
  }
  return states_;
}

Ref<AnimationState> Animation::get_Item(std::string_view name) {
  for (const Ref<AnimationState>& state : states()) {
    if (state->get_name() == name) return state;
  }
  return nullptr;
}

Ref<AnimationClip> Animation::GetClip(std::string_view name) {
  const Ref<AnimationState> state = get_Item(name);
  return state ? state->get_clip() : nullptr;
}

void Animation::EnsureState(const Ref<AnimationClip>& clip) {
  // Compares the clip itself and not just its name: another clip of the same name replaces the
  // state.
  if (clip && GetClip(clip->get_name()) != clip) AddClip(clip, clip->get_name());
}

void Animation::AddClip(Ref<AnimationClip> clip, const std::string& name) {
  Ref<AnimationState> state = MakeRef<AnimationState>(name, clip, wrapMode_);
  // A state of the same name gives way to the new one. This also builds the authored states first,
  // so the new state comes after them.
  RemoveClip(state->get_name());
  // Only a clip whose state bears the clip's own name is listed in clips_; one added under another
  // name lives in its state alone.
  if (state->get_name() == clip->get_name()) clips_.push_back(std::move(clip));
  states_.push_back(std::move(state));
}

void Animation::RemoveClip(Ref<AnimationClip> clip) {
  RemoveStates([&](const AnimationState& state) { return state.get_clip() == clip; });
  if (clip_ == clip) clip_ = nullptr;
}

void Animation::RemoveClip(std::string_view name) {
  // The reference keeps the state alive while it is being erased. An unknown name gives null,
  // which matches no state. Unlike removal by clip, this leaves clip_ as it is.
  const Ref<AnimationState> doomed = get_Item(name);
  RemoveStates([&](const AnimationState& state) { return doomed == &state; });
}

void Animation::RemoveStates(base::FunctionRef<bool(const AnimationState&)> test) {
  // The clips are dropped while their states still exist, since the states tell which clips to
  // drop.
  for (const Ref<AnimationState>& state : states()) {
    const Ref<AnimationClip> clip = state->get_clip();
    if (test(*state) && (!clip || clip->get_name() == state->get_name())) std::erase(clips_, clip);
  }
  std::erase_if(states_, [&](const Ref<AnimationState>& state) { return test(*state); });
}

// Playing

bool Animation::Play() { return clip_ && Play(clip_->get_name()); }

bool Animation::Play(std::string_view name) {
  const Ref<AnimationState> chosen = get_Item(name);
  if (!chosen) {
    base::LogWarning("'{}' has no animation state '{}' to play", get_name(), name);
    return false;
  }
  // The chosen state is left out, so playing it again while it runs does not stop it, and its time
  // is not reset here.
  for (const Ref<AnimationState>& state : states_) {
    if (state != chosen && state->get_enabled()) state->Stop();
  }
  chosen->set_enabled(true);
  chosen->set_weight(1);
  return true;
}

bool Animation::get_isPlaying() {
  return std::ranges::any_of(states(), [](const auto& state) { return state->get_enabled(); });
}

bool Animation::IsPlaying(std::string_view name) {
  const Ref<AnimationState> state = get_Item(name);
  return state && state->get_enabled();
}

void Animation::Stop() {
  for (const Ref<AnimationState>& state : states()) state->Stop();
}

void Animation::Stop(std::string_view name) {
  if (const Ref<AnimationState> state = get_Item(name)) state->Stop();
}

void Animation::Rewind() {
  for (const Ref<AnimationState>& state : states()) state->set_time(0);
}

void Animation::Rewind(std::string_view name) {
  if (const Ref<AnimationState> state = get_Item(name)) state->set_time(0);
}

void Animation::Sample() { rig_.Sample(*get_transform(), states()); }

void Animation::OnEnable() {
  if (playAutomatically_ && !get_isPlaying()) Play();
}

void Animation::OnDisable() {
  // If the component is itself disabled by now, its states stay enabled, and OnEnable then finds
  // them playing and does not call Play.
  if (get_enabled()) Stop();
}

void Animation::UpdatePose() {
  for (const Ref<AnimationState>& state : states()) {
    if (state->get_enabled()) state->Advance(Time::get_deltaTime());
  }
  Sample();  // Before anything stops, so that a clip leaves its last pose behind.
  for (const Ref<AnimationState>& state : states_) {
    if (state->get_enabled() && state->HasEnded()) state->Stop();
  }
}

}  // namespace OrvanEngine
