#include "ui/sprites/ui_filled_sprite.h"

#include <algorithm>

#include "ui/widgets/quad_writer.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kMinFill = 0.001f;
constexpr float kFullFill = 0.999f;
constexpr Edges kWhole = {0, 0, 1, 1};

/// Folds a quad onto one side of a ray from its `corner`, whose direction is `ray` when the quad
/// counts as a unit square. It is the side of the next corner with `keeps_next`, else the other.
void Cut(Corners& quad, int corner, Vector2 ray, bool keeps_next) {
  const Vector2 origin = quad[corner];
  Vector2& opposite = quad[(corner + 2) % 4];
  ray = ray / std::max(ray.x, ray.y);
  const Vector2 exit = origin + Vector2::Scale(opposite - origin, ray);

  const bool next_is_above = corner % 2 == 0;  // Or below: along y, anyway.
  const bool keeps_y_side = keeps_next == next_is_above;
  if (keeps_y_side ? ray.x < 1 : ray.y < 1) opposite = exit;
  quad[(corner + (keeps_next ? 3 : 1)) % 4] = exit;
}

/// Draws parts of one image. A part is given by its edges, as fractions of the whole.
class PartWriter {
 public:
  PartWriter(QuadWriter quads, Edges area, Edges uv) : quads_(quads), area_(area), uv_(uv) {}

  void Add(Edges part) const { quads_.Add(Of(area_, part), Of(uv_, part)); }

  /// A quarter turn about one of the part's corners, of which `fill` shows.
  void AddSweep(Edges part, float fill, bool invert, int corner) const {
    if (fill < kMinFill) return;
    if (fill > kFullFill) return Add(part);

    const bool from_y_side = invert != (corner % 2 != 0);
    const float angle = (from_y_side ? 1 - fill : fill) * Mathf::PI / 2;
    Corners points = CornersOf(Of(area_, part));
    Corners coordinates = CornersOf(Of(uv_, part));
    for (Corners* quad : {&points, &coordinates}) {
      Cut(*quad, corner, {std::cos(angle), std::sin(angle)}, invert);
    }
    quads_.Add(points, coordinates);
  }

 private:
  static Edges Of(Edges whole, Edges part) {
    return {Mathf::Lerp(whole.x, whole.z, part.x), Mathf::Lerp(whole.y, whole.w, part.y),
            Mathf::Lerp(whole.x, whole.z, part.z), Mathf::Lerp(whole.y, whole.w, part.w)};
  }

  QuadWriter quads_;
  Edges area_;
  Edges uv_;
};

void AddHalfTurn(const PartWriter& parts, float fill, bool invert) {
  for (const int half : {0, 1}) {
    const int order = invert ? 1 - half : half;
    const float left = 0.5f * half;
    parts.AddSweep({left, 0, left + 0.5f, 1}, fill * 2 - order, !invert, (half + 3) % 4);
  }
}

void AddFullTurn(const PartWriter& parts, float fill, bool invert) {
  const Corners origins = CornersOf({0, 0, 0.5f, 0.5f});
  for (int quarter = 0; quarter < 4; ++quarter) {
    const int corner = (quarter + 2) % 4;  // The one at the centre.
    const int order = invert ? corner : 3 - corner;
    const auto [x, y] = origins[quarter];
    parts.AddSweep({x, y, x + 0.5f, y + 0.5f}, fill * 4 - order, invert, corner);
  }
}

}  // namespace

void UIFilledSprite::set_fillDirection(FillDirection direction) {
  if (std::exchange(mFillDirection, direction) != direction) mChanged = true;
}

void UIFilledSprite::set_fillAmount(float amount) {
  amount = std::isnan(amount) ? 0 : Mathf::Clamp01(amount);  // A bar is often fed 0 / 0.
  if (std::exchange(mFillAmount, amount) != amount) mChanged = true;
}

void UIFilledSprite::set_invert(bool invert) {
  if (std::exchange(mInvert, invert) != invert) mChanged = true;
}

void UIFilledSprite::OnFill(VertexList& verts, UvList& uvs, ColorList& cols) {
  if (mFillAmount < kMinFill) return;
  const Edges area = get_drawingDimensions();
  if (!HasArea(area)) return;

  const PartWriter parts({verts, uvs, cols, mColor}, area, EdgesOf(mOuterUV));
  if (mFillAmount >= 1) return parts.Add(kWhole);
  const float from = mInvert ? 1 - mFillAmount : 0;
  const float to = mInvert ? 1 : mFillAmount;
  switch (mFillDirection) {
    case FillDirection::Horizontal:
      return parts.Add({from, 0, to, 1});
    case FillDirection::Vertical:
      return parts.Add({0, from, 1, to});
    case FillDirection::Radial90:
      return parts.AddSweep(kWhole, mFillAmount, mInvert, 0);
    case FillDirection::Radial180:
      return AddHalfTurn(parts, mFillAmount, mInvert);
    case FillDirection::Radial360:
      return AddFullTurn(parts, mFillAmount, mInvert);
  }
}

}  // namespace client
