/*
 * Poses a skinned mesh by its bones and hands it over for drawing. UpdatePalette computes one
 * matrix for each bind pose, and both the bounds and the drawing build on that palette.
 * GetGeometry then passes the mesh with its palette, or, when there are too many bones, a copy
 * whose vertices SkinVertices has already moved. A mesh without a skin is placed by the renderer's
 * transform alone.
 */
#include "platform/engine/render/skinned_mesh_renderer.h"

#include <optional>
#include <utility>

#include "platform/engine/scene/transform.h"

namespace OrvanEngine {

bool SkinnedMeshRenderer::HasSkin() const { return mesh_ && mesh_->IsSkinned(); }

// Needs a mesh, so callers check HasSkin first.
void SkinnedMeshRenderer::UpdatePalette() {
  const std::vector<Matrix4x4>& bind_poses = mesh_->get_bindposes();
  bool changed = palette_.matrices.size() != bind_poses.size();
  palette_.matrices.resize(bind_poses.size());
  for (std::size_t i = 0; i < bind_poses.size(); ++i) {
    const Transform* const bone = i < bones_.size() ? bones_[i].get() : nullptr;
    const Matrix4x4 matrix = bone ? bone->get_localToWorldMatrix() * bind_poses[i]
                                  : get_transform()->get_localToWorldMatrix();
    // Stores the new matrix and compares the old one with it. The |= does not short-circuit, so
    // every matrix is stored even after a change was found; a still pose leaves the slot unmarked.
    changed |= std::exchange(palette_.matrices[i], matrix) != matrix;
  }
  if (changed) palette_.slot.MarkChanged();
}

Bounds SkinnedMeshRenderer::get_bounds() {
  if (!HasSkin()) {
    const Bounds local = mesh_ ? mesh_->get_bounds() : Bounds();
    return local.Transformed(get_transform()->get_localToWorldMatrix());
  }

  // A vertex is a weighted mean of where its bones put it, so it lies within their boxes' box.
  UpdatePalette();
  std::optional<Bounds> whole;
  const Matrix4x4* matrix = palette_.matrices.data();
  // The matrix pointer steps on for bones without a box too, keeping parts and palette aligned.
  for (const std::optional<Bounds>& part : mesh_->BoneBounds()) {
    if (part && whole) whole->Encapsulate(part->Transformed(*matrix));
    if (part && !whole) whole = part->Transformed(*matrix);
    ++matrix;
  }
  // With no box at all, the bounds shrink to a point at the renderer's position.
  return whole.value_or(Bounds(get_transform()->get_position(), {}));
}

// Each vertex is the weighted sum of where its bones put it.
void SkinnedMeshRenderer::SkinVertices() {
  const Mesh& source = *mesh_;
  if (!skinned_) skinned_ = Mesh::New();
  // The copy is remade only for another mesh or a new revision of it; otherwise just positions and
  // normals are rewritten. It loses its bind poses and weights, since its vertices are already
  // posed.
  if (skinned_from_ != &source || skinned_revision_ != source.device_slot().revision()) {
    skinned_->CombineMeshes({{.mesh = mesh_}}, true, false);
    skinned_->set_subMeshCount(source.get_subMeshCount());
    for (int i = 0; i < source.get_subMeshCount(); ++i)
      skinned_->SetTriangles(source.SubMesh(i), i);
    skinned_->set_bindposes({});
    skinned_->set_boneWeights({});
    skinned_from_ = &source;
    skinned_revision_ = source.device_slot().revision();
  }

  const std::vector<Vector3>& vertices = source.get_vertices();
  const std::vector<Vector3>& normals = source.get_normals();
  const std::vector<BoneWeight>& weights = source.get_boneWeights();
  positions_.resize(vertices.size());
  normals_.resize(normals.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const BoneWeight& w = weights[i];
    Vector3 position, normal;
    for (const auto& [bone, weight] :
         {std::pair(w.boneIndex0, w.weight0), std::pair(w.boneIndex1, w.weight1),
          std::pair(w.boneIndex2, w.weight2), std::pair(w.boneIndex3, w.weight3)}) {
      if (weight == 0) continue;
      const Matrix4x4& matrix = palette_.matrices[static_cast<std::size_t>(bone)];
      // With weights 0.75 and 0.25 on bones that put the vertex at x = 2 and x = 6, it lands at
      // 1.5 + 1.5 = 3.
      position += matrix.MultiplyPoint3x4(vertices[i]) * weight;
      if (!normals.empty()) normal += matrix.MultiplyVector(normals[i]) * weight;
    }
    positions_[i] = position;
    // A sum of normals pointing different ways comes out shorter than 1, hence the normalizing.
    if (!normals.empty()) normals_[i] = normal.get_normalized();
  }
  skinned_->SetVertices(positions_);
  if (!normals.empty()) skinned_->set_normals(normals_);
}

Geometry SkinnedMeshRenderer::GetGeometry(const Camera&) {
  // Culling has just updated the palette, unless the mesh was swapped since.
  if (HasSkin() && palette_.matrices.size() != mesh_->get_bindposes().size()) UpdatePalette();
  if (SkinsItself() && mesh_->IsDrawable()) {
    SkinVertices();
    // No object_to_world is given, because the palette has already taken the vertices to world
    // space.
    return {.mesh = skinned_.get()};
  }
  return {.mesh = mesh_.get(),
          .object_to_world = get_transform()->get_localToWorldMatrix(),
          .bones = HasSkin() ? &palette_ : nullptr};
}

}  // namespace OrvanEngine
