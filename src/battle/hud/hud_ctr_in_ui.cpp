/*
 * Keeps an interface element over a unit by taking a world point above the model through the main
 * camera to the screen, and from there through the interface camera to the interface's world.
 * LateUpdate measures first, then places, then tests visibility, so each step uses the result of
 * the one before in the same frame. Without a model or either camera the element stays where it
 * was.
 */
#include "battle/hud/hud_ctr_in_ui.h"

#include "avatars/avatar/avatar_control.h"
#include "base/log.h"
#include "platform/engine/physics/collider_2d.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/time.h"
#include "ui/screen/ui_root.h"
#include "ui/sprites/ui_sprite.h"

namespace client {
namespace {

using namespace OrvanEngine;

// Null while there is no UIRoot; both callers then return without changing anything.
Handle<Camera> InterfaceCamera() { return UIRoot::mSelf ? UIRoot::mSelf->mCamera : nullptr; }

float HeightOf(const Collider2D& collider) { return collider.get_bounds().get_size().y; }

}  // namespace

void HUDCtrInUI::SetUp(Ref<AvatarControl> avCtr) {
  // A null unit changes nothing, so a unit set earlier goes on being followed.
  if (!avCtr) {
    base::LogMessage("{}:Set AvatarControl is null.", get_gameObject()->get_name());
    return;
  }
  if (!mainCam) mainCam = Camera::get_main();
  AvatarCtr = avCtr;
  if (SyncPosWay == HeightType::IngoreHeight) {
    mHeight = 0;
  } else if (const Handle<Collider2D> unit_collider = avCtr->get_avatarCollider()) {
    collider = unit_collider;
    const float height = HeightOf(*collider);
    mHeight = SyncPosWay == HeightType::HalfHeight ? height / 2 : height;
  }
  SetHeadUpPos();
}

void HUDCtrInUI::UpdateSize() {
  if (updateTime <= 0) return;
  updateTime -= Time::get_deltaTime();
  if (collider) mHeight = HeightOf(*collider);
}

void HUDCtrInUI::SetHeadUpPos() {
  if (!AvatarCtr) {
    base::LogMessage("{} AvatarControl is null.", get_gameObject()->get_name());
    return;
  }
  if (!AvatarCtr->game_object) return;
  // Tried again on each placing while it is missing, so a main camera that appears after SetUp is
  // still found.
  if (!mainCam) mainCam = Camera::get_main();
  const Handle<Camera> interface_camera = InterfaceCamera();
  if (!mainCam || !interface_camera) return;

  const Vector3 unit = AvatarCtr->game_object->get_transform()->get_position();
  const Vector3 screen = mainCam->WorldToScreenPoint({unit.x, unit.y + mHeight, unit.z});
  Vector3 world = interface_camera->ScreenToWorldPoint(screen);
  // The z that comes out of the projection is a depth and has no use on a flat interface. It is
  // cleared here in world space and again below in local space, as the parent may itself stand off
  // z = 0.
  world.z = 0;
  Transform& transform = *get_transform();
  transform.set_position(world);
  Vector3 local = transform.get_localPosition();
  local.z = 0;
  // Added in local space, so `Offset` is in the parent's units and its z alone sets the local
  // depth.
  transform.set_localPosition(local + Offset);
  if (sprite) sprite->MarkAsChanged();
}

void HUDCtrInUI::ShowWhileOnScreen() {
  const Handle<Camera> interface_camera = InterfaceCamera();
  if (!interface_camera || !updateTrans) return;
  const Vector3 at = interface_camera->WorldToViewportPoint(get_transform()->get_position());
  // The lower edges count as on screen and the upper ones do not: 0 is in, 1 is out. Only the
  // element's position is tested, not its size.
  const bool on_screen = at.x >= 0 && at.x < 1 && at.y >= 0 && at.y < 1;
  if (on_screen == isView) return;
  isView = on_screen;
  updateTrans->SetActive(on_screen);
}

void HUDCtrInUI::LateUpdate() {
  UpdateSize();
  SetHeadUpPos();
  ShowWhileOnScreen();
}

}  // namespace client
