#pragma once

#include "platform/engine/math/vector2.h"

namespace OrvanEngine {

/// A rectangle from its least corner. Whether y runs up or down is for its user to say.
struct SK_VALUE Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height)
      : x(x), y(y), width(width), height(height) {}

  static constexpr Rect MinMaxRect(float x_min, float y_min, float x_max, float y_max) {
    return {x_min, y_min, x_max - x_min, y_max - y_min};
  }

  /// Setting an edge leaves the opposite one where it is.
  constexpr float get_xMin() const { return x; }
  constexpr void set_xMin(float value) { *this = {value, y, get_xMax() - value, height}; }
  constexpr float get_yMin() const { return y; }
  constexpr void set_yMin(float value) { *this = {x, value, width, get_yMax() - value}; }
  constexpr float get_xMax() const { return x + width; }
  constexpr void set_xMax(float value) { width = value - x; }
  constexpr float get_yMax() const { return y + height; }
  constexpr void set_yMax(float value) { height = value - y; }

  constexpr Vector2 get_position() const { return {x, y}; }
  constexpr Vector2 get_size() const { return {width, height}; }
  constexpr Vector2 get_center() const { return get_position() + get_size() / 2; }

  /// The least edges belong to the rectangle, the greatest do not.
  constexpr bool Contains(Vector2 point) const {
    return point.x >= x && point.x < get_xMax() && point.y >= y && point.y < get_yMax();
  }
  constexpr bool Overlaps(Rect other) const {
    return other.get_xMax() > x && other.x < get_xMax() && other.get_yMax() > y &&
           other.y < get_yMax();
  }

  constexpr bool operator==(const Rect&) const = default;
  bool Equals(const Any& other) const { return other.Holds(*this); }
  std::string ToString() const { return FormatComponents({x, y, width, height}, "F2"); }
};

}  // namespace OrvanEngine
