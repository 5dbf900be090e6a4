/*
 * Implements three touch zones that move the battle camera through shared helpers. A press shows
 * the mini-map's view frame, and each drag step sets the drag mode on CameraControl::Instance and
 * moves the camera by the finger's delta. That mode makes CameraControl skip its follow step,
 * which would otherwise overwrite the dragged position. The first two zones clear the mode on
 * release, while DieDragCtr holds it until it is disabled.
 */
#include "battle/camera/drag_camera_controls.h"

#include <algorithm>

#include "battle/camera/camera_control.h"
#include "battle/hud/little_map_drag.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/scene/game_object.h"
#include "ui/sprites/ui_sprite.h"

namespace client {
namespace {

using namespace OrvanEngine;

constexpr char kBattleCameraObject[] = "fz2dCamera";
constexpr char kLittleMapObject[] = "LittleMapDrag(Clone)/Drag1";

Handle<Camera> BattleCamera() {
  const Handle<GameObject> object = GameObject::Find(kBattleCameraObject);
  return object ? object->GetComponent<Camera>() : nullptr;
}

Handle<LittleMapDrag> LittleMap() {
  const Handle<GameObject> object = GameObject::Find(kLittleMapObject);
  return object ? object->GetComponent<LittleMapDrag>() : nullptr;
}

void SetDragMode(DragCameraType type) {
  if (CameraControl::Instance) CameraControl::Instance->m_DragCameraType = type;
}

void SizeCollider(Component& control, Vector3 size) {
  if (const Handle<BoxCollider> box = control.GetComponent<BoxCollider>()) box->set_size(size);
}

void ShowViewFrame(const Handle<LittleMapDrag>& map, const Handle<Camera>& camera) {
  // A frame that is already showing is left where it is; only a newly shown one is placed at the
  // camera.
  if (!map || !map->viewFrameObj || map->viewFrameObj->get_activeInHierarchy()) return;
  map->viewFrameObj->SetActive(true);
  if (camera) map->SetViewFramePosition(camera->get_transform()->get_position());
}

void HideViewFrame(const Handle<LittleMapDrag>& map) {
  if (!map || !map->viewFrameObj || !map->viewFrameObj->get_activeInHierarchy()) return;
  map->viewFrameObj->SetActive(false);
  if (map->viewFrameSprite) map->viewFrameSprite->get_transform()->set_position({});
}

/// Moves the camera by `step` world units, as far as the level lets the view go, and the frame
/// with it.
void MoveCamera(Camera& camera, Vector2 step, const Handle<LittleMapDrag>& map) {
  if (!CameraControl::Instance) return;
  Transform& transform = *camera.get_transform();
  const Vector3 p = transform.get_position();
  // GetCameraPos applies the same limits as following does. If x may reach 9, a step of 5 from 8
  // ends at 9, and the frame is given this limited position rather than the requested one.
  transform.set_position(CameraControl::Instance->GetCameraPos({p.x + step.x, p.y + step.y, p.z}));
  if (map) map->SetViewFramePosition(transform.get_position());
}

/// The drag step of the two zones that move the camera with the finger.
void DragWithFinger(const Handle<Camera>& camera, Vector2 delta, float speed,
                    const Handle<LittleMapDrag>& map) {
  SetDragMode(DragCameraType::NormatDrag);
  if (camera) MoveCamera(*camera, delta * speed, map);
  // Otherwise the camera would go back to its target at the release.
  const Handle<CameraControl> battle = CameraControl::Instance;
  // Clearing the drag mode is then not enough to resume following: CameraControl also waits until
  // SetCameraBackTomainPlayer(true) is called.
  if (battle && battle->get_MRecordPlayerShift()) battle->SetCameraBackTomainPlayer(false);
}

/// The release of those two zones gives the camera back to its following.
void ReleaseFinger(const Handle<LittleMapDrag>& map) {
  SetDragMode(DragCameraType::None);
  HideViewFrame(map);
}

}  // namespace

void DragCameractr::Start() {
  m_Camera = BattleCamera();
  const float width = static_cast<float>(Screen::get_width());
  // Both sides scale with the width before the caps apply. With the default factors a screen 500
  // wide gives 200 by 175, and one 1920 wide reaches both caps, 500 by 200.
  SizeCollider(
      *this, {std::min(dragAreaX * width, kMaxWidth), std::min(dragAreaY * width, kMaxHeight), 1});
}

void DragCameractr::OnPress(const MouseOrTouch& touch) {
  // The mini-map is looked up again at each press or release until it is found, so it may appear
  // after Start. The camera is looked up only in Start.
  if (!LMDrag) LMDrag = LittleMap();
  // The press leaves the drag mode alone, so the camera goes on following until the first drag
  // step.
  if (touch.isPressed) return ShowViewFrame(LMDrag, m_Camera);
  IsDragCamera = false;
  ReleaseFinger(LMDrag);
}

void DragCameractr::OnDrag(const MouseOrTouch& touch) {
  IsDragCamera = true;
  DragWithFinger(m_Camera, touch.delta, m_speed, LMDrag);
}

void DragCameraRplayerCtr::Start() {
  m_Camera = BattleCamera();
  // A failed lookup keeps the reference the field already had. OnPress does not search again, so
  // the mini-map has to exist by now or be assigned to the field.
  if (const Handle<LittleMapDrag> map = LittleMap()) LMDrag = map;
  SizeCollider(*this, {static_cast<float>(Screen::get_width()),
                       static_cast<float>(Screen::get_height()), 1});
}

void DragCameraRplayerCtr::OnPress(const MouseOrTouch& touch) {
  if (touch.isPressed) return ShowViewFrame(LMDrag, m_Camera);
  IsDragCamera = false;
  ReleaseFinger(LMDrag);
}

void DragCameraRplayerCtr::OnDrag(const MouseOrTouch& touch) {
  IsDragCamera = true;
  DragWithFinger(m_Camera, touch.delta, m_speed, LMDrag);
}

void DieDragCtr::Start() {
  if (const Handle<Camera> camera = BattleCamera()) m_cam = camera;
  if (const Handle<LittleMapDrag> map = LittleMap()) LMDrag = map;
}

void DieDragCtr::OnPress(const MouseOrTouch& touch) {
  if (touch.isPressed) return ShowViewFrame(LMDrag, m_cam);
  // The mode is set even if the finger never moved. With None, the next late update could take the
  // camera back to its target.
  SetDragMode(DragCameraType::DieDrag);
  HideViewFrame(LMDrag);
}

void DieDragCtr::OnDrag(const MouseOrTouch& touch) {
  SetDragMode(DragCameraType::DieDrag);
  // The negated speed turns a drag of 10 pixels to the right into a move of 10 units to the left
  // at speed 1.
  if (m_cam && LMDrag) MoveCamera(*m_cam, touch.delta * -m_speed, LMDrag);
}

// Disabling can come while a finger is still down, so the frame is hidden here as well as on
// release.
void DieDragCtr::OnDisable() {
  SetDragMode(DragCameraType::None);
  HideViewFrame(LMDrag);
}

}  // namespace client
