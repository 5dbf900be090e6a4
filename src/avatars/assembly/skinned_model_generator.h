#pragma once

#include <string>
#include <vector>

#include "base/host_object.h"
#include "platform/engine/render/skinned_mesh_renderer.h"
#include "platform/engine/scene/game_object.h"

namespace client {

/// Dresses a skeleton with skinned model parts (QVSkinnedMeshRendererData) by their resource
/// paths: it binds their bones by name to the transforms under the skeleton, and puts the result
/// into the target's skinned renderer, which it adds if there is none. Several parts are merged
/// into one new mesh, a sub-mesh for each of theirs, in the order of the paths.
///
/// Each set of paths is assembled once, for the whole process: later requests for the same set, in
/// any order and on any skeleton, reuse the stored mesh, bone names and materials. A part that does
/// not load is logged, and then nothing is stored and nothing returned.
class SK_STATIC SkinnedModelGenerator {
 public:
  /// One assembled result.
  class ModelAssetSuite : public HostObject {
   public:
    std::vector<std::string> modelAssetPathFilenameArray;
    Ref<OrvanEngine::Mesh> mesh;
    std::vector<std::string> boneNameArray;  ///< In the order of the mesh's bones.
    std::vector<Ref<OrvanEngine::Material>> materialArray;
    std::string rootBoneName;

    static Ref<ModelAssetSuite> Create(const std::vector<std::string>& paths);
    static Ref<ModelAssetSuite> GetCurrentModelAssetSuite() { return currentModelAssetSuite; }
    static Ref<ModelAssetSuite> GetFromModelAssetSuiteList(const std::vector<std::string>& paths);

    /// Both have the same length, and every given path is one of this result's: order and
    /// repeats do not count.
    bool Match(const std::vector<std::string>& paths) const;

    static inline std::vector<Ref<ModelAssetSuite>> modelAssetSuiteList;  ///< In order of making.
    static inline Ref<ModelAssetSuite> currentModelAssetSuite;            ///< The last made.
  };

  static Handle<OrvanEngine::SkinnedMeshRenderer> AssembleModelAsset(
      Handle<OrvanEngine::GameObject> root, Handle<OrvanEngine::GameObject> target,
      const std::vector<std::string>& paths);
  static Handle<OrvanEngine::SkinnedMeshRenderer> AssembleModelAsset(
      Handle<OrvanEngine::GameObject> root, Handle<OrvanEngine::GameObject> target,
      const std::string& path);
};

}  // namespace client
