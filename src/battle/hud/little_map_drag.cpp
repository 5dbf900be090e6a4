/*
 * Converts touch points on the mini-map into battle camera positions and keeps the view frame in
 * step, through one linear mapping between the touch box's world bounds and the world map. Awake
 * and Start gather the box, the camera and the frame's sprite, and later calls test for those that
 * are missing. A press or a drag runs SetCameraPosition, which moves the frame and then the
 * camera, and after it CheckFrameOutMap, which reads the place just set. The second component
 * works apart from this: on a release it moves a tip to the pointer and casts a ray for the tip's
 * button.
 */
#include "battle/hud/little_map_drag.h"

#include "battle/camera/camera_control.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/collider_2d.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/sprites2d/sprite_camera.h"
#include "ui/sprites/ui_sprite.h"

namespace client {
namespace {

using namespace OrvanEngine;

constexpr char kBattleCameraObject[] = "fz2dCamera";
constexpr char kShownWorldObject[] = "CameraColiider4";
constexpr char kTipButton[] = "TipsBtn";

Vector2 XY(Vector3 v) { return {v.x, v.y}; }

Handle<Camera> InterfaceCamera() {
  return CameraControl::Instance ? CameraControl::Instance->UICam : nullptr;
}

// 0 stands for no scene camera, so a camera that appears after Start counts as a zoom change at
// the next press.
float SceneZoom() {
  const Handle<CameraControl> camera = CameraControl::Instance;
  return camera && camera->SceneCam ? camera->SceneCam->get_ZoomFactor() : 0;
}

void SetDragMode(DragCameraType type) {
  if (CameraControl::Instance) CameraControl::Instance->m_DragCameraType = type;
}

}  // namespace

void LittleMapDrag::Awake() { box = GetComponent<BoxCollider>(); }

void LittleMapDrag::Start() {
  if (const Handle<GameObject> battle_camera = GameObject::Find(kBattleCameraObject)) {
    m_cam = battle_camera->GetComponent<Camera>();
  }
  preCamZoom = SceneZoom();
  if (viewFrameObj) viewFrameSprite = viewFrameObj->GetComponent<UISprite>();
  // Comes last because it needs the camera and the sprite found above and the box from Awake; it
  // leaves the frame's size alone when one is missing.
  SetViewFrameDimensions();
}

void LittleMapDrag::SetBoxSize(Vector2 vsize) {
  if (!box) return;
  const float depth = box->get_size().z;
  box->set_size({vsize.x, vsize.y, depth});
  // Half the size to the right and down keeps the left-top corner at the object's origin: 200 by
  // 100 gives a centre of (100, -50).
  box->set_center({vsize.x / 2, -vsize.y / 2, depth});
}

Vector2 LittleMapDrag::MiniToWorld(Vector2 mini) const {
  const Bounds bounds = box->get_bounds();
  const Vector2 min = XY(bounds.get_min());
  const Vector2 size = XY(bounds.get_max()) - min;
  const auto axis = [](float m, float low, float extent, float map) {
    // A flat box gives 0, the middle of the map, instead of a division by zero. With a box from x
    // = 2 to 4 and a map 100 wide, 3.5 gives (0.75 - 0.5) * 100 = 25.
    return extent != 0 ? ((m - low) / extent - 0.5f) * map : 0;
  };
  return {axis(mini.x, min.x, size.x, BigMapSize.x), axis(mini.y, min.y, size.y, BigMapSize.y)};
}

Vector2 LittleMapDrag::WorldToMini(Vector2 world) const {
  const Bounds bounds = box->get_bounds();
  const Vector2 min = XY(bounds.get_min());
  const Vector2 size = XY(bounds.get_max()) - min;
  const auto axis = [](float c, float low, float extent, float map) {
    // The inverse of MiniToWorld: on the same box and map, 25 gives 2 + (25 + 50) / 100 * 2 = 3.5.
    // A map size of 0 gives the low edge.
    return map != 0 ? low + (c + map / 2) / map * extent : low;
  };
  return {axis(world.x, min.x, size.x, BigMapSize.x), axis(world.y, min.y, size.y, BigMapSize.y)};
}

void LittleMapDrag::PlaceFrame(Vector2 at) {
  if (!viewFrameObj) return;
  viewFrameObj->get_transform()->set_position({at.x, at.y, 0});
  if (viewFrameSprite) viewFrameSprite->MarkAsChanged();
}

void LittleMapDrag::SetCameraPosition(Vector3 pos) {
  const Handle<Camera> interface_camera = InterfaceCamera();
  // MiniToWorld uses `box` untested, so a missing one must stop here. An interface camera also
  // proves that CameraControl::Instance exists, which the last statement relies on.
  if (!interface_camera || !box) return;
  const Vector2 at = XY(interface_camera->ScreenToWorldPoint(pos));
  PlaceFrame(at);
  if (!m_cam) return;
  const Vector2 world = MiniToWorld(at);
  Transform& camera = *m_cam->get_transform();
  camera.set_position(
      CameraControl::Instance->GetCameraPos({world.x, world.y, camera.get_position().z}));
}

// Moves the frame alone: neither the camera nor the frame's visibility changes.
void LittleMapDrag::SetViewFramePosition(Vector3 camerapos) {
  if (box) PlaceFrame(WorldToMini(XY(camerapos)));
}

void LittleMapDrag::SetViewFrameDimensions() {
  const Handle<GameObject> shown = GameObject::Find(kShownWorldObject);
  const Handle<BoxCollider2D> world_box = shown ? shown->GetComponent<BoxCollider2D>() : nullptr;
  if (!m_cam || !world_box || !box || !viewFrameSprite) return;
  const Vector3 low = m_cam->ViewportToWorldPoint({0, 0, 0});
  const Vector3 high = m_cam->ViewportToWorldPoint({1, 1, 0});
  const Vector2 world = world_box->get_size();
  if (world.x == 0 || world.y == 0) return;
  // The visible share of the world, applied to the box: a camera that sees 20 of 100 units across
  // gives a frame 40 wide on a box 200 wide.
  viewFrameSprite->set_Dimensions({std::abs(high.x - low.x) / world.x * box->get_size().x,
                                   std::abs(high.y - low.y) / world.y * box->get_size().y});
}

void LittleMapDrag::CheckFrameOutMap() {
  if (!viewFrameObj || !viewFrameSprite || !box) return;
  const Vector3 frame = viewFrameObj->get_transform()->get_localPosition();
  const float w = static_cast<float>(viewFrameSprite->get_width());
  const float h = static_cast<float>(viewFrameSprite->get_height());
  const Vector3 area = box->get_size();
  const float top = box->get_transform()->get_position().y;
  // The whole frame must fit, not just its centre: across, a frame 40 wide in an area 200 wide
  // passes for x from 20 to 180.
  const bool inside = w / 2 <= frame.x && frame.x <= area.x - w / 2 &&
                      top - area.y + h / 2 <= frame.y && frame.y <= top - h / 2;
  // Set both ways, so a drag that comes back inside shows the frame again.
  viewFrameObj->SetActive(inside);
}

void LittleMapDrag::OnPress(const MouseOrTouch& touch) {
  if (!touch.isPressed) {
    SetDragMode(DragCameraType::None);
    if (viewFrameObj) {
      viewFrameObj->SetActive(false);
      viewFrameObj->get_transform()->set_localPosition({});
    }
    return;
  }
  SetDragMode(DragCameraType::MapDrag);
  if (!m_cam) return;
  // The frame is not told the new zoom, so from the first change on every press sizes it again.
  if (SceneZoom() != preCamZoom) SetViewFrameDimensions();
  // Precedes the placing; CheckFrameOutMap has the last word and may hide the frame again.
  if (viewFrameObj && !viewFrameObj->get_activeSelf()) viewFrameObj->SetActive(true);
  SetCameraPosition(touch.pos);
  CheckFrameOutMap();
}

// Does not size the frame, so a zoom change during a drag takes effect at the next press.
void LittleMapDrag::OnDrag(const MouseOrTouch& touch) {
  SetDragMode(DragCameraType::MapDrag);
  if (!m_cam) return;
  SetCameraPosition(touch.pos);
  CheckFrameOutMap();
}

void LittleMapQuickMessageTips::Start() {
  if (quickMessageTips) quickMessageTips->SetActive(false);
}

void LittleMapQuickMessageTips::MoveTipToPointer() {
  const Handle<Camera> interface_camera = InterfaceCamera();
  if (!quickMessageTips || !interface_camera) return;
  quickMessageTips->get_transform()->set_position(
      interface_camera->ScreenToWorldPoint(UICamera::lastTouchPosition));
}

void LittleMapQuickMessageTips::OnPress(bool isPressed) {
  if (isPressed) return;
  // The tip moves on every release, whether or not the ray below hits something.
  MoveTipToPointer();
  const Handle<Camera> interface_camera = InterfaceCamera();
  if (!interface_camera) return;
  RaycastHit hit;
  if (!Physics::Raycast(interface_camera->ScreenPointToRay(UICamera::lastTouchPosition), hit)) {
    return;
  }
  const Handle<GameObject> button = hit.collider->get_gameObject();
  // Only the one object that the ray reports is compared by name; a hit on another sends nothing.
  if (button->get_name() == kTipButton) button->SendMessage("OnClick");
}

void LittleMapQuickMessageTips::OnClick() { MoveTipToPointer(); }

}  // namespace client
