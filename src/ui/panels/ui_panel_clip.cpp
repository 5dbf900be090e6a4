// The clip range, and keeping what is dragged inside it.

#include "ui/common/vexa_math.h"
#include "ui/motion/springs.h"
#include "ui/panels/ui_panel.h"
#include "ui/screen/change_size_tools.h"
#include "ui/textures/texture_change_size_tool.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kSpringStrength = 13;

// Returns false for a zero offset before touching anything, so a spring that is already running
// goes on.
bool MoveBy(Vector3 offset, Transform& target, Bounds& bounds, bool immediate) {
  if (offset.get_sqrMagnitude() == 0) return false;
  const Vector3 goal = target.get_localPosition() + offset;
  if (immediate) {
    target.set_localPosition(goal);
    // Moved along with the target, so that the caller can use the same bounds again. The spring
    // branch leaves them as they were, since the target has yet to move.
    bounds.center += offset;
    // A spring still running would pull the target away again.
    if (const auto spring = target.GetComponent<SpringPosition>()) spring->set_enabled(false);
  } else {
    const auto spring = SpringPosition::Begin(*target.get_gameObject(), goal, kSpringStrength);
    spring->ignoreTimeScale = true;
    // The goal was worked out from the local position.
    spring->worldSpace = false;
  }
  return true;
}

}  // namespace

void UIPanel::set_clipping(UIDrawCall::Clipping clipping) {
  mClipping = clipping;
  // Without a draw call this does nothing; GetDrawCall passes the stored values on when it makes
  // one.
  UpdateDrawcalls();
}

void UIPanel::set_clipRange(Vector4 range) {
  if (mClipRange == range) return;
  mClipRange = range;
  UpdateDrawcalls();
}

void UIPanel::set_clipSoftness(Vector2 softness) {
  if (mClipSoftness == softness) return;
  mClipSoftness = softness;
  UpdateDrawcalls();
}

Vector3 UIPanel::CalculateConstrainOffset(Vector2 min, Vector2 max) const {
  const Vector2 center(mClipRange.x, mClipRange.y);
  // A width of 400 with a softness of 10 gives 190 to each side, so around a centre of 50 the
  // range is -140 to 240.
  const Vector2 reach = Vector2(mClipRange.z, mClipRange.w) / 2 - mClipSoftness;
  return VEXAMath::ConstrainRect(min, max, center - reach, center + reach);
}

Vector3 UIPanel::CalculateConstrainTopOffset(Vector2, Vector2 max) const {
  const float top = mClipRange.y + mClipRange.w / 2 - mClipSoftness.y;
  // With the top at 145, a rectangle that ends at 100 is raised by 45; one that reaches 145 or
  // more stays.
  return {0, max.y < top ? top - max.y : 0, 0};
}

bool UIPanel::ConstrainTargetToBounds(Transform& target, Bounds& bounds, bool immediate) {
  return MoveBy(CalculateConstrainOffset(bounds.get_min(), bounds.get_max()), target, bounds,
                immediate);
}

bool UIPanel::ConstrainTargetToBounds(Transform& target, bool immediate) {
  // Measured afresh on each call, and the shift that MoveBy adds to these bounds is dropped with
  // them.
  Bounds bounds = VEXAMath::CalculateRelativeWidgetBounds(*get_transform(), target, false, true);
  return ConstrainTargetToBounds(target, bounds, immediate);
}

bool UIPanel::ConstrainTargetToBounds1Top(Transform& target, Bounds& bounds, bool immediate) {
  return MoveBy(CalculateConstrainTopOffset(bounds.get_min(), bounds.get_max()), target, bounds,
                immediate);
}

void UIPanel::ResetPanelSize(const GameObject& go) {
  for (const auto tool : go.GetComponentsInChildren<PanelChangeSizeTool>(true)) tool->Init();
  for (const auto tool : go.GetComponentsInChildren<TextureChangeSizeTool>(true)) tool->Init();
}

}  // namespace client
