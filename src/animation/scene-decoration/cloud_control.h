#pragma once

#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// Drifting clouds over a scene: a grid of camera-facing sprites, jittered, in one mesh.
class CloudControl final : public OrvanEngine::ScriptComponent {
 public:
  static constexpr const char* kMaterialPath = "Scene/Cloud/cloudMat";

  float width_ = 5;  ///< The field, about the object's origin.
  float height_ = 5;
  float space = 3;                       ///< The grid's spacing.
  float sizeScale = 1;                   ///< Of each sprite: the shader's "_SizeScale".
  float alpha = 0.6f;                    ///< The shader's "_Alpha".
  Ref<OrvanEngine::Mesh> mParticleMesh;  ///< Owned, and replaced by each rebuild.
  Handle<OrvanEngine::MeshFilter> mParticleMeshFilter;
  Handle<OrvanEngine::MeshRenderer> mMeshRender;

  /// Builds the grid anew. Without a mesh filter it is built but not shown.
  void ReBuildVertices();

  /// Takes the object's renderer and filter, adding them when missing, and sets up the material.
  void CheckRender();

 protected:
  void Awake() override;

 private:
  void SetUpMaterial();
};

}  // namespace client
