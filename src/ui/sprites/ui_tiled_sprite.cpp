#include "ui/sprites/ui_tiled_sprite.h"

#include <algorithm>

#include "ui/widgets/quad_writer.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kMinTileSize = 5;

/// Less than this left over at an edge is a rounding error, and no room for another tile.
constexpr float kSliver = 0.01f;

/// More than the smallest tiles need to cover a screen. It keeps an absurd size from hanging us.
constexpr int kMaxCells = 1 << 16;

/// Cuts a tile where it sticks out of the area, at the top or on the right.
void CutToFit(float from, float& to, float limit, float uv_from, float& uv_to) {
  if (to <= limit) return;
  uv_to = Mathf::Lerp(uv_from, uv_to, (limit - from) / (to - from));
  to = limit;
}

void AddSpacedTile(const QuadWriter& quads, Edges cell, Edges uv, float gap, float right) {
  const float tile_left = std::min(cell.x + gap, right);
  QuadWriter invisible = quads;
  invisible.color = Color::get_clear();
  invisible.Add({cell.x, cell.y, tile_left, cell.w}, uv);
  if (cell.z < right - kSliver) quads.Add({tile_left, cell.y, cell.z, cell.w}, uv);
}

}  // namespace

void UITiledSprite::OnFill(VertexList& verts, UvList& uvs, ColorList& cols) {
  const Ref<Texture> texture = get_mainTexture();
  if (!texture) return;
  const Edges area = get_drawingDimensions();
  const Vector2 tile(mInnerUV.width * texture->get_width() * pixel_size(),
                     mInnerUV.height * texture->get_height() * pixel_size());
  const float pitch = std::max(tile.x, OneCellSize.x);
  if (!HasArea(area) || tile.y < kMinTileSize || pitch < kMinTileSize) return;

  const QuadWriter quads{verts, uvs, cols, mColor, vertex_z()};
  int budget = kMaxCells;
  for (float y = area.y; y < area.w - kSliver && --budget > 0; y += tile.y) {
    for (float x = area.x; x < area.z - kSliver && --budget > 0; x += pitch) {
      Edges cell(x, y, x + pitch, y + tile.y);
      Edges uv = EdgesOf(mInnerUV);
      CutToFit(cell.y, cell.w, area.w, uv.y, uv.w);
      if (OneCellSize == Vector2()) {
        CutToFit(cell.x, cell.z, area.z, uv.x, uv.z);
        quads.Add(cell, uv);
      } else {
        AddSpacedTile(quads, cell, uv, pitch - tile.x, area.z);
      }
    }
  }
}

}  // namespace client
