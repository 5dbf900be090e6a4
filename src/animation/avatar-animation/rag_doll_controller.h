#pragma once

#include <vector>

#include "platform/engine/math/vector2.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/scene/script_component.h"

namespace client {

class AnimatedAvatar;

/// Switches a model between its avatar's 2D box and a 3D body with a box.
class RagDollController final : public OrvanEngine::ScriptComponent {
 public:
  float mRigMass = 0;  ///< Not used.
  float mDrag = 0;
  float mAngularDrag = 0;
  OrvanEngine::Vector3 mBoxColiderCenter;
  OrvanEngine::Vector3 mBoxSize;

  /// What InitRagDoll found on the model and below it.
  SK_TRANSIENT std::vector<Handle<OrvanEngine::Rigidbody>> rigBodys;
  SK_TRANSIENT std::vector<Handle<OrvanEngine::Collider>> rigColiders;

  /// Remembers the 2D box, and collects the bodies, making them kinematic.
  void InitRagDoll(Ref<AnimatedAvatar> avatar);

  /// The collected bodies are kinematic exactly while it is enabled.
  void SetRagdollState(bool enable);

  /// These two also take away and give back the avatar's 2D box.
  void AddRigibody();
  void RemoveRigibody();
  void AddColider();
  void RemoveColider();

 private:
  /// None without an avatar.
  Handle<OrvanEngine::GameObject> model() const;

  WeakRef<AnimatedAvatar> mAvatarCtr;
  OrvanEngine::Vector2 avaBox2dOffset;
  OrvanEngine::Vector2 avaBox2dSize;
};

}  // namespace client
