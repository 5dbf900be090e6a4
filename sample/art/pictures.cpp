#include <algorithm>
#include <cmath>

#include "art/art.h"
#include "base/file.h"
#include "platform/engine/render/image.h"

namespace sample {
namespace {

constexpr int kSide = 64;

/// How much of a pixel lies within a square with round corners, which leaves a margin of one pixel.
float Coverage(int x, int y, float radius) {
  constexpr float kMiddle = kSide / 2;
  const auto beyond = [&](int at) {
    return std::max(0.0f, std::abs(at + 0.5f - kMiddle) - (kMiddle - 1 - radius));
  };
  return std::clamp(radius + 0.5f - std::hypot(beyond(x), beyond(y)), 0.0f, 1.0f);
}

/// A row of white squares, one for each corner radius.
base::Bytes RoundSquares(std::initializer_list<float> radii) {
  OrvanEngine::Image image{.width = kSide * static_cast<int>(radii.size()), .height = kSide};
  for (int y = 0; y < kSide; ++y) {
    for (const float radius : radii) {
      for (int x = 0; x < kSide; ++x) {
        const auto alpha = static_cast<std::uint8_t>(255 * Coverage(x, y, radius));
        image.rgba.insert(image.rgba.end(), {255, 255, 255, alpha});
      }
    }
  }
  return image.EncodePng();
}

}  // namespace

void WritePictures(const std::string& folder) {
  base::WriteFileAtomically(folder + "UI/Shapes.png", RoundSquares({22, 12, 4, 31}));
  base::WriteFileAtomically(folder + "Props/Disc.png", RoundSquares({31}));
}

}  // namespace sample
