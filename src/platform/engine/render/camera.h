#pragma once

#include <vector>

#include "platform/engine/math/color.h"
#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/math/ray.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/render/render_texture.h"
#include "platform/engine/scene/behaviour.h"

namespace OrvanEngine {

enum class CameraClearFlags { SolidColor = 2, Depth, Nothing };

/// Looks along its object's +z, whatever the object's scale, and draws what it sees in every frame.
///
/// A screen point is in pixels of the target from the bottom left; a viewport point runs from 0 to
/// 1 across the camera's rectangle. The z of both is the distance in front of the camera.
class Camera : public Behaviour {
 public:
  /// The first enabled one whose object has the tag "MainCamera", or none.
  static Handle<Camera> get_main();

  /// The one that is drawing, if any.
  static Handle<Camera> get_current();

  /// The enabled ones, in the order in which they draw.
  static std::vector<Handle<Camera>> get_allCameras();

  bool get_orthographic() const { return orthographic_; }
  void set_orthographic(bool orthographic) { orthographic_ = orthographic; }
  /// Half the height of an orthographic view, in world units.
  float get_orthographicSize() const { return orthographicSize_; }
  void set_orthographicSize(float size) { orthographicSize_ = size; }
  /// The height of a perspective view, in degrees.
  float get_fieldOfView() const { return fieldOfView_; }
  void set_fieldOfView(float degrees) { fieldOfView_ = degrees; }
  float get_nearClipPlane() const { return nearClipPlane_; }
  void set_nearClipPlane(float distance) { nearClipPlane_ = distance; }
  float get_farClipPlane() const { return farClipPlane_; }
  void set_farClipPlane(float distance) { farClipPlane_ = distance; }

  /// Width over height: that of the pixel rectangle, until one is set.
  float get_aspect() const;
  void set_aspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_ = 0; }

  /// A camera of higher depth draws later.
  float get_depth() const { return depth_; }
  void set_depth(float depth) { depth_ = depth; }
  /// One bit for each layer that it sees.
  int get_cullingMask() const { return cullingMask_; }
  void set_cullingMask(int mask) { cullingMask_ = mask; }
  CameraClearFlags get_clearFlags() const { return clearFlags_; }
  void set_clearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
  Color get_backgroundColor() const { return backgroundColor_; }
  void set_backgroundColor(Color color) { backgroundColor_ = color; }

  /// None stands for the screen.
  Ref<RenderTexture> get_targetTexture() const { return targetTexture_; }
  void set_targetTexture(Ref<RenderTexture> texture) { targetTexture_ = std::move(texture); }

  /// The part of the target that it draws on, from 0 to 1.
  Rect get_rect() const { return rect_; }
  void set_rect(Rect rect) { rect_ = rect; }
  Rect get_pixelRect() const;
  int get_pixelWidth() const { return viewport().width; }
  int get_pixelHeight() const { return viewport().height; }

  /// In the camera's space it looks along -z.
  Matrix4x4 get_worldToCameraMatrix() const;
  Matrix4x4 get_projectionMatrix() const;

  Vector3 WorldToViewportPoint(Vector3 point) const;
  Vector3 ViewportToWorldPoint(Vector3 point) const;
  Vector3 ScreenToViewportPoint(Vector3 point) const;
  Vector3 ViewportToScreenPoint(Vector3 point) const;
  Vector3 WorldToScreenPoint(Vector3 point) const;
  Vector3 ScreenToWorldPoint(Vector3 point) const;

  /// The ray starts on the near plane. The point's z is ignored.
  Ray ViewportPointToRay(Vector3 point) const;
  Ray ScreenPointToRay(Vector3 point) const;

  /// Draws now, even when disabled. Without a device it still culls, and sends its calls.
  /// Throws while a camera is drawing.
  void Render();

  SK_HOST_SECTION;

  /// Pictures that fill its view, behind and in front of all else that it draws.
  Ref<Texture> backdrop;
  Ref<Texture> curtain;

  RenderTexture& target() const;
  PixelRect viewport() const;

  /// The direction in which it sees a point, not normalised.
  Vector3 LineOfSight(Vector3 point) const;

  /// Draws with every enabled camera.
  static void RenderAll();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Half the width and height of the view, at a distance in front of the camera.
  Vector2 HalfExtent(float distance) const;

  SK_AUTHORED bool orthographic_ = false;
  SK_AUTHORED float orthographicSize_ = 5;
  SK_AUTHORED float fieldOfView_ = 60;
  SK_AUTHORED float nearClipPlane_ = 0.3f;
  SK_AUTHORED float farClipPlane_ = 1000;
  SK_AUTHORED float aspect_ = 0;
  SK_AUTHORED float depth_ = 0;
  SK_AUTHORED int cullingMask_ = -1;
  SK_AUTHORED CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
  SK_AUTHORED Color backgroundColor_ = {0, 0, 0, 1};
  SK_AUTHORED Ref<RenderTexture> targetTexture_;
  SK_AUTHORED Rect rect_ = {0, 0, 1, 1};
};

}  // namespace OrvanEngine
