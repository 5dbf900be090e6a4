#pragma once

#include "ui/sprites/ui_sprite.h"

// Two sprites that colour their image with a vertical gradient in place of the widget's colour
// alone.

namespace client {

/// Blends from `DownColor` at the bottom to `UpColor` at the top, without the widget's colour. Its
/// image is drawn turned by half a turn.
class UISprite2color : public UISprite {
 public:
  OrvanEngine::Color UpColor = OrvanEngine::Color::get_white();
  OrvanEngine::Color DownColor = OrvanEngine::Color::get_white();

  void OnFill(VertexList& verts, UvList& uvs, ColorList& cols) override;
};

/// Three bands, bottom, middle and top, each the widget's colour times its own. It always draws two
/// quads, one for each half, whatever its size.
class UIColorSprite : public UISprite {
 public:
  OrvanEngine::Color get_TopColor() const { return mTopColor; }
  void set_TopColor(OrvanEngine::Color color);
  OrvanEngine::Color get_MiddleColor() const { return mMiddleColor; }
  void set_MiddleColor(OrvanEngine::Color color);
  OrvanEngine::Color get_BottomColor() const { return mBottomColor; }
  void set_BottomColor(OrvanEngine::Color color);

  void OnFill(VertexList& verts, UvList& uvs, ColorList& cols) override;

 private:
  SK_AUTHORED OrvanEngine::Color mTopColor = OrvanEngine::Color::get_white();
  SK_AUTHORED OrvanEngine::Color mMiddleColor = OrvanEngine::Color::get_white();
  SK_AUTHORED OrvanEngine::Color mBottomColor = OrvanEngine::Color::get_white();
};

}  // namespace client
