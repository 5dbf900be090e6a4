// The bounds of the widgets below a transform.

#include <optional>

#include "ui/common/vexa_math.h"
#include "ui/particles/ui_particle.h"
#include "ui/text/ui_label.h"
#include "ui/textures/ui_texture.h"
#include "ui/widgets/quad_writer.h"

namespace client {

using namespace OrvanEngine;

namespace {

/// Takes in the corners of a widget's rectangle, each unit of whose relative size is `unit`.
void TakeIn(std::optional<Bounds>& bounds, UIWidget& widget, Vector2 unit,
            const Matrix4x4& from_world) {
  // The pivot offset is a share of the size and leads to the upper left corner, from which the
  // rectangle extends right and down. A size of 100 by 40 with an offset of (-0.5, 0.5) spans
  // -50..50 and -20..20.
  const Vector2 size = Vector2::Scale(widget.get_relativeSize(), unit);
  const Vector2 corner = Vector2::Scale(widget.get_pivotOffset(), size);
  const Transform& transform = *widget.get_transform();
  for (const Vector2 local :
       CornersOf({corner.x, corner.y - size.y, corner.x + size.x, corner.y})) {
    // All corners pass through the world one by one, so a rotated widget is still enclosed.
    const Vector3 point = from_world.MultiplyPoint3x4(transform.TransformPoint(local));
    // The box starts at the first corner found; one that started at the origin would always
    // include the origin.
    if (!bounds) bounds.emplace(point, Vector3());
    bounds->Encapsulate(point);
  }
}

}  // namespace

Bounds VEXAMath::CalculateAbsoluteWidgetBounds(const Transform& trans) {
  std::optional<Bounds> bounds;
  trans.ForEachComponent<UIWidget>(SearchScope::kActiveChildren, [&](UIWidget& widget) {
    if (Cast<UIParticle>(&widget)) return;  // Its particles stray beyond any rectangle.
    const UILabel* const label = Cast<UILabel>(&widget);
    // A label's relative size is measured in font sizes here, on both axes.
    const Vector2 unit =
        label ? Vector2(label->get_FontSize(), label->get_FontSize()) : widget.get_Dimensions();
    // The identity leaves the corners in world space.
    TakeIn(bounds, widget, unit, Matrix4x4::get_identity());
  });
  return bounds.value_or(Bounds(trans.get_position(), {}));
}

Bounds VEXAMath::CalculateRelativeWidgetBounds(const Transform& root, const Transform& child,
                                               bool includeInActive, bool includeTexture) {
  std::optional<Bounds> bounds;
  // Read once for all widgets, this takes world points into the space of `root`, which need not be
  // an ancestor of `child`.
  const Matrix4x4 to_root = root.get_worldToLocalMatrix();
  const auto scope = includeInActive ? SearchScope::kAllChildren : SearchScope::kActiveChildren;
  child.ForEachComponent<UIWidget>(scope, [&](UIWidget& widget) {
    if (Cast<UIParticle>(&widget) || (!includeTexture && Cast<UITexture>(&widget))) return;
    TakeIn(bounds, widget, widget.get_Dimensions(), to_root);
  });
  return bounds.value_or(Bounds());
}

Bounds VEXAMath::CalculateRelativeWidgetBounds(const Transform& trans) {
  // With the transform as both root and child, its own position and rotation do not affect the
  // box.
  return CalculateRelativeWidgetBounds(trans, trans, false, true);
}

Bounds VEXAMath::GetBoundsIngnoreTexture(const Transform& trans, bool includeActive) {
  return GetBoundsIngnoreTexture(trans, trans, includeActive);
}

Bounds VEXAMath::GetBoundsIngnoreTexture(const Transform& rootTrans, const Transform& trans,
                                         bool includeActive) {
  return CalculateRelativeWidgetBounds(rootTrans, trans, includeActive, false);
}

}  // namespace client
