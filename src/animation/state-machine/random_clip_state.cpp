/*
 * Picks a clip slot by weighted chance on every entry and then enters as an ordinary state. The
 * weights run parallel to the base class's clip slots, so adding or removing a clip changes both.
 */
#include "animation/state-machine/random_clip_state.h"

#include "platform/engine/math/random.h"

namespace client {

RandomClipState::RandomClipState(Ref<SimpleAnimator> owner,
                                 const SimpleStateMachineData::SimpleStateData& data)
    : SimpleState(std::move(owner), data), weights(data.clipWeights) {
  // The record may hold fewer or more weights than clips. Slots without one get 0, and surplus
  // weights are dropped.
  weights.resize(data.clipPathFilenameArray.size());
}

RandomClipState::RandomClipState(Ref<SimpleAnimator> owner, OrvanEngine::Vector2 editor_position)
    : SimpleState(std::move(owner), editor_position) {
  set_name("New Random Clip State");
  weights = {1};
}

void RandomClipState::AddClip(Ref<OrvanEngine::AnimationClip> clip) {
  SimpleState::AddClip(std::move(clip));
  weights.push_back(0);
}

bool RandomClipState::RemoveClipAt(int slot) {
  if (!SimpleState::RemoveClipAt(slot)) return false;
  // weights is public and may be shorter than the list of slots, so a removed slot need not have a
  // weight.
  if (slot < std::ssize(weights)) weights.erase(weights.begin() + slot);
  return true;
}

void RandomClipState::SetWeight(float weight, int slot, bool normalize) {
  if (slot < 0 || slot >= std::ssize(weights)) return;
  weights[slot] = weight;
  if (normalize) NormalizeWeight();
}

// Weights of 1 and 3 become 0.25 and 0.75. A sum of 0 is handled apart, as it cannot be divided
// by.
void RandomClipState::NormalizeWeight() {
  float sum = 0;
  for (const float weight : weights) sum += weight;
  if (sum == 0) {
    if (!weights.empty()) weights.front() = 1;
    return;
  }
  for (float& weight : weights) weight /= sum;
}

void RandomClipState::OnEnter(bool selfToSelf) {
  // The slot is drawn before the base class enters, so that the entry already works with the new
  // clip.
  SetClipId(DrawSlot());
  SimpleState::OnEnter(selfToSelf);
}

int RandomClipState::DrawSlot() const {
  const float drawn = OrvanEngine::Random::get_value();
  float sum = 0;
  for (int slot = 0; slot < std::ssize(weights); ++slot) {
    sum += weights[slot];
    if (sum >= drawn) return slot;
  }
  return 0;
}

}  // namespace client
