/*
 * Keeps the clock of one playing clip unwrapped, and folds it into the clip only when a pose is
 * sampled.
 */
#include "platform/engine/animation/animation_state.h"

#include <cmath>

namespace OrvanEngine {
namespace {

// Rounding down keeps the result from going negative in backward play: -0.5 with a period of 2
// gives 1.5.
double Repeat(double time, double period) { return time - std::floor(time / period) * period; }

}  // namespace

AnimationState::AnimationState(std::string name, Ref<AnimationClip> clip, WrapMode fallback)
    : clip_(std::move(clip)),
      length_(clip_->get_length()),
      wrap_mode_(clip_->get_wrapMode() == WrapMode::Default ? fallback : clip_->get_wrapMode()),
      name_(std::move(name)) {}

bool AnimationState::HasEnded() const {
  if (wrap_mode_ != WrapMode::Once && wrap_mode_ != WrapMode::Default) return false;
  // At speed 0 it never ends, wherever its time stands.
  return speed_ < 0 ? time_ <= 0 : speed_ > 0 && time_ >= length_;
}

void AnimationState::Stop() {
  enabled_ = false;
  weight_ = 0;
  time_ = 0;
}

float AnimationState::ClipTime() const {
  if (length_ <= 0) return 0;
  switch (wrap_mode_) {
    case WrapMode::Loop:
      return static_cast<float>(Repeat(time_, length_));
    case WrapMode::PingPong:
      // For a length of 2, time 3 lies 1 past the turn, so it gives 2 - |3 - 2| = 1.
      return static_cast<float>(length_ - std::abs(Repeat(time_, 2.0 * length_) - length_));
    default:
      return get_time();  // Tracks hold their ends.
  }
}

}  // namespace OrvanEngine
