#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/object_heap.h"
#include "platform/engine/animation/animation_state.h"

namespace OrvanEngine {

class Transform;

/// The bones that one component's clips move, and the blending of those clips onto them.
///
/// A state's tracks are bound by path when it is first sampled, and never again: a bone may be
/// renamed or moved afterwards. Tracks whose bone is missing or has been destroyed are passed over.
class Rig {
 public:
  /// Writes the pose of the enabled states. Each property takes the mean, by weight, of the states
  /// that move it; one that none moves stays as it is.
  void Sample(Transform& root, std::span<const Ref<AnimationState>> states);

 private:
  static constexpr std::uint16_t kNoBone = 0xFFFF;

  void Bind(Transform& root, AnimationState& state);
  std::uint16_t IndexOf(Handle<Transform> bone);

  base::ObjectHeapVector<Handle<Transform>> bones_;
};

}  // namespace OrvanEngine
