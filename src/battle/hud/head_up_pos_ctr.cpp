/*
 * Holds an object above a unit at the model's position plus a measured height and `Offset`. SetUp
 * measures and places once; after that LateUpdate measures before it places, so a new height
 * counts in the same frame.
 */
#include "battle/hud/head_up_pos_ctr.h"

#include "avatars/avatar/avatar_control.h"
#include "platform/engine/physics/collider_2d.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/time.h"

namespace client {

using namespace OrvanEngine;

void HeadUpPosCtr::SetUp(Ref<AvatarControl> avCtr, float multiple) {
  if (!avCtr) return;
  if (!mainCam) mainCam = Camera::get_main();
  AvatarCtr = avCtr;
  if (IngoreHeight) {
    mHeight = 0;
  } else if (const Handle<BoxCollider2D> unit_collider = avCtr->get_BoxAvatarCollider()) {
    collider = unit_collider;
    // With offset 1, size 2 and `multiple` 0.5 the height is 2, the top edge of a box centred on
    // its offset.
    mHeight = collider->get_offset().y + collider->get_size().y * multiple;
  }
  child = get_transform()->get_childCount() > 0 ? get_transform()->GetChild(0) : nullptr;
  Place();
}

void HeadUpPosCtr::UpdateSize() {
  if (updateTime <= 0 || !AvatarCtr) return;
  collider = AvatarCtr->get_BoxAvatarCollider();
  // Runs down even in frames without a collider, so one that appears late is picked up only while
  // time is left.
  updateTime -= Time::get_deltaTime();
  if (!collider) return;
  constexpr float kHalf = 0.5f;
  mHeight = collider->get_transform()->get_localScale().y *
            (collider->get_offset().y + collider->get_size().y * kHalf);
}

void HeadUpPosCtr::Place() {
  if (!AvatarCtr || !AvatarCtr->game_object) return;
  // Without a child or an animation `isView` keeps its last value, true at first, so an object
  // with no child simply goes on following.
  if (child && AvatarCtr->animation_ && AvatarCtr->get_IsView() != isView) {
    isView = AvatarCtr->get_IsView();
    child->get_gameObject()->SetActive(isView);
  }
  if (!isView) return;
  Vector3 at = AvatarCtr->game_object->get_transform()->get_position();
  at.y += mHeight;
  get_transform()->set_position(at + Offset);
}

void HeadUpPosCtr::LateUpdate() {
  UpdateSize();
  Place();
}

void HeadUpPosCtr::DestroySelf() { Object::Destroy(get_gameObject()); }

}  // namespace client
