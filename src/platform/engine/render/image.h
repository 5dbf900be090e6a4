#pragma once

#include <vector>

#include "base/bytes.h"
#include "platform/engine/math/color.h"

namespace OrvanEngine {

/// The longest side of a picture or a texture, in pixels.
inline constexpr int kMaxImageSide = 8192;

/// A rectangle of whole pixels, from the bottom left.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool empty() const { return width <= 0 || height <= 0; }

  /// Whether it lies within a picture of this size. Safe for any numbers.
  bool FitsIn(int outer_width, int outer_height) const {
    return x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= outer_width - x &&
           height <= outer_height - y;
  }
};

/// A picture in main memory.
struct Image {
  /// From a PNG, a JPEG or the first frame of a GIF. Throws Error for anything else.
  static Image Decode(base::ByteView file);

  base::Bytes EncodePng() const;

  /// Throws Error outside the picture.
  Color32 At(int x, int y) const;

  int width = 0;
  int height = 0;
  base::Bytes rgba;  ///< Four bytes to a pixel, the bottom row first.
};

}  // namespace OrvanEngine
