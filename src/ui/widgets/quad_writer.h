#pragma once

#include <array>

#include "platform/engine/math/rect.h"
#include "ui/widgets/ui_geometry.h"

namespace client {

/// Four points: bottom left, top left, top right, bottom right.
using Corners = std::array<OrvanEngine::Vector2, 4>;

/// Rectangles by their edges, as `drawingDimensions` gives them: left, bottom, right, top.
using Edges = OrvanEngine::Vector4;

inline Edges EdgesOf(OrvanEngine::Rect rect) {
  return {rect.get_xMin(), rect.get_yMin(), rect.get_xMax(), rect.get_yMax()};
}

inline Corners CornersOf(Edges e) { return {{{e.x, e.y}, {e.x, e.w}, {e.z, e.w}, {e.z, e.y}}}; }

inline bool HasArea(Edges e) { return e.x != e.z && e.y != e.w; }

/// Appends quads of one colour and one z to the lists of a fill.
struct QuadWriter {
  VertexList& verts;
  UvList& uvs;
  ColorList& cols;
  OrvanEngine::Color color;
  float z = 0;

  void Add(Edges area, Edges uv) const { Add(CornersOf(area), CornersOf(uv)); }
  void Add(const Corners& points, const Corners& uv) const {
    for (std::size_t i = 0; i < points.size(); ++i) {
      verts.Add({points[i].x, points[i].y, z});
      uvs.Add(uv[i]);
      cols.Add(color);
    }
  }
};

}  // namespace client
