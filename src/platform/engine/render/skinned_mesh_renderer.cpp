#include "platform/engine/render/skinned_mesh_renderer.h"

#include <optional>
#include <utility>

#include "platform/engine/scene/transform.h"

namespace OrvanEngine {

bool SkinnedMeshRenderer::HasSkin() const { return mesh_ && mesh_->IsSkinned(); }

void SkinnedMeshRenderer::UpdatePalette() {
  const std::vector<Matrix4x4>& bind_poses = mesh_->get_bindposes();
  bool changed = palette_.matrices.size() != bind_poses.size();
  palette_.matrices.resize(bind_poses.size());
  for (std::size_t i = 0; i < bind_poses.size(); ++i) {
    const Transform* const bone = i < bones_.size() ? bones_[i].get() : nullptr;
    const Matrix4x4 matrix = bone ? bone->get_localToWorldMatrix() * bind_poses[i]
                                  : get_transform()->get_localToWorldMatrix();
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
  for (const std::optional<Bounds>& part : mesh_->BoneBounds()) {
    if (part && whole) whole->Encapsulate(part->Transformed(*matrix));
    if (part && !whole) whole = part->Transformed(*matrix);
    ++matrix;
  }
  return whole.value_or(Bounds(get_transform()->get_position(), {}));
}

Geometry SkinnedMeshRenderer::GetGeometry(const Camera&) {
  // Culling has just updated the palette, unless the mesh was swapped since.
  if (HasSkin() && palette_.matrices.size() != mesh_->get_bindposes().size()) UpdatePalette();
  return {.mesh = mesh_.get(),
          .object_to_world = get_transform()->get_localToWorldMatrix(),
          .bones = HasSkin() ? &palette_ : nullptr};
}

}  // namespace OrvanEngine
