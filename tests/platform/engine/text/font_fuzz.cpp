// Each input is opened as a font file, and a few characters of it are drawn in each style.

#include "base/error.h"
#include "platform/engine/text/backend/font_face.h"
#include "support/engine/block_font_file.h"
#include "support/fuzz/fuzz.h"

using namespace OrvanEngine;

std::vector<base::Bytes> fuzz::Seeds() { return {test::BlockFontFile()}; }

void fuzz::Run(base::ByteView input) {
  constexpr char32_t kCharacters[] = {0, ' ', 'A', 0x4E2D, 0x1F600};
  constexpr int kSizes[] = {1, 16, 500};
  std::optional<FontFace> face;
  try {
    face.emplace(input);
  } catch (const base::Error&) {
    return;
  }
  for (const char32_t character : kCharacters) {
    if (!face->Has(character)) continue;
    for (const int size : kSizes) {
      for (const bool bold : {false, true}) {
        if (const std::optional<GlyphBitmap> glyph = face->Draw(character, size, bold, !bold)) {
          // The whole of the coverage must be readable.
          int sum = 0;
          for (int row = 0; row < glyph->height; ++row) {
            for (int x = 0; x < glyph->width; ++x) sum += glyph->coverage[row * glyph->stride + x];
          }
          (void)sum;
        }
      }
    }
  }
}
