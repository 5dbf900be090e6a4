#pragma once

#include "platform/engine/math/color.h"
#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/math/vector2.h"
#include "ui/common/better_list.h"

namespace client {

using VertexList = BetterList<OrvanEngine::Vector3>;
using UvList = BetterList<OrvanEngine::Vector2>;
using ColorList = BetterList<OrvanEngine::Color>;

/// The quads of one widget, four clockwise vertices to each: in the widget's own space, and once
/// more in its panel's, so that a panel can refill its mesh without asking the widget again.
class UIGeometry {
 public:
  // Most widgets are one quad. With no more room than that, a screenful stays in the cache.
  static constexpr int kFirstCapacity = 4;

  VertexList verts{.buffer = std::vector<OrvanEngine::Vector3>(kFirstCapacity)};
  UvList uvs{.buffer = std::vector<OrvanEngine::Vector2>(kFirstCapacity)};
  ColorList cols{.buffer = std::vector<OrvanEngine::Color>(kFirstCapacity)};

  bool hasVertices() const { return verts.size > 0; }
  bool hasTransformed() const { return hasVertices() && mRtpVerts.size == verts.size; }

  void Clear();
  void ApplyTransform(const OrvanEngine::Matrix4x4& widgetToPanel);

  /// Copies the vertices in the panel's space to the arrays, from `offset` on. Throws when they do
  /// not fit.
  void WriteToBuffers(std::span<OrvanEngine::Vector3> positions, std::span<OrvanEngine::Vector2> uv,
                      std::span<OrvanEngine::Color> colors, int offset) const;

 private:
  VertexList mRtpVerts = verts;
};

}  // namespace client
