#pragma once

#include <vector>

#include "animation/state-machine/simple_state.h"

namespace client {

/// A state that draws one of its clip slots each time it is entered.
class RandomClipState final : public SimpleState {
 public:
  RandomClipState(Ref<SimpleAnimator> owner, const SimpleStateMachineData::SimpleStateData& data);

  /// Each slot's chance. What they leave of 1 goes to the first slot.
  std::vector<float> weights;

  void OnEnter(bool selfToSelf) override;

 private:
  int DrawSlot() const;
};

}  // namespace client
