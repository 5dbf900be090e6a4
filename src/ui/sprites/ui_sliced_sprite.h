#pragma once

#include "ui/sprites/ui_sprite.h"

namespace client {

/// A sprite of nine cells, whose borders keep their size while the middle stretches. It takes the
/// atlas's rectangles for pixels, whatever the atlas says.
class UISlicedSprite : public UISprite {
 public:
  /// The middle of the image, in texture coordinates.
  OrvanEngine::Rect get_innerUV();
  bool get_fillCenter() const { return mFillCenter; }
  void set_fillCenter(bool fill);
  /// Sets the local scale.
  void SetSize(OrvanEngine::Vector3 scale);

  /// In texture pixels.
  OrvanEngine::Vector4 get_border() const override;
  /// Below these, the borders would overlap.
  int get_minWidth() const override;
  int get_minHeight() const override;

  void UpdateUVs() override;
  bool OnUpdate() override { return false; }
  void OnFill(VertexList& verts, UvList& uvs, ColorList& cols) override;

 protected:
  OrvanEngine::Rect mInnerUV;

 private:
  int MinSize(float borders, float paddings) const;

  SK_AUTHORED bool mFillCenter = true;
};

}  // namespace client
