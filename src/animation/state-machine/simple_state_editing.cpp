// What the editing tools do to a state: make one, and add and remove its clip slots.

#include "animation/state-machine/simple_animator.h"
#include "animation/state-machine/simple_state.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr std::string_view kNewStateName = "New State ";
constexpr std::string_view kCopySuffix = "_copy";

}  // namespace

SimpleState::SimpleState(Ref<SimpleAnimator> owner) : animator(owner) { set_name("New State 0"); }

SimpleState::SimpleState(Ref<SimpleAnimator> owner, Vector2 editor_position)
    : position(editor_position), animator(owner) {
  set_name(std::string(kNewStateName) + editor_position.ToString());
  // In a constructor the virtual call reaches SimpleState's own AddClip, even when a derived state
  // is being built.
  AddClip(nullptr);
}

// `other` must not be null. Paths, events and flags are not taken over; the clips themselves are
// shared.
SimpleState::SimpleState(const Ref<SimpleState>& other)
    : position(other->position), animator(other->animator) {
  set_name(other->get_name() + std::string(kCopySuffix));
  set_speed(other->get_speed());
  set_clip(other->_clip);
  for (const Ref<AnimationClip>& clip : other->clipList) AddClip(clip);
}

void SimpleState::AddClip(Ref<AnimationClip> clip) {
  clipList.push_back(std::move(clip));
  clipPathFilenameList.emplace_back();
  eventsList.emplace_back();
  yFlagList.push_back(false);
  xFlagList.push_back(false);
}

bool SimpleState::RemoveClipAt(int slot) {
  // Keeping the last slot means that slot 0 still exists for OnEnter to fall back on.
  if (slot < 0 || slot >= std::ssize(clipList) || clipList.size() == 1) return false;
  const auto erase = [slot](auto& list) {
    // Each list is checked against its own length, since a shorter one may have no entry for the
    // slot.
    if (slot < std::ssize(list)) list.erase(list.begin() + slot);
  };
  erase(clipList);
  erase(clipPathFilenameList);
  erase(eventsList);
  erase(yFlagList);
  erase(xFlagList);
  return true;
}

}  // namespace client
