/*
 * Builds one mesh from a list of entries, each naming a mesh, one of its sub-meshes and a
 * transform. All entries are checked before the target is cleared, so a bad one leaves it as it
 * was. Optional vertex data is kept only if every source has it. Sources are then appended in
 * turn, with indices and bone numbers shifted to match, and the gathered triangles go to
 * SetTriangles at the end.
 */
#include <algorithm>

#include "base/error.h"
#include "platform/engine/render/mesh.h"

namespace OrvanEngine {
namespace {

// Dereferences each entry's mesh, so the null check must come first. One mesh without the data
// makes the answer false, since a partly filled array would no longer line up with the vertices.
template <class T, class Get>
bool EveryMeshHas(const std::vector<CombineInstance>& combine, Get get) {
  return std::ranges::all_of(combine, [&](const CombineInstance& instance) {
    return get(*instance.mesh).size() == static_cast<std::size_t>(instance.mesh->get_vertexCount());
  });
}

}  // namespace

void Mesh::CombineMeshes(const std::vector<CombineInstance>& combine, bool mergeSubMeshes,
                         bool useMatrices) {
  for (const CombineInstance& instance : combine) {
    if (!instance.mesh) base::Fail("A combine names no mesh");
    // The sources are read after Clear(), which would empty this mesh before it could be copied.
    if (instance.mesh.get() == this) base::Fail("A mesh cannot be combined into itself");
    if (instance.subMeshIndex < 0 || instance.subMeshIndex >= instance.mesh->get_subMeshCount()) {
      base::Fail("The mesh \"{}\" has no sub-mesh {}", instance.mesh->get_name(),
                 instance.subMeshIndex);
    }
  }
  const bool normals = EveryMeshHas<Vector3>(
      combine, [](const Mesh& m) -> auto& { return m.normals_; });
  const bool uv = EveryMeshHas<Vector2>(
      combine, [](const Mesh& m) -> auto& { return m.uv_; });
  const bool uv2 = EveryMeshHas<Vector2>(
      combine, [](const Mesh& m) -> auto& { return m.uv2_; });
  const bool colors = EveryMeshHas<Color32>(
      combine, [](const Mesh& m) -> auto& { return m.colors32_; });
  const bool skinned =
      !combine.empty() &&
      std::ranges::all_of(combine, [](const CombineInstance& i) { return i.mesh->IsSkinned(); });

  Clear();
  std::vector<std::vector<int>> sub_meshes;
  const Mesh* previous = nullptr;
  int first_vertex = 0;
  for (const CombineInstance& instance : combine) {
    const Mesh& mesh = *instance.mesh;
    if (&mesh != previous) {
      // Taken before anything is appended: after a mesh of 4 vertices, indices 0, 1, 2 of the next
      // become 4, 5, 6.
      first_vertex = static_cast<int>(vertices_.size());
      const int first_bone = static_cast<int>(bindposes_.size());
      for (std::size_t i = 0; i < mesh.vertices_.size(); ++i) {
        vertices_.push_back(useMatrices ? instance.transform.MultiplyPoint3x4(mesh.vertices_[i])
                                        : mesh.vertices_[i]);
        if (normals) {
          normals_.push_back(
              useMatrices ? instance.transform.MultiplyVector(mesh.normals_[i]).get_normalized()
                          : mesh.normals_[i]);
        }
      }
      if (uv) uv_.insert(uv_.end(), mesh.uv_.begin(), mesh.uv_.end());
      if (uv2) uv2_.insert(uv2_.end(), mesh.uv2_.begin(), mesh.uv2_.end());
      if (colors) colors32_.insert(colors32_.end(), mesh.colors32_.begin(), mesh.colors32_.end());
      if (skinned) {
        for (BoneWeight weight : mesh.boneWeights_) {
          // Bone numbers index the joined bindposes_: after a source with 2 bind poses, bone 0 of
          // the next becomes bone 2.
          weight.boneIndex0 += first_bone;
          weight.boneIndex1 += first_bone;
          weight.boneIndex2 += first_bone;
          weight.boneIndex3 += first_bone;
          boneWeights_.push_back(weight);
        }
        bindposes_.insert(bindposes_.end(), mesh.bindposes_.begin(), mesh.bindposes_.end());
      }
      previous = &mesh;
    }
    // When merging, all entries share the first list; otherwise entry i becomes sub-mesh i.
    if (sub_meshes.empty() || !mergeSubMeshes) sub_meshes.emplace_back();
    for (const int index : mesh.SubMesh(instance.subMeshIndex)) {
      sub_meshes.back().push_back(first_vertex + index);
    }
  }
  if (bindposes_.size() > kMaxBones) base::Fail("A mesh has at most {} bones", kMaxBones);

  set_subMeshCount(std::max<int>(1, static_cast<int>(sub_meshes.size())));
  for (std::size_t i = 0; i < sub_meshes.size(); ++i) {
    SetTriangles(std::span<const int>(sub_meshes[i]), static_cast<int>(i));
  }
  slot_.MarkChanged();
}

}  // namespace OrvanEngine
