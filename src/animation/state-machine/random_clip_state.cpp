#include "animation/state-machine/random_clip_state.h"

#include "platform/engine/math/random.h"

namespace client {

RandomClipState::RandomClipState(Ref<SimpleAnimator> owner,
                                 const SimpleStateMachineData::SimpleStateData& data)
    : SimpleState(std::move(owner), data), weights(data.clipWeights) {
  weights.resize(data.clipPathFilenameArray.size());
}

void RandomClipState::OnEnter(bool selfToSelf) {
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
