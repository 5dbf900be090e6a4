#pragma once

#include <span>

#include "platform/engine/math/bounds.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/scene/behaviour.h"

namespace OrvanEngine {

/// A rectangle in the world's XY plane, turned any way.
struct TurnedRect {
  Vector2 center;
  Vector2 right = Vector2::get_right();  ///< Of unit length.
  Vector2 extents;                       ///< Half the size, along `right` and `up`.

  Vector2 up() const { return {-right.y, right.x}; }

  /// How far it reaches from its centre along a unit axis.
  float Reach(Vector2 axis) const {
    return extents.x * std::abs(Vector2::Dot(right, axis)) +
           extents.y * std::abs(Vector2::Dot(up(), axis));
  }
};

/// A shape in the XY plane that 2D casts can hit while it is enabled and its object active.
class Collider2D : public Behaviour {
 public:
  /// The shape's centre, in its object's space.
  Vector2 get_offset() const { return offset_; }
  void set_offset(Vector2 offset) { offset_ = offset; }

  /// Casts hit triggers like any other collider.
  bool get_isTrigger() const { return isTrigger_; }
  void set_isTrigger(bool trigger) { isTrigger_ = trigger; }

  /// The least world-aligned box around the shape: flat, at its object's z.
  Bounds get_bounds() const;

  /// Whether the world point lies in the shape or on its edge.
  bool OverlapPoint(Vector2 point) const { return ContainsPoint(point); }

  SK_HOST_SECTION;

  virtual TurnedRect WorldRect() const = 0;

  /// Whether a world point lies in the shape; by default, in its WorldRect.
  virtual bool ContainsPoint(Vector2 point) const;

  int layer() const;

  /// Those that can be hit, in the order in which they became so.
  static std::span<Collider2D* const> Active();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  SK_AUTHORED Vector2 offset_;
  SK_AUTHORED bool isTrigger_ = false;
};

class BoxCollider2D final : public Collider2D {
 public:
  Vector2 get_size() const { return size_; }
  void set_size(Vector2 size) { size_ = size; }

  SK_HOST_SECTION;

  TurnedRect WorldRect() const override;

 private:
  SK_AUTHORED Vector2 size_ = Vector2::get_one();
};

}  // namespace OrvanEngine
