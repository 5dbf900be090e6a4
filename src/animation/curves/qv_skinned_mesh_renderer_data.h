#pragma once

#include <string>
#include <vector>

#include "platform/engine/render/material.h"
#include "platform/engine/render/mesh.h"

namespace client {

/// One part of a skinned model, which names its bones so that it fits any skeleton that has them.
class QVSkinnedMeshRendererData final : public OrvanEngine::Asset {
 public:
  std::vector<Ref<OrvanEngine::Material>> materials;
  Ref<OrvanEngine::Mesh> mesh;
  std::vector<std::string> boneNames;
  std::vector<int> subMeshIndices;
  std::string rootName;
};

}  // namespace client
