#pragma once

#include <vector>

#include "pack/gltf/gltf_file.h"
#include "platform/engine/render/mesh.h"

namespace pack::gltf {

struct ConvertedMesh {
  Ref<OrvanEngine::Mesh> mesh;
  std::vector<int> materials;  ///< The file's, for each sub-mesh; -1 for none.
};

/// Makes one mesh, with a sub-mesh for each primitive of triangles. `skin` may be null.
ConvertedMesh ConvertMesh(File& file, const tinygltf::Mesh& source, const tinygltf::Skin* skin);

/// The file's colours are linear, but ours are drawn as they are.
float ToDisplay(double linear);

}  // namespace pack::gltf
