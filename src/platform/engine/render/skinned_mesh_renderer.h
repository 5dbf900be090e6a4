#pragma once

#include <vector>

#include "platform/engine/render/mesh.h"
#include "platform/engine/render/renderer.h"

namespace OrvanEngine {

class Transform;

/// Draws a mesh whose vertices follow bones. Only the bones place it; the renderer's own transform
/// stands in for missing ones, and for all if the mesh has no skin.
///
/// The device moves the vertices of a mesh of up to Mesh::kMaxPaletteBones bones. One with more,
/// such as the meshes of many units combined, the renderer moves itself into a mesh of its own,
/// in world space, each time that it is drawn; that allocates nothing once it has its size.
class SkinnedMeshRenderer : public Renderer {
 public:
  Ref<Mesh> get_sharedMesh() const { return mesh_; }
  void set_sharedMesh(Ref<Mesh> mesh) { mesh_ = std::move(mesh); }

  /// One for each bind pose of the mesh.
  const std::vector<Handle<Transform>>& get_bones() const { return bones_; }
  void set_bones(const std::vector<Handle<Transform>>& bones) { bones_ = bones; }

  /// The top of the skeleton, for those who ask. Drawing does not need it.
  Handle<Transform> get_rootBone() const { return rootBone_; }
  void set_rootBone(Handle<Transform> bone) { rootBone_ = bone; }

  /// Follows the pose, so that no animation can carry the mesh out of it.
  Bounds get_bounds() override;

  SK_HOST_SECTION;

  Geometry GetGeometry(const Camera& camera) override;

 private:
  bool HasSkin() const;
  bool SkinsItself() const {
    return HasSkin() && mesh_->get_bindposes().size() > Mesh::kMaxPaletteBones;
  }
  void UpdatePalette();
  void SkinVertices();

  SK_AUTHORED Ref<Mesh> mesh_;
  SK_AUTHORED std::vector<Handle<Transform>> bones_;
  SK_AUTHORED Handle<Transform> rootBone_;
  BonePalette palette_;
  Ref<Mesh> skinned_;  // The mesh that this renderer moved itself, and the one that it copies.
  const Mesh* skinned_from_ = nullptr;
  std::uint64_t skinned_revision_ = 0;
  std::vector<Vector3> positions_, normals_;
};

}  // namespace OrvanEngine
