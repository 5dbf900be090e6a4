#pragma once

#include "platform/engine/math/matrix4x4.h"

namespace OrvanEngine {

/// An axis-aligned box. Its faces belong to it.
struct SK_VALUE Bounds {
  Vector3 center;
  Vector3 extents;  ///< Half the size.

  constexpr Bounds() = default;
  constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size / 2) {}

  constexpr Vector3 get_size() const { return extents * 2; }
  constexpr void set_size(Vector3 size) { extents = size / 2; }
  constexpr Vector3 get_min() const { return center - extents; }
  constexpr Vector3 get_max() const { return center + extents; }
  constexpr void SetMinMax(Vector3 min, Vector3 max) { *this = {(min + max) / 2, max - min}; }

  /// Grows the box to take in the point, or the other box.
  void Encapsulate(Vector3 point);
  void Encapsulate(Bounds other);

  bool Contains(Vector3 point) const { return Intersects({point, {}}); }
  bool Intersects(Bounds other) const;

  constexpr bool operator==(const Bounds&) const = default;
  bool Equals(const Any& other) const { return other.Holds(*this); }
  std::string ToString() const {
    return "Center: " + center.ToString() + ", Extents: " + extents.ToString();
  }

  SK_HOST_SECTION;

  /// The least box around this one after an affine transform.
  Bounds Transformed(const Matrix4x4& matrix) const;
};

}  // namespace OrvanEngine
