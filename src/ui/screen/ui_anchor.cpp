/*
 * Places an object at a side or corner of a camera's rectangle and then adds its offsets. Awake
 * records the authored offset, OnEnable finds the camera and Start makes the first placement;
 * Update repeats it when a counter, a resize or a new screen type asks for it. Each placement sets
 * the anchored axes afresh, so offsets do not pile up along them.
 */
#include "ui/screen/ui_anchor.h"

#include <algorithm>
#include <iterator>

#include "platform/engine/render/screen.h"
#include "resources/settings/game_settings.h"
#include "ui/common/vexa_math.h"
#include "ui/common/vexa_tools.h"
#include "ui/widgets/ui_widget.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr Vector2 kReferenceHalfSize = {480, 320};

/// From the centre, with -1, 0 or 1 on each axis.
Vector2 DirectionOf(UIAnchor::Side side) {
  // The order must follow the enumerators of Side, which index this table. Center is past its end
  // and so gives a zero vector.
  static constexpr Vector2 kDirections[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1},
                                            {1, 1},   {1, 0},  {1, -1}, {0, -1}};
  const auto index = static_cast<std::size_t>(side);
  return index < std::size(kDirections) ? kDirections[index] : Vector2();
}

/// The middle is half the extent, wherever that begins.
float PlaceAlong(float direction, float min, float extent) {
  return direction < 0 ? min : direction > 0 ? min + extent : extent / 2;
}

// The root and whatever else scales the interface take a new screen size in their own updates,
// which may come after ours: so a resize is followed as the start is, over a few frames.
constexpr int kFramesToSettle = 3;

int ScreenType() { return GameSettings::Instance().GetScreenType(); }

std::pair<int, int> ScreenSize() { return {Screen::get_width(), Screen::get_height()}; }

}  // namespace

void UIAnchor::Awake() {
  OriOffset = ExtraOffset;
  SetFullScreen();
}

void UIAnchor::OnEnable() {
  if (!uiCamera) uiCamera = VEXATools::FindCameraForLayer(get_gameObject()->get_layer(), true);
  if (uiCamera) mZeroPointOfViewport = uiCamera->ViewportToWorldPoint({});
}

void UIAnchor::Start() {
  if (!uiCamera) OnEnable();  // A camera of the same scene may have woken after this object.
  const Handle<UIWidget> widget = GetComponent<UIWidget>();
  if (stretchToFill && widget) widget->set_pivot(UIWidget::Pivot::TopLeft);
  screen_size_ = ScreenSize();
  Torvik_AdjustUIPosition();
}

void UIAnchor::Update() {
  // Evaluated before the test below, so that its counter also advances while a resize is settling.
  const bool is_due = IsDue();
  if (IsSettlingAfterResize() || is_due) Torvik_AdjustUIPosition();
  if (screen_type_ == ScreenType()) return;
  SetFullScreen();
  Torvik_AdjustUIPosition();
}

bool UIAnchor::IsDue() {
  // A count of 3 gives true in two updates, with 2 and then 1 left; the placement in Start makes
  // three.
  if (!updateAllTheTime) return updateCount > 0 && --updateCount > 0;
  // With an interval of 3 the first true comes on the fourth call, and restarting at 1 brings the
  // next one three calls later.
  const bool is_due = frames_waited_ >= UpdateInterval;
  frames_waited_ = is_due ? 1 : frames_waited_ + 1;
  return is_due;
}

bool UIAnchor::IsSettlingAfterResize() {
  if (ScreenSize() != screen_size_) {
    screen_size_ = ScreenSize();
    frames_to_settle_ = kFramesToSettle;
    // ViewportOffset is measured from this point, which can lie elsewhere in the world at the new
    // size.
    if (uiCamera) mZeroPointOfViewport = uiCamera->ViewportToWorldPoint({});
  }
  if (frames_to_settle_ == 0) return false;
  --frames_to_settle_;
  return true;
}

void UIAnchor::SetFullScreen() {
  screen_type_ = ScreenType();
  // Starting from the authored offset keeps repeated changes of screen type from lowering the
  // object further each time.
  ExtraOffset = OriOffset;
  const bool avoids_notch = screen_type_ == 2 || (screen_type_ == 1 && bAdaptFullScreen);
  if (avoids_notch && DirectionOf(side).y > 0) ExtraOffset.y -= FullScreenOffset_Y;
}

Vector3 UIAnchor::ScreenPoint() const {
  const Rect rect = uiCamera->get_rect();
  const Vector2 towards = DirectionOf(side);
  const Vector3 point(PlaceAlong(towards.x, rect.x, rect.width) * Screen::get_width(),
                      PlaceAlong(towards.y, rect.y, rect.height) * Screen::get_height());
  return halfPixelOffset && uiCamera->get_orthographic() ? VEXAMath::ApplyHalfPixelOffset(point)
                                                         : point;
}

void UIAnchor::Torvik_AdjustUIPosition() {
  if (!uiCamera) return;
  if (stretchToFill) side = Side::TopLeft;

  Transform& transform = *get_transform();
  const Vector3 anchor = uiCamera->ScreenToWorldPoint(ScreenPoint());
  const Vector3 current = transform.get_position();
  const Vector3 target(direction == AnchorDirection::Y ? current.x : anchor.x,
                       direction == AnchorDirection::X ? current.y : anchor.y, current.z);
  if (target != current) transform.set_position(target);

  if (stretchToFill) {
    // Read before the offsets move the object. Twice the distance from the parent's origin is the
    // full size if that origin is the screen's centre: (-640, 360) gives 1280 x 720.
    const Vector3 corner = transform.get_localPosition();
    const Vector3 scale(2 * std::abs(corner.x), 2 * std::abs(corner.y), 1);
    if (scale != transform.get_localScale()) transform.set_localScale(scale);
  }
  if (ViewportOffset != Vector3()) {
    // Subtracting the world point of viewport zero turns the offset from a point into a
    // displacement.
    transform.Translate(uiCamera->ViewportToWorldPoint(ViewportOffset) - mZeroPointOfViewport,
                        Space::World);
  }
  if (ExtraOffset != Vector3()) {
    transform.set_localPosition(transform.get_localPosition() + ExtraOffset);
  }
}

Vector3 UIAnchor::GetAnchorScreenPosition(Side side) {
  const float aspect = static_cast<float>(Screen::get_width()) / Screen::get_height();
  // One side keeps its half size and the other grows with the aspect: 4:3 gives 480 x 360, and
  // 16:9 about 569 x 320.
  const Vector2 half_size(std::max(kReferenceHalfSize.x, kReferenceHalfSize.y * aspect),
                          std::max(kReferenceHalfSize.y, kReferenceHalfSize.x / aspect));
  return Vector2::Scale(DirectionOf(side), half_size);
}

}  // namespace client
