#pragma once

#include "platform/engine/math/vector2.h"
#include "platform/engine/scene/script_component.h"

// Two small movers for effects inside the interface.

namespace client {

/// Turns its object's x axis along its movement, in every frame in which it moved. The first
/// frame measures from the origin.
class RotFollowDir : public OrvanEngine::ScriptComponent {
 protected:
  void Update() override;

 private:
  OrvanEngine::Vector3 mLastPos;
};

/// Turns `target` (or its own object) around `center` about the world's up axis as a finger drags
/// it: 1.5 degrees for each unit of the drag across.
class RotateWithCenter : public OrvanEngine::ScriptComponent {
 public:
  Handle<OrvanEngine::Transform> target;
  Handle<OrvanEngine::Transform> center;

 protected:
  void Start() override { mTrans = get_transform(); }

 private:
  SK_HANDLER void OnDrag(OrvanEngine::Vector2 delta);

  Handle<OrvanEngine::Transform> mTrans;
};

}  // namespace client
