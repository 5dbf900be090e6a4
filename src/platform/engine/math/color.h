/*
 * Defines the float colour used for arithmetic and the byte colour used for storage, with implicit
 * conversions between them. Color also converts to and from Vector4 and borrows its tolerant
 * comparison. Colour-space and HSV conversions are only declared here, while the simple arithmetic
 * is constexpr and inline.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/math/vector4.h"

namespace base {

/// Stands for a culture in formatting calls. We have none but the invariant one, so there are no
/// objects of it and scripts pass nil.
class SK_NO_CONSTRUCTORS IFormatProvider : public HostObject {};

}  // namespace base

namespace OrvanEngine {

/// A colour whose components are nominally in 0..1, in gamma space. Arithmetic includes alpha.
///
/// Scripts number the overloads by their order here.
struct SK_VALUE Color {
  // A default colour is transparent black, whereas the constructor with three components makes an
  // opaque one.
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
  constexpr Color(float r, float g, float b) : Color(r, g, b, 1) {}

  std::string ToString() const { return ToString("F3"); }
  std::string ToString(const std::string& pattern) const {
    return "RGBA" + FormatComponents({r, g, b, a}, pattern);
  }
  // The provider is ignored, so the result is the same as without it.
  std::string ToString(const std::string& pattern, const Ref<base::IFormatProvider>&) const {
    return ToString(pattern);
  }
  // Uses the exact components, so two colours that == accepts as equal may still hash differently.
  int GetHashCode() const { return HashComponents({r, g, b, a}); }
  bool Equals(const Any& other) const {
    // The order matters: Unbox runs only once Holds has accepted the value.
    return other.Holds(*this) && Equals(*other.Unbox<Color>());
  }
  constexpr bool Equals(Color c) const { return r == c.r && g == c.g && b == c.b && a == c.a; }

  constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
  constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
  constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  friend constexpr Color operator*(float f, Color c) { return c * f; }
  // Nothing guards against f being 0, which gives infinities or NaN by the float rules.
  constexpr Color operator/(float f) const { return {r / f, g / f, b / f, a / f}; }

  /// Within kVectorTolerance. Equals is exact.
  constexpr bool operator==(const Color& c) const {
    return Vector4(r, g, b, a) == Vector4(c.r, c.g, c.b, c.a);
  }

  static constexpr Color Lerp(Color from, Color to, float t) {
    // Clamping keeps the result between the two ends: t = 1.5 gives `to`, where LerpUnclamped
    // would go half the distance beyond it.
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
  }
  static constexpr Color LerpUnclamped(Color from, Color to, float t) {
    return from + (to - from) * t;
  }

  static constexpr Color get_red() { return {1, 0, 0}; }
  static constexpr Color get_green() { return {0, 1, 0}; }
  static constexpr Color get_blue() { return {0, 0, 1}; }
  static constexpr Color get_white() { return {1, 1, 1}; }
  // Opaque, unlike get_clear, which has the same r, g and b but alpha 0.
  static constexpr Color get_black() { return {0, 0, 0}; }
  static constexpr Color get_yellow() { return {1, 1, 0}; }
  static constexpr Color get_cyan() { return {0, 1, 1}; }
  static constexpr Color get_magenta() { return {1, 0, 1}; }
  static constexpr Color get_gray() { return {0.5f, 0.5f, 0.5f}; }
  static constexpr Color get_grey() { return get_gray(); }
  static constexpr Color get_clear() { return {0, 0, 0, 0}; }

  // The weights add up to 1, so white gives 1 and yellow 0.299 + 0.587 = 0.886. Alpha plays no
  // part.
  constexpr float get_grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  Color get_linear() const;
  Color get_gamma() const;
  float get_maxColorComponent() const;

  constexpr operator Vector4() const { return {r, g, b, a}; }
  constexpr Color(Vector4 v) : Color(v.x, v.y, v.z, v.w) {}

  // Indices 0 to 3 stand for r, g, b and a.
  float get_Item(int index) const;
  void set_Item(int index, float value);

  /// Hue, saturation and value are all in 0..1.
  static void RGBToHSV(Color color, float& hue, float& saturation, float& value);
  // Same as the overload below with `high_range` on, so a value above 1 gives components above 1.
  static Color HSVToRGB(float hue, float saturation, float value);

  /// Without `high_range` the components are clamped to 0..1.
  static Color HSVToRGB(float hue, float saturation, float value, bool high_range);
};

/// A colour as vertices and pixels store it.
struct SK_VALUE Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
      : r(r), g(g), b(b), a(a) {}

  // Implicit, like the conversion back, so a Color can be passed where a Color32 is expected, at
  // the cost of rounding to 256 levels.
  constexpr Color32(Color c) : Color32(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)) {}
  // Dividing by 255 rather than 256 makes a full byte exactly 1.
  constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

  // Compares the bytes exactly, with no tolerance as in Color.
  constexpr bool operator==(const Color32&) const = default;

 private:
  static constexpr std::uint8_t ToByte(float component) {
    // Adding a half before the fraction is cut off rounds to the nearest level: 0.5 gives 127.5 +
    // 0.5 = 128. Byte 128 converted to Color and back is 128 again.
    return base::Truncate<std::uint8_t>(component * 255 + 0.5f);
  }
};

}  // namespace OrvanEngine
