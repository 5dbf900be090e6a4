#pragma once

#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/scene/script_component.h"
#include "ui/input/ui_camera.h"

namespace OrvanEngine {
class BoxCollider;
class Camera;
}  // namespace OrvanEngine

namespace client {

class UISprite;

/// The mini-map: a press or a drag on it moves the battle camera to the matching point of the
/// world, clamped as every camera position is, and shows a view frame over what the camera sees.
/// The release gives the camera back and hides the frame.
///
/// The touch area is the box collider on the same object; its left-bottom corner stands for the
/// world point -`BigMapSize` / 2 and its right-top one for +`BigMapSize` / 2. The object carries
/// the input camera's full-message tag, so that it gets the whole touch record. It needs the battle
/// camera (`CameraControl.Instance`) and the object "fz2dCamera"; the frame is sized only where the
/// object "CameraColiider4", whose 2D box is the world that the mini-map shows, exists.
class LittleMapDrag : public OrvanEngine::ScriptComponent {
 public:
  using Vector2 = OrvanEngine::Vector2;
  using Vector3 = OrvanEngine::Vector3;
  using MouseOrTouch = UICamera::MouseOrTouch;

  SK_TRANSIENT Handle<OrvanEngine::Camera> m_cam;
  SK_TRANSIENT Handle<OrvanEngine::BoxCollider> box;
  float m_speed = 1;  ///< The scripts' own.
  Handle<OrvanEngine::GameObject> viewFrameObj;
  SK_TRANSIENT Handle<UISprite> viewFrameSprite;
  /// The world map's width and height, centred on the origin; the template sets it.
  Vector2 BigMapSize;
  SK_TRANSIENT float preCamZoom = 0;

  /// A touch area `vsize` wide and high that reaches right and down from the object's origin.
  void SetBoxSize(Vector2 vsize);
  void SetViewFrameDimensions();
  /// Shows the frame only while it lies inside the mini-map.
  void CheckFrameOutMap();
  /// Puts the frame at a screen point, and the camera at the matching world point.
  void SetCameraPosition(Vector3 pos);
  /// Puts the frame over a world position.
  void SetViewFramePosition(Vector3 camerapos);

  Handle<OrvanEngine::GameObject> get_ViewFrameObj() const { return viewFrameObj; }
  void set_ViewFrameObj(Handle<OrvanEngine::GameObject> frame) { viewFrameObj = frame; }
  Handle<UISprite> get_ViewFrameSprite() const { return viewFrameSprite; }
  void set_ViewFrameSprite(Handle<UISprite> sprite) { viewFrameSprite = sprite; }
  Vector2 get_m_BigMapSize() const { return BigMapSize; }
  void set_m_BigMapSize(Vector2 size) { BigMapSize = size; }

  /// From the input camera, at the press and at the release.
  void OnPress(const MouseOrTouch& touch);
  void OnDrag(const MouseOrTouch& touch);

  SK_HOST_SECTION;

  /// Between the touch area's world corners and the world map.
  Vector2 MiniToWorld(Vector2 mini) const;
  Vector2 WorldToMini(Vector2 world) const;

 private:
  void Awake() override;
  void Start() override;
  void PlaceFrame(Vector2 at);
};

/// Puts a quick-message tip where the pointer was released on the mini-map, and passes a release
/// on the tip's button, the object "TipsBtn", on to it as "OnClick".
class LittleMapQuickMessageTips : public OrvanEngine::ScriptComponent {
 public:
  Handle<OrvanEngine::GameObject> quickMessageTips;

 private:
  void Start() override;
  SK_HANDLER void OnPress(bool isPressed);
  SK_HANDLER void OnClick();
  void MoveTipToPointer();
};

}  // namespace client
