/*
 * Runs one state at a time by the hash of its name. Every way to play goes through Enter, which
 * builds a fresh AnimationState on a change of state; UpdatePose then advances it and hands it to
 * the rig.
 */
#include "platform/engine/animation/animator.h"

#include <algorithm>

#include "base/bytes.h"
#include "base/log.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/scene/transform.h"

namespace OrvanEngine {

int Animator::StringToHash(std::string_view name) {
  return static_cast<int>(base::Crc32c(base::AsBytes(name)));
}

void Animator::Play(int hash, int layer, float normalized_time) {
  // The time is set even when the state was already current, which is how a caller restarts it.
  if (Enter(hash, layer)) current_->set_normalizedTime(normalized_time);
}

void Animator::PlayInFixedTime(int hash, int layer, float seconds) {
  if (Enter(hash, layer)) current_->set_time(seconds);
}

bool Animator::Enter(int hash, int layer) {
  const auto state = std::ranges::find(
      states_, hash, [](const AnimatorState& each) { return StringToHash(each.name); });
  if (state == states_.end() || (layer != 0 && layer != -1)) {
    base::LogWarning("The animator of '{}' has no state {} in layer {}", get_name(), hash, layer);
    return false;
  }
  // Entering the current state again skips this block, so its time runs on. The hash is stored
  // before the clip is looked at, so UpdatePose does not take a state without a clip for none at
  // all.
  if (std::exchange(current_hash_, hash) != hash) {
    current_ = nullptr;
    if (!state->clip) return false;
    current_ = MakeRef<AnimationState>(state->name, state->clip, WrapMode::ClampForever);
    current_->set_speed(state->speed);
    current_->set_weight(1);
    current_->set_enabled(true);
  }
  return static_cast<bool>(current_);
}

void Animator::OnDisable() {
  // The hash is kept as well, or UpdatePose would enter the first state again.
  if (!get_enabled()) return;  // Only switched off: it goes on from here later.
  current_hash_.reset();
  current_ = nullptr;
}

void Animator::UpdatePose() {
  if (!current_hash_ && !states_.empty()) Play(states_.front().name);
  if (!current_) return;
  current_->Advance(Time::get_deltaTime() * speed_);
  rig_.Sample(*get_transform(), {&current_, 1});
}

}  // namespace OrvanEngine
