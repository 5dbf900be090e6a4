/*
 * Collects corners, texture coordinates and colors in three parallel lists, four entries to a
 * quad, and hands them to a mesh in one go. The constructor empties the shared lists, so starting
 * a second batch wipes the first.
 */
#include "platform/engine/render/quad_batch.h"

#include "base/immortal.h"

namespace OrvanEngine {
namespace {

std::array<Vector2, 4> CornersOf(Rect rect) {
  return {{{rect.x, rect.y},
           {rect.x, rect.get_yMax()},
           {rect.get_xMax(), rect.get_yMax()},
           {rect.get_xMax(), rect.y}}};
}

}  // namespace

QuadBatch::QuadBatch() : buffers_(base::Immortal<Buffers>()) {
  buffers_.positions.clear();
  buffers_.uv.clear();
  buffers_.colors.clear();
}

void QuadBatch::Add(const Corners& corners, Rect uv, Color32 left, Color32 right) {
  for (const Vector3 corner : corners) buffers_.positions.push_back(corner);
  for (const Vector2 corner : CornersOf(uv)) buffers_.uv.push_back(corner);
  // Follows the order of Corners: the two left ones come first, then the two right ones.
  for (const Color32 color : {left, left, right, right}) buffers_.colors.push_back(color);
}

void QuadBatch::Add(Rect place, Rect uv) {
  const auto [a, b, c, d] = CornersOf(place);
  Add({a, b, c, d}, uv, Color::get_white());
}

void QuadBatch::WriteTo(Mesh& mesh) const {
  mesh.set_vertices(buffers_.positions);
  mesh.set_uv(buffers_.uv);
  mesh.set_colors32(buffers_.colors);
  mesh.SetQuads();
}

}  // namespace OrvanEngine
