#pragma once

#include "platform/engine/math/vector3.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// A sphere or capsule that pushes the particles of spring-bone chains out of itself, or keeps
/// them in. Chains name it in their `m_Colliders`; it does nothing by itself.
class FlexaneCollider : public OrvanEngine::ScriptComponent {
 public:
  enum class Direction { X, Y, Z };
  enum class Bound { Outside, Inside };

  OrvanEngine::Vector3 m_Center;  ///< In the object's space.
  float m_Radius = 0.5f;          ///< Scaled by the absolute x of the object's world scale.
  /// The capsule's whole length. While half of it does not exceed the scaled radius, a sphere.
  float m_Height = 0;
  Direction m_Direction = Direction::X;  ///< The capsule's axis, in the object's space.
  Bound m_Bound = Bound::Outside;

  /// Moves a particle of that radius, at that world position, out of (or into) the shape.
  void Collide(OrvanEngine::Vector3& particlePosition, float particleRadius) const;

 private:
  OrvanEngine::Vector3 Axis() const;
};

}  // namespace client
