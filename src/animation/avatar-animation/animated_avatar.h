#pragma once

#include <string>

#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/physics/collider_2d.h"
#include "platform/engine/scene/game_object.h"
#include "resources/pool/listed_avatar.h"

namespace client {

/// What a model's animation component and its ragdoll do to the avatar that has taken the model.
/// The avatar fills it in; animation knows no more of avatars than this.
class AnimatedAvatar : public ListedAvatar {
 public:
  SK_HOST_SECTION;

  /// The model that the avatar has taken, or none.
  virtual Handle<OrvanEngine::GameObject> AnimatedModel() const = 0;
  virtual const std::string& get_NowPrefabPath() const = 0;

  /// "ChangeForm": swaps the model for another in the same place.
  virtual void ChangeForm(std::string prefabPath, std::string defaultStateName, int clipId) = 0;

  /// "SetFollowMoveDir": whether the model turns by the avatar's move direction.
  virtual bool IsFollowingMoveDir() const = 0;
  virtual void SetFollowMoveDir(bool follow) = 0;

  /// "PlayEffect" and "StopEffect": the avatar plays or stops an effect by its path. Either gives
  /// the effect's component, or none.
  virtual Handle<OrvanEngine::Component> PlayEventEffect(const std::string& path) = 0;
  virtual Handle<OrvanEngine::Component> StopEventEffect(const std::string& path) = 0;
  /// At each change of state: stops the avatar's effects that end with a state.
  virtual void StopBreakableEffect() = 0;
  /// Gives an effect that PlayEventEffect gave that render queue, for its renderers' own materials.
  virtual void SetEventEffectRenderQueue(Handle<OrvanEngine::Component> effect, int queue) = 0;

  /// Where the avatar's sounds play from; made at the first request.
  virtual Handle<OrvanEngine::GameObject> SoundPoint() = 0;

  /// The model's own 2D box, which a ragdoll takes away while it falls and gives back after.
  virtual Handle<OrvanEngine::BoxCollider2D> get_BoxAvatarCollider() = 0;
  virtual void SetAvatarCollider(OrvanEngine::Vector2 offset, OrvanEngine::Vector2 size) = 0;

  /// "SetUpFollow": a homing effect, loaded by its path, flies from the world point `pos` to the
  /// avatar at `speed`. Decorations send theirs this way.
  virtual void SetUpFollow(const std::string& effectPath, float speed,
                           OrvanEngine::Vector3 pos) = 0;
};

}  // namespace client
