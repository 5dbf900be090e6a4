#pragma once

#include "ui/sprites/ui_sliced_sprite.h"

namespace client {

/// Repeats the middle of its image from the bottom left, and cuts the last tiles to fit. A tile of
/// less than 5 units draws nothing.
class UITiledSprite : public UISlicedSprite {
 public:
  /// When it is not zero, x is the pitch of the columns. What that has over the tile is a gap
  /// before each, and the cell that reaches the right edge shows no tile.
  OrvanEngine::Vector2 OneCellSize;

  void OnFill(VertexList& verts, UvList& uvs, ColorList& cols) override;
};

}  // namespace client
