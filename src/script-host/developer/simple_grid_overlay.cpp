/*
 * Draws up to two line grids, the sub-grid before the main one, after the camera has rendered. For
 * each, ListLines computes pairs of end points, and DrawGrid colours and draws them. Both passes
 * use the same point list and material, so each must refill the one and recolour the other before
 * drawing.
 */
#include "script-host/developer/simple_grid_overlay.h"

#include <algorithm>
#include <cmath>

#include "base/immortal.h"
#include "base/log.h"
#include "platform/engine/render/graphics.h"

namespace client {

using namespace OrvanEngine;

namespace {

Ref<Shader> FindLineShader() {
  for (const char* name : {"Unlit/Color", "VertexLit", "Standard"}) {
    if (const Ref<Shader> shader = Shader::Find(name)) return shader;
  }
  base::LogError("line shader == null");
  return nullptr;
}

/// One for all grids.
Material& LineMaterial() {
  struct Shared {
    Ref<Material> material;
  };
  Ref<Material>& material = base::Immortal<Shared>().material;
  if (!material) material = MakeRef<Material>(FindLineShader());
  return *material;
}

/// How many of 0, step, 2 × step ... are at most `size`.
double CountMarks(int size, float step) { return size < 0 ? 0 : std::floor(size / step) + 1; }

}  // namespace

void SimpleGridOverlay::OnPostRender() {
  if (!IsgridShow) return;
  if (showSub) DrawGrid(smallStep, subColor);
  if (showMain) DrawGrid(largeStep, mainColor);
}

void SimpleGridOverlay::DrawGrid(float step, Color color) {
  ListLines(step, ends_);
  LineMaterial().set_color(color);
  Graphics::DrawLines(ends_, LineMaterial());
}

void SimpleGridOverlay::ListLines(float step, std::vector<Vector3>& ends) const {
  ends.clear();
  // The negated test also turns away NaN. An infinite step would make 0 × step NaN for the first
  // line.
  if (!(step > 0) || std::isinf(step)) return;
  const double nx = CountMarks(gridSizeX, step);
  const double ny = CountMarks(gridSizeY, step);
  const double nz = CountMarks(gridSizeZ, step);
  // Sizes 10, 0 and 10 with step 5 give 3, 1 and 3 marks: 1 × (3 + 3) + 3 × 3 = 15 lines. The
  // single counts are limited too, since a long axis beside two empty ones gives no lines but
  // would still be looped over. Doubles keep the products from overflowing an int.
  if (!(std::max({nx, ny, nz, ny * (nx + nz) + nx * nz}) <= kMostLines)) return;

  const float left = startX - gridSizeX / 2;
  const float right = startX + gridSizeX / 2;
  const float near = startZ - gridSizeZ / 2;
  const float far = startZ + gridSizeZ / 2;
  const auto add = [&](Vector3 from, Vector3 to) { ends.insert(ends.end(), {from, to}); };

  for (int level = 0; level < ny; ++level) {
    // Multiplied out from the origin, so rounding errors do not add up from level to level.
    const float y = offsetY + level * step;
    for (int k = 0; k < nz; ++k) add({left, y, near + k * step}, {right, y, near + k * step});
    for (int i = 0; i < nx; ++i) add({left + i * step, y, near}, {left + i * step, y, far});
  }
  for (int k = 0; k < nz; ++k) {
    for (int i = 0; i < nx; ++i) {
      const float x = left + i * step;
      const float z = near + k * step;
      // `startY` raises only the lower end of the uprights; the upper end and the level lines do
      // not depend on it.
      add({x, offsetY + startY, z}, {x, offsetY + gridSizeY, z});
    }
  }
}

}  // namespace client
