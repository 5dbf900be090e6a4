// The battle's own pictures: the digits of the damage numbers, the touch controls, the arrow that
// aims a throw, and the fog's cloud.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "art/art.h"
#include "base/file.h"
#include "platform/engine/render/image.h"

namespace sample {
namespace {

using Rgba = std::array<std::uint8_t, 4>;

/// A digit's cell, and where its seven segments lie in it: a to g, clockwise from the top, then
/// the middle.
constexpr int kCellWidth = 32, kCellHeight = 48;
constexpr int kThick = 6, kOutline = 2;
struct Box {
  int left, top, right, bottom;
};
constexpr std::array<Box, 7> kSegments = {{{8, 4, 24, 10},
                                           {22, 8, 28, 23},
                                           {22, 25, 28, 40},
                                           {8, 38, 24, 44},
                                           {4, 25, 10, 40},
                                           {4, 8, 10, 23},
                                           {8, 21, 24, 27}}};
/// Which segments each digit lights, a as the lowest bit.
constexpr std::array<std::uint8_t, 10> kLit = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                               0x6D, 0x7D, 0x07, 0x7F, 0x6F};
static_assert(kThick == kSegments[0].bottom - kSegments[0].top);

constexpr Rgba kEdge = {40, 22, 18, 255};
constexpr Rgba kDamage = {255, 244, 214, 255};   // "shuzi_pg_": a plain hit.
constexpr Rgba kCritical = {255, 112, 48, 255};  // "shuzi_bj_": the blow that knocks out.
constexpr Rgba kArrow = {255, 255, 255, 230};    // The indicator tints it.

class Canvas {
 public:
  Canvas(int width, int height) : image_{.width = width, .height = height} {
    image_.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
  }

  void Fill(Box box, Rgba color) {
    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; ++x) Put(x, y, color);
    }
  }

  /// From the top left, as the atlases count; the image's rows go from the bottom.
  void Put(int x, int y, Rgba color) {
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
    const int row = image_.height - 1 - y;
    std::copy(color.begin(), color.end(), image_.rgba.begin() + (row * image_.width + x) * 4);
  }

  base::Bytes Png() const { return image_.EncodePng(); }

 private:
  OrvanEngine::Image image_;
};

Box Moved(Box box, int dx, int dy, int grow = 0) {
  return {box.left + dx - grow, box.top + dy - grow, box.right + dx + grow, box.bottom + dy + grow};
}

/// Two rows of the digits 0 to 9, plain above and critical below.
base::Bytes Digits() {
  Canvas canvas(kCellWidth * 10, kCellHeight * 2);
  for (const auto& [row, color] : {std::pair{0, kDamage}, std::pair{1, kCritical}}) {
    for (int digit = 0; digit < 10; ++digit) {
      const int dx = digit * kCellWidth, dy = row * kCellHeight;
      for (int pass = 0; pass < 2; ++pass) {
        for (int segment = 0; segment < 7; ++segment) {
          if ((kLit[digit] >> segment & 1) == 0) continue;
          canvas.Fill(Moved(kSegments[segment], dx, dy, pass == 0 ? kOutline : 0),
                      pass == 0 ? kEdge : color);
        }
      }
    }
  }
  return canvas.Png();
}

/// An arrow along +x, 128 x 32: a shaft, and a head over its last quarter.
base::Bytes Arrow() {
  constexpr int kWidth = 128, kHeight = 32, kHeadFrom = 96;
  Canvas canvas(kWidth, kHeight);
  canvas.Fill({0, 12, kHeadFrom, 20}, kArrow);
  for (int x = kHeadFrom; x < kWidth; ++x) {
    const int half = (kWidth - x) * (kHeight / 2) / (kWidth - kHeadFrom);
    canvas.Fill({x, kHeight / 2 - half, x + 1, kHeight / 2 + half}, kArrow);
  }
  return canvas.Png();
}

/// A soft white puff of three discs, for the fog's clouds.
base::Bytes Cloud() {
  constexpr int kSide = 64;
  constexpr std::array<std::array<float, 3>, 3> kPuffs = {
      {{22, 36, 14}, {40, 34, 16}, {32, 24, 13}}};
  Canvas canvas(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      float cover = 0;
      for (const auto& [cx, cy, radius] : kPuffs) {
        const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / radius;
        cover = std::max(cover, std::clamp(1.4f * (1 - d * d), 0.0f, 1.0f));
      }
      const auto shade = static_cast<std::uint8_t>(235 + 20 * cover);
      canvas.Put(x, y, {shade, shade, 255, static_cast<std::uint8_t>(255 * cover)});
    }
  }
  return canvas.Png();
}

/// The touch controls' sheet of four 128 x 128 cells: the stick's base, its thumb, and the cancel
/// zone idle and with a throw over it. The controls tint them, so they are drawn in white and
/// a dark edge.
constexpr int kControl = 128;
constexpr Rgba kShade = {30, 36, 56, 110};
constexpr Rgba kWhite = {255, 255, 255, 255};
constexpr Rgba kRed = {214, 64, 52, 235};

/// Whether (x, y) of a cell lies on the cross of the cancel zone.
bool OnCross(float x, float y) {
  constexpr float kArm = 26, kHalfWidth = 5;
  return std::abs(x) < kArm && std::abs(y) < kArm &&
         std::abs(std::abs(x) - std::abs(y)) < kHalfWidth;
}

Rgba ControlPixel(int cell, float x, float y) {
  const float r = std::hypot(x, y);
  const bool edge = r >= 58 && r < 62;
  switch (cell) {
    case 0:  // The base: a ring round a shaded disc.
      return r < 50 ? kShade : r < 58 ? kWhite : edge ? kEdge : Rgba{};
    case 1:  // The thumb.
      return r < 56 ? kWhite : r < 60 ? kEdge : Rgba{};
    case 2:  // The idle cancel zone.
      return OnCross(x, y) ? kWhite : r < 50 ? kShade : r < 58 ? kWhite : edge ? kEdge : Rgba{};
    default:  // A throw over it.
      return OnCross(x, y) ? kWhite : r < 58 ? kRed : edge ? kEdge : Rgba{};
  }
}

base::Bytes Controls() {
  constexpr int kCells = 4;
  Canvas canvas(kControl * kCells, kControl);
  for (int cell = 0; cell < kCells; ++cell) {
    for (int y = 0; y < kControl; ++y) {
      for (int x = 0; x < kControl; ++x) {
        const float middle = kControl / 2.0f;
        canvas.Put(cell * kControl + x, y,
                   ControlPixel(cell, x + 0.5f - middle, y + 0.5f - middle));
      }
    }
  }
  return canvas.Png();
}

}  // namespace

void WriteBattlePictures(const std::string& folder) {
  base::WriteFileAtomically(folder + "UI/Digits.png", Digits());
  base::WriteFileAtomically(folder + "UI/Controls.png", Controls());
  base::WriteFileAtomically(folder + "Props/Arrow.png", Arrow());
  base::WriteFileAtomically(folder + "Effect/Tex/cartoon_et_a_Cloud_04.png", Cloud());
}

}  // namespace sample
