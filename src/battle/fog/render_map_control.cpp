/*
 * Keeps a signed count for each fog cell and turns it into a texture for the shaders. A write
 * changes the count and the cell's r in fogColors at once, and UpdateMap later uploads the colors
 * with the r of the previous update in g. Build sizes the arrays and fixes the scale between world
 * and cells before it makes the clouds, which depend on both. Clear sets the sides to 0, after
 * which writes find no cell. Circles and rectangles are clipped to the grid before their cells are
 * visited.
 */
#include "battle/fog/render_map_control.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/number.h"
#include "platform/engine/render/shader.h"
#include "platform/engine/render/texture_2d.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/sprites2d/collection_sprite.h"

namespace client {

using namespace OrvanEngine;

Ref<RenderMapControl> RenderMapControl::Instance() {
  static const Ref<RenderMapControl> instance = MakeRef<RenderMapControl>();
  return instance;
}

void RenderMapControl::Build() {
  // A negative side gives an empty grid, and the upper limit keeps the cell count within 4096 *
  // 4096, which Index can hold in an int.
  width_ = std::clamp(TexWidth, 0, kMaxSide);
  height_ = std::clamp(TexHeight, 0, kMaxSide);
  const std::size_t cells = static_cast<std::size_t>(width_) * height_;
  fogColors.assign(cells, Color(0, 0, 0, 0));
  lastRenders.assign(cells, 0);
  renderCount.assign(cells, 0);

  // A new size needs a new texture.
  if (fogTex && (fogTex->get_width() != width_ || fogTex->get_height() != height_)) {
    Object::DestroyImmediate(fogTex);
    fogTex = nullptr;
  }
  // An empty grid still gets a texture of one texel, so the cloud material has something to bind.
  if (!fogTex) fogTex = Texture2D::New(std::max(width_, 1), std::max(height_, 1));
  fogTex->set_filterMode(FilterMode::Point);
  if (cells > 0) fogTex->SetPixels(fogColors);
  fogTex->Apply();

  built_left_bottom_ = LeftBottom;
  built_right_top_ = RightTop;
  const Vector2 size = RightTop - LeftBottom;
  // Cells per world unit: 512 cells over 300 units give about 1.71. A rectangle without width or
  // height gives 0, which CellToWorld tests before it divides.
  scaleToTex = {size.x != 0 ? width_ / size.x : 0, size.y != 0 ? height_ / size.y : 0};
  Shader::SetGlobalVector("_RenderMapRect", {LeftBottom.x, LeftBottom.y, size.x, size.y});
  Shader::SetGlobalVector("_MapTexWH",
                          {static_cast<float>(width_), static_cast<float>(height_),
                           width_ > 0 ? 1.0f / width_ : 0, height_ > 0 ? 1.0f / height_ : 0});
  MakeClouds();
  MakeCloudEffects();
  enable = true;
}

void RenderMapControl::Clear() {
  enable = false;
  // The sprites let go of the fog texture before it is destroyed below.
  CollectionSprite::set_FogTexture(nullptr);
  DestroyClouds();
  if (fogTex) Object::DestroyImmediate(fogTex);
  fogTex = nullptr;
  fogColors.clear();
  lastRenders.clear();
  renderCount.clear();
  width_ = height_ = 0;
}

Vector2 RenderMapControl::WorldToCell(Vector2 world) const {
  // Neither rounded nor clipped: a point outside the rectangle gives a cell below 0 or past the
  // last one, and callers must allow for that.
  return {(world.x - built_left_bottom_.x) * scaleToTex.x,
          (world.y - built_left_bottom_.y) * scaleToTex.y};
}

Vector2 RenderMapControl::CellToWorld(Vector2 cell) const {
  return {scaleToTex.x != 0 ? cell.x / scaleToTex.x + built_left_bottom_.x : built_left_bottom_.x,
          scaleToTex.y != 0 ? cell.y / scaleToTex.y + built_left_bottom_.y : built_left_bottom_.y};
}

float RenderMapControl::GetRColor(int x, int y) const {
  // Two overlapping circles that add 1 each make a count of 2, and taking one away leaves the cell
  // seen. Counts below 0 read as unseen.
  return Exists(x, y) && renderCount[Index(x, y)] >= 1 ? 1 : 0;
}

Color RenderMapControl::CellColor(int x, int y) const {
  return Exists(x, y) ? fogColors[Index(x, y)] : Color(0, 0, 0, 0);
}

std::int16_t RenderMapControl::CellCount(int x, int y) const {
  return Exists(x, y) ? renderCount[Index(x, y)] : 0;
}

void RenderMapControl::AddValue(int x, int y, int value) {
  if (!Exists(x, y)) return;
  std::int16_t& count = renderCount[Index(x, y)];
  // 32767 plus 1 becomes -32768, and the cell turns unseen.
  count = static_cast<std::int16_t>(static_cast<std::uint16_t>(count) + value);  // Wraps.
  SetRColor(x, y, GetRColor(x, y));
}

void RenderMapControl::SetValue(int x, int y, int value) {
  if (!Exists(x, y)) return;
  // This discards what earlier adds built up. If a circle added 1 and the cell is then set to 0,
  // taking the circle away leaves -1, and the next add of 1 brings it just to 0, still unseen.
  renderCount[Index(x, y)] = static_cast<std::int16_t>(value);
  SetRColor(x, y, GetRColor(x, y));
}

template <class Write>
void RenderMapControl::EachCellInSphere(Vector2 pos, float radius, Write write) {
  if (width_ == 0 || height_ == 0) return;
  const Vector2 low = WorldToCell(pos - Vector2(radius, radius));
  const Vector2 high = WorldToCell(pos + Vector2(radius, radius));
  // Only cells that exist are visited, so a huge circle costs no more than the grid.
  const int x0 = std::max(base::Truncate(low.x), 0);
  const int y0 = std::max(base::Truncate(low.y), 0);
  const float x1 = std::min(high.x, static_cast<float>(width_));
  const float y1 = std::min(high.y, static_cast<float>(height_));
  const float reach = radius * radius;
  for (int i = x0; i < x1; ++i) {
    for (int j = y0; j < y1; ++j) {
      const Vector2 corner = CellToWorld({static_cast<float>(i), static_cast<float>(j)});
      // Measured in world units, since cells need not be square. The bounds above are only a box,
      // so this test drops its corners; a radius of 0 writes nothing.
      if ((corner - pos).get_sqrMagnitude() < reach) write(i, j);
    }
  }
}

void RenderMapControl::RenderSphere(Vector2 pos, float radius, int value) {
  EachCellInSphere(pos, radius, [&](int i, int j) { AddValue(i, j, value); });
}

void RenderMapControl::SetRenderSphere(Vector2 pos, float radius, int value) {
  EachCellInSphere(pos, radius, [&](int i, int j) { SetValue(i, j, value); });
}

template <class Write>
void RenderMapControl::EachCellInRect(int x, int y, int width, int height, Write write) {
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  // In 64 bits: the corner and size come from scripts.
  const int x1 =
      static_cast<int>(std::min<std::int64_t>(std::int64_t{x} + std::max(width, 0), width_));
  const int y1 =
      static_cast<int>(std::min<std::int64_t>(std::int64_t{y} + std::max(height, 0), height_));
  for (int i = x0; i < x1; ++i) {
    for (int j = y0; j < y1; ++j) write(i, j);
  }
}

void RenderMapControl::RenderRect(int x, int y, int width, int height, int value) {
  EachCellInRect(x, y, width, height, [&](int i, int j) { AddValue(i, j, value); });
}

void RenderMapControl::SetRenderRect(int x, int y, int width, int height, int value) {
  EachCellInRect(x, y, width, height, [&](int i, int j) { SetValue(i, j, value); });
}

void RenderMapControl::RenderRectByRealPos(Vector2 leftBottom, Vector2 realSize, int value) {
  const Vector2 low = WorldToCell(leftBottom);
  const Vector2 high = WorldToCell(leftBottom + realSize);
  const int i0 = base::Truncate(low.x), j0 = base::Truncate(low.y);
  // The size is cut to whole cells apart from the corner: at 2.56 cells a unit, 10 units give 25,
  // and less than one cell gives none. A start past the far edge makes the size negative below,
  // which EachCellInRect takes as 0.
  std::int64_t w = base::Truncate(high.x - low.x), h = base::Truncate(high.y - low.y);
  if (i0 + w > width_) w = std::int64_t{width_} - i0;
  if (j0 + h > height_) h = std::int64_t{height_} - j0;
  RenderRect(i0, j0, base::Truncate(static_cast<double>(w)), base::Truncate(static_cast<double>(h)),
             value);
}

void RenderMapControl::ClearRender() {
  std::fill(renderCount.begin(), renderCount.end(), 0);
  // The r in lastRenders stays, so the next UpdateMap still publishes the state before the
  // clearing in g.
  for (Color& cell : fogColors) cell.r = 0;
}

void RenderMapControl::UpdateMap() {
  if (!enable || !fogTex) return;
  for (std::size_t k = 0; k < fogColors.size(); ++k) {
    // The old value must be read before the next line replaces it, or g would equal r. A cell
    // newly seen shows r 1 and g 0 at this update, then 1 and 1 at the next.
    fogColors[k].g = lastRenders[k];
    lastRenders[k] = fogColors[k].r;
  }
  Shader::SetGlobalFloat("_RenderMapTime", Time::get_timeSinceLevelLoad());
  if (!fogColors.empty()) fogTex->SetPixels(fogColors);
  fogTex->Apply();
}

}  // namespace client
