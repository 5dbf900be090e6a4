#pragma once

#include <array>
#include <vector>

#include "platform/engine/math/rect.h"
#include "platform/engine/render/mesh.h"

namespace OrvanEngine {

/// Gathers quads for a mesh. Its memory is shared by all, so only one may be in use at a time.
class QuadBatch {
 public:
  /// Bottom left, top left, top right, bottom right, as seen from the front.
  using Corners = std::array<Vector3, 4>;

  QuadBatch();

  void Add(const Corners& corners, Rect uv, Color32 color) { Add(corners, uv, color, color); }
  void Add(const Corners& corners, Rect uv, Color32 left, Color32 right);

  /// A rectangle in the plane z = 0.
  void Add(Rect place, Rect uv);

  /// Replaces the mesh's content; if that is the same again, nothing will be uploaded.
  void WriteTo(Mesh& mesh) const;

 private:
  struct Buffers {
    std::vector<Vector3> positions;
    std::vector<Vector2> uv;
    std::vector<Color32> colors;
  };

  Buffers& buffers_;
};

}  // namespace OrvanEngine
