/*
 * Works out the screen's size in interface units from the place where a standard point lands on
 * it, then fits components or scales to that size. Both classes get the size from ScreenUnits.
 * AutoScreenScale passes it through ScaleByType, for rate, offset and direction, before it writes
 * a widget, collider or clip range, while AutoFullScreenScale writes it to its object's local
 * scale.
 */
#include "ui/screen/auto_screen_scale.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/physics/collider.h"
#include "platform/engine/render/screen.h"
#include "ui/common/vexa_tools.h"
#include "ui/panels/ui_panel.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr Vector2 kStandardSize = {960, 640};
constexpr float kStandardAspect = 16.0f / 9;

Vector2 ScreenPixels() {
  return {static_cast<float>(Screen::get_width()), static_cast<float>(Screen::get_height())};
}

// Applies only the root's scale, which takes the root to stand unrotated at the world's origin.
Vector3 ScreenPointOf(Vector2 standard, const UIRoot& root, const Camera& camera) {
  return camera.WorldToScreenPoint(
      Vector2::Scale(standard, root.get_transform()->get_localScale()));
}

// The screen's size in units, given where the standard size appears on it. A collapsed root has
// none.
std::optional<Vector2> ScreenUnits(Vector2 standard, Vector2 screen_point) {
  const Vector2 pixels = ScreenPixels();
  // Measured from the screen's centre. On 1920x1080 pixels, a standard of 960x640 that appears at
  // (2400, 1500) reaches 1440 and 960 pixels, so the screen is 1280x720 units.
  const Vector2 reach = screen_point - pixels / 2;
  const Vector2 units(standard.x * pixels.x / reach.x, standard.y * pixels.y / reach.y);
  if (!std::isfinite(units.x) || !std::isfinite(units.y)) return std::nullopt;
  return units;
}

void Resize(BoxCollider& box, Vector2 size) { box.set_size({size.x, size.y, box.get_size().z}); }

}  // namespace

void AutoScreenScale::Awake() {
  const int layer = get_gameObject()->get_layer();
  if (!uiCamera) uiCamera = VEXATools::FindCameraForLayer(layer, true);
  if (!uiRoot) uiRoot = FindUIRootForLayer(layer, true);
  Reset();
}

void AutoScreenScale::LateUpdate() {
  if (updateCount <= 0) return;
  --updateCount;
  Reset();
}

Handle<UIRoot> AutoScreenScale::FindUIRootForLayer(int layer, bool ignoreLayer) {
  // The current root is taken without comparing its layer; the search below runs only when there
  // is none.
  if (ignoreLayer && UIRoot::mSelf) return UIRoot::mSelf;
  for (const Handle<UIRoot> root : GameObject::FindObjectsOfType<UIRoot>()) {
    if (root->get_gameObject()->get_layer() == layer) return root;
  }
  return nullptr;
}

void AutoScreenScale::Reset() {
  if (!uiRoot || !uiCamera) return;
  const Vector3 point = ScreenPointOf(STANDARDSCREENSIZE, *uiRoot, *uiCamera);
  const auto scaled = [&](Vector2 size) { return Vector2(ScaleByType(size, point, direcion)); };
  const Handle<UIWidget> widget = GetComponent<UIWidget>();
  const Handle<BoxCollider> box = GetComponent<BoxCollider>();
  const Handle<UIPanel> panel = GetComponent<UIPanel>();

  if (WhatToScale == ScaleThingsType::UIWidget && widget) {
    const Vector2 size = scaled(widget->get_Dimensions());
    widget->set_Dimensions(size);
    if (box) Resize(*box, size);
  } else if (WhatToScale == ScaleThingsType::Collider && box) {
    Resize(*box, scaled(box->get_size()));
  } else if (WhatToScale == ScaleThingsType::UIPanel && panel) {
    // The last two components are the size; the first two stay as they are.
    const Vector4 range = panel->get_clipRange();
    const Vector2 size = scaled({range.z, range.w});
    panel->set_clipRange({range.x, range.y, size.x, size.y});
  }
}

// Starts from the full screen size, and then a single direction replaces the other side.
// Horizontal with a screen width of 1280 turns 200x100 into 1280x640 when the rate is kept, and
// into 1280x100 otherwise. An old size with a zero side has no ratio to follow, so its other side
// stays.
Vector3 AutoScreenScale::ScaleByType(Vector2 oriSize, Vector3 screenSize, Direction dir) const {
  const std::optional<Vector2> screen = ScreenUnits(STANDARDSCREENSIZE, screenSize);
  if (!screen) return oriSize;

  Vector2 size = Vector2::Scale(*screen, scaleRate) + offset;
  const bool follows = keepRate && oriSize.x != 0 && oriSize.y != 0;
  if (dir == Direction::Horizontal) size.y = follows ? size.x * oriSize.y / oriSize.x : oriSize.y;
  if (dir == Direction::Vertical) size.x = follows ? size.y * oriSize.x / oriSize.y : oriSize.x;
  return size;
}

void AutoFullScreenScale::Start() {
  if (!IskeepRate) return;
  const float aspect = ScreenPixels().x / ScreenPixels().y;
  // One of the two ratios is at least 1, so the object never shrinks: 4:3 gives about 1.33, and
  // 2:1 gives 1.125.
  const float factor = std::max(aspect / kStandardAspect, kStandardAspect / aspect);
  const Vector3 scale = get_transform()->get_localScale();
  get_transform()->set_localScale({scale.x * factor, scale.y * factor, 1});
}

void AutoFullScreenScale::LateUpdate() {
  if (!IskeepRate) Reset();
}

void AutoFullScreenScale::Reset() {
  const Handle<UIRoot> root = UIRoot::mSelf;
  if (!root || !root->mCamera) return;
  const auto screen =
      ScreenUnits(kStandardSize, ScreenPointOf(kStandardSize, *root, *root->mCamera));
  const Vector3 scale = get_transform()->get_localScale();
  // Skips the write once the scale already matches, as this runs each frame.
  if (!screen || screen->x == scale.x) return;
  // A scale of (2, 1) on a screen 1280 wide becomes (1280, 640). An x of zero has no ratio, so y
  // stays.
  const float y = scale.x != 0 ? screen->x * (scale.y / scale.x) : scale.y;
  get_transform()->set_localScale({screen->x, y, scale.z});
}

}  // namespace client
