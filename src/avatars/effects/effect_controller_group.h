#pragma once

#include <string>
#include <vector>

#include "avatars/effects/effect_controller.h"

namespace client {

/// An effect that starts child effects by resource path as it is bound, plays them with the unit
/// that plays it, and holds them while they are live.
///
/// A child stays in `effect_instances` until it returns to the cache, so the group never plays or
/// stops an effect that another unit has taken since. A group whose children all run for ever, or
/// that got none, runs for ever too (its `lifeTime` becomes -1, also for its later uses); only
/// such a group stops its children when it stops.
class EffectControllerGroup final : public EffectController {
 public:
  std::vector<Handle<OrvanEngine::GameObject>> prefabs;  ///< Not read.
  int sub_effect_cnt = 0;                                ///< Not read.
  std::vector<std::string> prefabs_path;                 ///< The children's resource paths.
  std::vector<int> bind_pos_arr;                         ///< Bone index of each child, by position.
  std::vector<Handle<EffectController>> effect_instances;  ///< The live children.
  int renderQueue = -1;                                    ///< Given to children; -1 is none.

  /// Without live children, first creates and plays one child for each path on the same unit.
  /// Needs the unit's effect list.
  void StartComponent(bool forced) override;
  /// With the hit sound whatever the flag; then plays every live child again.
  void Play(bool isChangeAudio) override;
  void Stop() override;
  void SetRenderQueue(int value) override;

  SK_HOST_SECTION;

  /// A child's return to the cache takes it off the group.
  void Forget(const EffectController& child);

 private:
  void StartChildren(AvatarEffectManager& unit);

  std::vector<Handle<EffectController>> noGCChildren;  // The children being stopped.
};

}  // namespace client
