// The clip range, and keeping what is dragged inside it.

#include "ui/common/vexa_math.h"
#include "ui/panels/ui_panel.h"

namespace client {

using namespace OrvanEngine;

void UIPanel::set_clipping(UIDrawCall::Clipping clipping) {
  mClipping = clipping;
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
  const Vector2 reach = Vector2(mClipRange.z, mClipRange.w) / 2 - mClipSoftness;
  return VEXAMath::ConstrainRect(min, max, center - reach, center + reach);
}

Vector3 UIPanel::CalculateConstrainTopOffset(Vector2, Vector2 max) const {
  const float top = mClipRange.y + mClipRange.w / 2 - mClipSoftness.y;
  return {0, max.y < top ? top - max.y : 0, 0};
}

}  // namespace client
