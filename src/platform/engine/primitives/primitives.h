#pragma once

#include "platform/engine/scene/game_object.h"

namespace OrvanEngine {

enum class PrimitiveType { Sphere, Cube };

/// Ready-made shapes for test scenes: a new object named after its shape, a unit across, with a
/// mesh, a white unlit material and a collider of the same shape.
class SK_STATIC Primitives {
 public:
  static Handle<GameObject> CreatePrimitive(PrimitiveType type);

  SK_HOST_SECTION;

  /// The meshes, made once and shared. The sphere has this many rings and segments.
  static constexpr int kSphereRings = 12;
  static constexpr int kSphereSegments = 24;
  static Ref<class Mesh> SphereMesh();
  static Ref<class Mesh> CubeMesh();
};

}  // namespace OrvanEngine
