#include "platform/engine/text/missing_glyph.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace OrvanEngine {
namespace {

// The box's measures, in ems: it stands about as high as a capital and is narrower than a
// full-width character.
constexpr float kWidth = 0.5f;
constexpr float kHeight = 0.7f;
constexpr float kSideBearing = 0.1f;
constexpr int kSmallest = 3;  // So that the box has an inside at any size.
// Its lines thicken by a pixel for each of these pixels of the em: thinner ones fade where the
// interface is drawn smaller than the font's pixels.
constexpr int kPixelsPerStroke = 12;

int Ems(float ems, int size) { return std::max(static_cast<int>(ems * size + 0.5f), 1); }

// Ranges of code points, both ends included.
constexpr std::pair<char32_t, char32_t> kNeverShown[] = {
    {0x0000, 0x001F}, {0x007F, 0x009F}, {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C},
    {0x180B, 0x180F}, {0x200B, 0x200F}, {0x2028, 0x202E},   {0x2060, 0x206F},   {0xFE00, 0xFE0F},
    {0xFEFF, 0xFEFF}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

}  // namespace

MissingGlyph::MissingGlyph(int size) {
  const int width = std::max(Ems(kWidth, size), kSmallest);
  const int height = std::max(Ems(kHeight, size), kSmallest);
  const int stroke = std::max((size + kPixelsPerStroke / 2) / kPixelsPerStroke, 1);
  const int bearing = Ems(kSideBearing, size);

  coverage_.assign(static_cast<std::size_t>(width) * height, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool on_edge = std::min({x, y, width - 1 - x, height - 1 - y}) < stroke;
      if (on_edge) coverage_[static_cast<std::size_t>(y) * width + x] = 255;
    }
  }
  bitmap_ = {.advance = width + 2 * bearing,
             .left = bearing,
             .top = height,
             .width = width,
             .height = height,
             .stride = width,
             .coverage = coverage_.data()};
}

bool MissingGlyph::IsShown(char32_t character) {
  return std::none_of(std::begin(kNeverShown), std::end(kNeverShown), [character](auto range) {
    return character >= range.first && character <= range.second;
  });
}

}  // namespace OrvanEngine
