/*
 * Swaps the physics parts on an avatar's model. InitRagDoll has to come first: it keeps the
 * avatar, the 2D box's offset and size, and the bodies that SetRagdollState switches. Enabling
 * then exchanges the 2D box for a body and a 3D box, and disabling restores the 2D box from the
 * kept values.
 */
#include "animation/avatar-animation/rag_doll_controller.h"

#include "animation/avatar-animation/animated_avatar.h"

namespace client {

using namespace OrvanEngine;

// Once this gives a model the avatar is alive, which is why the methods below lock mAvatarCtr
// again without a test.
Handle<GameObject> RagDollController::model() const {
  return mAvatarCtr ? mAvatarCtr.Lock()->AnimatedModel() : nullptr;
}

void RagDollController::InitRagDoll(Ref<AnimatedAvatar> avatar) {
  mAvatarCtr = avatar;
  if (!model()) return;
  if (const auto box = model()->GetComponent<BoxCollider2D>()) {
    avaBox2dOffset = box->get_offset();
    avaBox2dSize = box->get_size();
  }
  // A pooled model comes here once for each avatar, so the lists start afresh.
  rigBodys = model()->GetComponentsInChildren<Rigidbody>();
  rigColiders = model()->GetComponentsInChildren<Collider>();
  for (const Handle<Rigidbody> body : rigBodys) body->isKinematic = true;
}

void RagDollController::SetRagdollState(bool enable) {
  for (const Handle<Rigidbody> body : rigBodys) {
    // A collected body may have been destroyed since InitRagDoll.
    if (body) body->isKinematic = enable;
  }
  if (enable) {
    AddRigibody();
    AddColider();
  } else {
    // Undoes the enabling in reverse: the 3D box goes before the body.
    RemoveColider();
    RemoveRigibody();
  }
}

void RagDollController::AddRigibody() {
  if (!model()) return;
  DestroyImmediate(mAvatarCtr.Lock()->get_BoxAvatarCollider());
  const Handle<Rigidbody> body = model()->GetOrAddComponent<Rigidbody>();
  body->isKinematic = true;
  body->angularDrag = mAngularDrag;
  body->drag = mDrag;
}

void RagDollController::RemoveRigibody() {
  if (!model()) return;
  DestroyImmediate(model()->GetComponent<Rigidbody>());
  mAvatarCtr.Lock()->SetAvatarCollider(avaBox2dOffset, avaBox2dSize);
}

void RagDollController::AddColider() {
  if (!model()) return;
  const Handle<BoxCollider> box = model()->AddComponent<BoxCollider>();
  box->set_center(mBoxColiderCenter);
  box->set_size(mBoxSize);
}

void RagDollController::RemoveColider() {
  if (model()) DestroyImmediate(model()->GetComponent<BoxCollider>());
}

}  // namespace client
