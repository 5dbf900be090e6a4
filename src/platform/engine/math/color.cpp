/*
 * Converts colours between gamma and linear space and between RGB and HSV, and reaches components
 * by index. Alpha passes through the space conversions unchanged.
 */
#include "platform/engine/math/color.h"

#include <algorithm>

#include "base/error.h"
#include "base/portable_math.h"

namespace OrvanEngine {
namespace {

constexpr float Color::*kComponents[] = {&Color::r, &Color::g, &Color::b, &Color::a};

// The transfer functions of sRGB.
float ToLinear(float c) {
  return c <= 0.04045f ? c / 12.92f : base::portable::Pow((c + 0.055f) / 1.055f, 2.4f);
}
float ToGamma(float c) {
  return c <= 0.0031308f ? c * 12.92f : 1.055f * base::portable::Pow(c, 1 / 2.4f) - 0.055f;
}

}  // namespace

Color Color::get_linear() const { return {ToLinear(r), ToLinear(g), ToLinear(b), a}; }

Color Color::get_gamma() const { return {ToGamma(r), ToGamma(g), ToGamma(b), a}; }

float Color::get_maxColorComponent() const { return std::max({r, g, b}); }

float Color::get_Item(int index) const { return this->*base::At(kComponents, index); }

void Color::set_Item(int index, float value) { this->*base::At(kComponents, index) = value; }

void Color::RGBToHSV(Color color, float& hue, float& saturation, float& value) {
  const auto [r, g, b, a] = color;
  value = color.get_maxColorComponent();
  const float chroma = value - std::min({r, g, b});
  // Black would divide by zero, so it gets saturation 0.
  saturation = value != 0 ? chroma / value : 0;

  // In sixths of the wheel, red lies at 0, green at 2 and blue at 4.
  const float sixths = value == r   ? (g - b) / chroma
                       : value == g ? 2 + (b - r) / chroma
                                    : 4 + (r - g) / chroma;
  // Greys have no chroma, and their 0 / 0 above is discarded here. Repeat wraps negatives: magenta
  // gives -1 sixth, which becomes 5/6.
  hue = chroma != 0 ? Mathf::Repeat(sixths / 6, 1) : 0;
}

Color Color::HSVToRGB(float hue, float saturation, float value) {
  return HSVToRGB(hue, saturation, value, true);
}

Color Color::HSVToRGB(float hue, float saturation, float value, bool high_range) {
  const auto channel = [&](float sixths) {
    // Each channel is the same curve, shifted. For hue 1/3 the positions are 1, 5 and 3, so red
    // and blue drop to value * (1 - saturation) while green stays at value.
    const float position = Mathf::Repeat(sixths + hue * 6, 6);
    const float level = value * (1 - saturation * Mathf::Clamp01(std::min(position, 4 - position)));
    return high_range ? level : Mathf::Clamp01(level);
  };
  return {channel(5), channel(3), channel(1)};
}

}  // namespace OrvanEngine
