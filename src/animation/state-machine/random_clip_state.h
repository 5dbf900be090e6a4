#pragma once

#include <vector>

#include "animation/state-machine/simple_state.h"

namespace client {

/// A state that draws one of its clip slots each time it is entered.
class RandomClipState final : public SimpleState {
 public:
  RandomClipState(Ref<SimpleAnimator> owner, const SimpleStateMachineData::SimpleStateData& data);

  /// "New Random Clip State", with one slot of weight 1.
  RandomClipState(Ref<SimpleAnimator> owner, OrvanEngine::Vector2 editor_position);

  /// Each slot's chance. What they leave of 1 goes to the first slot.
  std::vector<float> weights;

  void OnEnter(bool selfToSelf) override;

  /// A slot of weight 0.
  void AddClip(Ref<OrvanEngine::AnimationClip> clip) override;
  bool RemoveClipAt(int slot) override;

  /// Does nothing for a slot without a weight.
  void SetWeight(float weight, int slot, bool normalize);

  /// Makes the weights sum to 1; all 0 makes the first 1.
  void NormalizeWeight();

 private:
  int DrawSlot() const;
};

}  // namespace client
