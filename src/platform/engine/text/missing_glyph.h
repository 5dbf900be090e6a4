#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/text/backend/font_face.h"

namespace OrvanEngine {

/// What a visible character that the typeface lacks is drawn as: a hollow box on the baseline, so
/// that a reader sees that something is there, and a text takes as much room as it shows.
class MissingGlyph {
 public:
  /// `size` is the em in pixels.
  explicit MissingGlyph(int size);
  MissingGlyph(const MissingGlyph&) = delete;  // Its bitmap points into its own pixels.
  MissingGlyph& operator=(const MissingGlyph&) = delete;

  const GlyphBitmap& bitmap() const { return bitmap_; }

  /// False for what no text shows even where the typeface has it: controls, and the marks that
  /// only join, select or steer their neighbours (such as those inside an emoji's sequence).
  static bool IsShown(char32_t character);

 private:
  std::vector<std::uint8_t> coverage_;
  GlyphBitmap bitmap_;
};

}  // namespace OrvanEngine
