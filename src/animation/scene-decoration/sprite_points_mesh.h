#pragma once

#include <span>
#include <vector>

#include "platform/engine/math/vector3.h"
#include "platform/engine/render/mesh.h"

namespace client {

/// The mesh of camera-facing sprites that clouds and flowers share: each point is four vertices at
/// the point itself, whose texture coordinates mark the corners (-1, -1), (-1, 1), (1, 1), (1, -1),
/// and the shader spreads them into a quad of size "_SizeScale".
struct SpritePointsMesh {
  /// A new mesh through the points. Its bounds are those of the points, which the caller widens.
  static Ref<OrvanEngine::Mesh> Build(std::span<const OrvanEngine::Vector3> points,
                                      const std::string& name);
};

}  // namespace client
