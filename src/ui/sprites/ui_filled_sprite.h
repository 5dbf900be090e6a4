#pragma once

#include "ui/sprites/ui_sprite.h"

namespace client {

/// A sprite of which only a part shows: a progress bar, or the sweep of a cool-down.
class UIFilledSprite : public UISprite {
 public:
  enum class FillDirection {
    Horizontal,  ///< From the left.
    Vertical,    ///< From the bottom.
    Radial90,    ///< Anticlockwise about the bottom left corner.
    Radial180,   ///< Clockwise about the middle of the bottom edge.
    Radial360,   ///< Anticlockwise about the centre, from the top.
  };

  FillDirection get_fillDirection() const { return mFillDirection; }
  void set_fillDirection(FillDirection direction);
  /// From 0 to 1.
  float get_fillAmount() const { return mFillAmount; }
  void set_fillAmount(float amount);
  /// Fills from the other end.
  bool get_invert() const { return mInvert; }
  void set_invert(bool invert);

  void OnFill(VertexList& verts, UvList& uvs, ColorList& cols) override;

 private:
  SK_AUTHORED FillDirection mFillDirection = FillDirection::Horizontal;
  SK_AUTHORED float mFillAmount = 1;
  SK_AUTHORED bool mInvert = false;
};

}  // namespace client
