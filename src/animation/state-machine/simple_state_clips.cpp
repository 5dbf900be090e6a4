// A state's clip slots, and the clip states of the animation component that play them.

#include "animation/state-machine/parallel_arrays.h"
#include "animation/state-machine/simple_animator.h"
#include "animation/state-machine/simple_state.h"
#include "base/log.h"
#include "resources/loader/res_loader.h"

namespace client {

using namespace OrvanEngine;

// Entry `first` + n of each array fills slot n: with `first` 2 and `count` 3, entries 2 to 4 are
// used. Arrays that end sooner leave defaults, and the clips are dropped so that they load from
// the new paths.
void SimpleState::AssignSlots(
    const std::vector<std::string>& paths,
    const std::vector<SimpleStateMachineData::SimpleAnimationEventData>& slot_events,
    const std::vector<bool>& y_flags, const std::vector<bool>& x_flags, std::size_t first,
    std::size_t count) {
  clipList.assign(count, nullptr);
  clipPathFilenameList.resize(count);
  eventsList.assign(count, {});
  yFlagList.resize(count);
  xFlagList.resize(count);
  for (std::size_t slot = 0, entry = first; slot < count; ++slot, ++entry) {
    clipPathFilenameList[slot] = EntryOrDefault(paths, entry);
    yFlagList[slot] = EntryOrDefault(y_flags, entry);
    xFlagList[slot] = EntryOrDefault(x_flags, entry);
    if (entry < slot_events.size()) {
      SimpleAnimationEvent::BuildEventListByData(eventsList[slot], slot_events[entry]);
    }
  }
}

void SimpleState::LoadAnimationClip() {
  if (mLoadedAnimationClip) return;
  // The paths decide the number of slots here, and clips already held are let go.
  clipList.assign(clipPathFilenameList.size(), nullptr);
  for (int slot = 0; HasSlot(slot); ++slot) LoadSlot(slot);
  // A state without slots stays unloaded, so a later call tries again.
  mLoadedAnimationClip = HasSlot(0);
  SetClipId(0);
}

// The slot must exist; the callers check it with HasSlot. A failed load leaves the slot empty, so
// the next request tries again.
Ref<AnimationClip> SimpleState::LoadSlot(int slot) {
  if (clipList[slot]) return clipList[slot];
  const std::string path = EntryOrDefault(clipPathFilenameList, slot);
  if (path.empty()) return nullptr;

  const Ref<AnimationClip> clip = clipList[slot] = Cast<AnimationClip>(ResLoader::Load(path));
  const Ref<SimpleAnimator> machine = animator.Lock();
  if (!clip) {
    base::LogWarning("ResLoader.Load({}) == null", path);
  } else if (machine && machine->anim && !ClipStateOf(clip)) {
    // Registered under the clip's own name, which is the key that ClipStateOf looks up.
    machine->anim->AddClip(clip, clip->get_name());
  }
  return clip;
}

Ref<AnimationState> SimpleState::ClipStateOf(const Ref<AnimationClip>& clip) const {
  const Ref<SimpleAnimator> machine = animator.Lock();
  return clip && machine && machine->anim ? machine->anim->get_Item(clip->get_name()) : nullptr;
}

// Falling back to a duration of 1 keeps the division in UpdateTimeLine valid. augDuration stays,
// so the state outlasts the new clip by the same clip seconds.
void SimpleState::set_clip(Ref<AnimationClip> clip) {
  _clip = std::move(clip);
  isEmpty = !_clip;
  // A single pose has no length to divide by.
  duration = _clip && _clip->get_length() > 0 ? _clip->get_length() : 1;
  RefreshStateDuration();
}

void SimpleState::SetClipId(int slot) {
  if (!HasSlot(slot)) return;
  // Ends a blend first, so that the calls below reach the one remaining clip state.
  if (fadeState) std::exchange(fadeState, nullptr)->set_enabled(false);
  SelectEvents(slot);
  set_clip(LoadSlot(slot));
  SelectFlags(slot);

  const bool was_enabled = relatedState && relatedState->get_enabled();
  const float weight = relatedState ? relatedState->get_weight() : 1;
  // The old clip state must be disabled while relatedState still points to it; afterwards nothing
  // here could stop it. The new one then takes over whether it was enabled, and its weight.
  set_StateEnable(false);
  relatedState = ClipStateOf(_clip);
  set_StateEnable(was_enabled);
  set_StateWeight(weight);
}

void SimpleState::SetFadeClipId(int slot1, int slot2, float weight) {
  if (!HasSlot(slot1) || !HasSlot(slot2)) return;
  SelectEvents(slot1);
  const Ref<AnimationClip> first = LoadSlot(slot1);
  set_clip(LoadSlot(slot2));
  if (!first || !_clip) return;
  SelectFlags(slot2);

  const bool was_enabled = relatedState && relatedState->get_enabled();
  // Read before the pointers change, because it sums the clip states of the old selection, which
  // may itself be a blend.
  const float total_weight = get_StateWeight();
  set_StateEnable(false);
  relatedState = ClipStateOf(first);
  fadeState = ClipStateOf(_clip);
  // A share outside 0 to 1 would give one of the two clips a negative weight.
  fadeWeight = Mathf::Clamp01(weight);
  set_StateEnable(was_enabled);
  set_StateWeight(total_weight);
}

// `events` is a copy of the slot's list, so a later change to that list shows only when the slot
// is selected again.
void SimpleState::SelectEvents(int slot) {
  if (slot < std::ssize(eventsList)) {
    events = eventsList[slot];
  } else {
    events.clear();
  }
}

void SimpleState::SelectFlags(int slot) {
  clipId = slot;
  _yFlag = EntryOrDefault(yFlagList, slot);
  _xFlag = EntryOrDefault(xFlagList, slot);
}

// In a blend the first clip decides. Without a clip state the answer is false.
bool SimpleState::IsLooping() const {
  return relatedState && relatedState->get_wrapMode() == WrapMode::Loop;
}

void SimpleState::set_StateEnable(bool enable) {
  for (AnimationState* const clip_state : clip_states()) {
    if (clip_state) clip_state->set_enabled(enable);
  }
}

float SimpleState::get_StateWeight() const {
  if (!relatedState) return 0;
  return relatedState->get_weight() + (fadeState ? fadeState->get_weight() : 0);
}

void SimpleState::set_StateWeight(float weight) {
  if (!relatedState) return;
  if (fadeState) fadeState->set_weight(fadeWeight * weight);
  relatedState->set_weight(fadeState ? (1 - fadeWeight) * weight : weight);
}

float SimpleState::get_StateNorTime() const {
  return relatedState ? relatedState->get_normalizedTime() : 0;
}

// One normalized time keeps blended clips of unequal length in phase: 0.5 is half a second into a
// 1 second clip and a full second into one of 2.
void SimpleState::set_StateNorTime(float time) {
  for (AnimationState* const clip_state : clip_states()) {
    if (clip_state) clip_state->set_normalizedTime(time);
  }
}

}  // namespace client
