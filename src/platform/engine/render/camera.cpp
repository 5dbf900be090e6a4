/*
 * Turns a camera's settings into matrices, point conversions and rays, and starts its drawing. The
 * conversions rest on viewport(), the pixel rectangle, and HalfExtent(), the size of the view at a
 * distance; those between world and screen go through viewport space. One global record, shared by
 * the cameras, holds the enabled ones, the frame's queue, the one that is drawing and the pass.
 * OnEnable and OnDisable keep the list, and RenderAll calls Render for a sorted copy of it.
 */
#include "platform/engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <compare>

#include "base/error.h"
#include "base/guarded.h"
#include "base/immortal.h"
#include "base/scope_exit.h"
#include "platform/engine/render/camera_pass.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/scene/transform.h"

namespace OrvanEngine {
namespace {

struct Cameras {
  std::vector<Handle<Camera>> enabled;  // Oldest first.
  std::vector<Handle<Camera>> queue;    // Those that draw this frame.
  Handle<Camera> current;
  CameraPass pass;
};

Cameras& TheCameras() { return base::Immortal<Cameras>(); }

void SortByDepth(std::vector<Handle<Camera>>& cameras) {
  std::ranges::sort(cameras, [](Handle<Camera> a, Handle<Camera> b) {
    // std::weak_order ranks even NaN consistently, which a plain < would not, and sorting needs
    // that. Equal depths fall back to the instance ID, so their order does not vary between
    // frames.
    const auto order = std::weak_order(a->get_depth(), b->get_depth());
    return order != 0 ? order < 0 : a->GetInstanceID() < b->GetInstanceID();
  });
}

int ToPixel(float fraction, int size) {
  return Mathf::RoundToInt(Mathf::Clamp01(fraction) * static_cast<float>(size));
}

float DivideOrZero(float dividend, float divisor) { return divisor != 0 ? dividend / divisor : 0; }

}  // namespace

Handle<Camera> Camera::get_main() {
  // The list is in order of enabling, so of several tagged cameras the one enabled longest wins,
  // whatever its depth.
  for (const Handle<Camera> camera : TheCameras().enabled) {
    if (camera->CompareTag("MainCamera")) return camera;
  }
  return nullptr;
}

Handle<Camera> Camera::get_current() { return TheCameras().current; }

std::vector<Handle<Camera>> Camera::get_allCameras() {
  std::vector<Handle<Camera>> cameras = TheCameras().enabled;
  SortByDepth(cameras);
  return cameras;
}

void Camera::OnEnable() { TheCameras().enabled.emplace_back(this); }
void Camera::OnDisable() { std::erase(TheCameras().enabled, this); }

RenderTexture& Camera::target() const {
  return targetTexture_ ? *targetTexture_ : Screen::target();
}

PixelRect Camera::viewport() const {
  const int width = target().get_width();
  const int height = target().get_height();
  const int left = ToPixel(rect_.x, width);
  const int bottom = ToPixel(rect_.y, height);
  // Edges are rounded, not sizes, so cameras that share an edge at 0.5 meet without a gap or an
  // overlap even in a target 101 pixels wide. A rectangle with a negative size comes out empty.
  return {left, bottom, std::max(0, ToPixel(rect_.get_xMax(), width) - left),
          std::max(0, ToPixel(rect_.get_yMax(), height) - bottom)};
}

Rect Camera::get_pixelRect() const {
  const auto [x, y, width, height] = viewport();
  return Rect(x, y, width, height);
}

float Camera::get_aspect() const {
  // An aspect of 0 means that none is set. An empty viewport gives 1, which avoids a division by
  // zero.
  if (aspect_ > 0) return aspect_;
  const PixelRect pixels = viewport();
  return pixels.empty() ? 1 : static_cast<float>(pixels.width) / static_cast<float>(pixels.height);
}

Vector2 Camera::HalfExtent(float distance) const {
  // A field of view of 60 degrees gives a half height of about 5.77 at distance 10. An
  // orthographic view has the same size at any distance.
  const float height =
      orthographic_ ? orthographicSize_ : distance * std::tan(fieldOfView_ * Mathf::Deg2Rad / 2);
  return {height * get_aspect(), height};
}

Matrix4x4 Camera::get_worldToCameraMatrix() const {
  const Transform& eye = *get_transform();
  // Read from the right: move the eye to the origin, undo its rotation, then flip z so that
  // forward becomes -z. The object's scale takes no part.
  return Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::Rotate(Quaternion::Inverse(eye.get_rotation())) *
         Matrix4x4::Translate(-eye.get_position());
}

Matrix4x4 Camera::get_projectionMatrix() const {
  if (!orthographic_) {
    return Matrix4x4::Perspective(fieldOfView_, get_aspect(), nearClipPlane_, farClipPlane_);
  }
  // The distance of 0 does no harm, as an orthographic view ignores it.
  const auto [x, y] = HalfExtent(0);
  return Matrix4x4::Ortho(-x, x, -y, y, nearClipPlane_, farClipPlane_);
}

Vector3 Camera::LineOfSight(Vector3 point) const {
  return orthographic_ ? get_transform()->get_forward() : point - get_transform()->get_position();
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
  const Transform& eye = *get_transform();
  const Vector3 local = eye.InverseTransformDirection(point - eye.get_position());
  // With an orthographic size of 5 and an aspect of 2 the view is 20 x 10, so a local (5, 2.5)
  // lands at (0.75, 0.75). In perspective, a point level with the eye has a size of 0 and maps to
  // the centre, and one behind it comes out mirrored, with a negative z.
  const Vector2 size = HalfExtent(local.z) * 2;
  return {DivideOrZero(local.x, size.x) + 0.5f, DivideOrZero(local.y, size.y) + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
  const Transform& eye = *get_transform();
  // In perspective a z of 0 makes the size 0, so every such point ends at the camera's own
  // position.
  const Vector2 size = HalfExtent(point.z) * 2;
  const Vector3 local((point.x - 0.5f) * size.x, (point.y - 0.5f) * size.y, point.z);
  return eye.get_position() + eye.TransformDirection(local);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
  const Rect pixels = get_pixelRect();
  // An empty viewport gives 0 for x and y instead of infinity.
  return {DivideOrZero(point.x - pixels.x, pixels.width),
          DivideOrZero(point.y - pixels.y, pixels.height), point.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
  const Rect pixels = get_pixelRect();
  return {pixels.x + point.x * pixels.width, pixels.y + point.y * pixels.height, point.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
  return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Ray Camera::ViewportPointToRay(Vector3 point) const {
  // The direction is taken through a point at distance 1, not on the near plane, so it does not
  // vanish when that plane is at 0.
  return {ViewportToWorldPoint({point.x, point.y, nearClipPlane_}),
          LineOfSight(ViewportToWorldPoint({point.x, point.y, 1}))};
}

Ray Camera::ScreenPointToRay(Vector3 point) const {
  return ViewportPointToRay(ScreenToViewportPoint(point));
}

void Camera::Render() {
  Cameras& cameras = TheCameras();
  // The check comes before current is touched, so a refused nested call leaves the drawing camera
  // in place.
  if (cameras.pass.is_running()) base::Fail("Cannot render while a camera is drawing");
  cameras.current = this;
  // Runs on an exception too, so get_current() does not go on naming a camera that has stopped
  // drawing.
  const base::ScopeExit finish([&] { cameras.current = nullptr; });
  cameras.pass.Run(this);
}

void Camera::RenderAll() {
  Cameras& cameras = TheCameras();
  cameras.queue = cameras.enabled;  // Their calls may enable and destroy cameras.
  SortByDepth(cameras.queue);
  for (const Handle<Camera> camera : cameras.queue) {
    // A camera earlier in the queue may have destroyed or disabled this one. One that is enabled
    // during the loop is not in the copy, and waits for the next call.
    if (!camera || !camera->get_isActiveAndEnabled()) continue;
    base::Guarded(camera.get(), [&] { camera->Render(); });
  }
}

}  // namespace OrvanEngine
