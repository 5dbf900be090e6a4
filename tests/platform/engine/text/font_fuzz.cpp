// Each input is opened as a font file, and a few characters of it are drawn in each style.

#include <cstdint>

#include "base/error.h"
#include "platform/engine/text/backend/font_face.h"
#include "support/engine/block_font_file.h"
#include "support/fuzz/fuzz.h"

using namespace OrvanEngine;

// With few units to an em, the blocks grow to thousands of pixels a side at the largest size. The
// fuzzer found such a file (127 units), on which this harness overflowed its sum of the coverage.
std::vector<base::Bytes> fuzz::Seeds() { return {test::BlockFontFile(), test::BlockFontFile(127)}; }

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
          // The whole of the coverage must be readable. A damaged font may draw a glyph of millions
          // of pixels, whose sum and offsets need more than an int.
          std::uint64_t sum = 0;
          for (std::int64_t row = 0; row < glyph->height; ++row) {
            const std::uint8_t* const line = glyph->coverage + row * glyph->stride;
            for (std::int64_t x = 0; x < glyph->width; ++x) sum += line[x];
          }
          (void)sum;
        }
      }
    }
  }
}
