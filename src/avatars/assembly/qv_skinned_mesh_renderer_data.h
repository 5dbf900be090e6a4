#pragma once

#include <string>
#include <vector>

#include "platform/engine/assets/asset.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/mesh.h"

namespace client {

/// One part of a skinned model, as the pack makes it from a glTF skin: the mesh with its bind
/// poses and bone weights, a material for each sub-mesh, and the names of the bones, so that the
/// part can be dressed on any skeleton that has them. docs/battle-assets.md shows its form.
class QVSkinnedMeshRendererData final : public OrvanEngine::Asset {
 public:
  std::vector<Ref<OrvanEngine::Material>> materials;  ///< One for each sub-mesh, in order.
  Ref<OrvanEngine::Mesh> mesh;
  std::vector<std::string> boneNames;  ///< In the order of the mesh's bind poses.
  std::vector<int> subMeshIndices;     ///< Kept with the part; the assembly does not read it.
  std::string rootName;                ///< The bone at the top of the part's skeleton.
};

}  // namespace client
