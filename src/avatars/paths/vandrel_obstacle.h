#pragma once

#include <optional>
#include <vector>

#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/physics/collider_2d.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// A shape that the scene's Vandrel2D may take for a hole: the outline of a box or polygon
/// collider on its object. While enabled it is registered with the map, and marks the map as
/// changed when it moves, turns or grows. Otherwise it makes its collider match `shapeType`.
class VandrelObstacle : public OrvanEngine::ScriptComponent {
 public:
  enum class ShapeType { Polygon, Box };

  bool invertPolygon = false;  ///< Reverses a polygon's points, to run the other way.
  ShapeType shapeType = ShapeType::Polygon;
  float extraOffset = 0;  ///< Pushed out this much more than the map's inflateRadius.

  /// In the object's space: a box's corners from top left clockwise, or a polygon's points; none
  /// without either collider.
  std::optional<std::vector<OrvanEngine::Vector2>> get_points();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Update() override;
  void Record();
  void MatchCollider();

  Handle<OrvanEngine::Collider2D> collider_;
  OrvanEngine::Vector3 lastPosition_;
  OrvanEngine::Quaternion lastRotation_;
  OrvanEngine::Vector3 lastScale_;
};

}  // namespace client
