/*
 * Gives a filter a mesh of its own on request, and finds the filter's mesh for bounds and drawing,
 * both placed by the object's local-to-world matrix.
 */
#include "platform/engine/render/mesh_renderer.h"

#include "platform/engine/scene/transform.h"

namespace OrvanEngine {

Ref<Mesh> MeshFilter::get_mesh() {
  // own_mesh_ remembers the last copy or written mesh; once set_sharedMesh puts another in its
  // place, the next read copies again.
  if (mesh_ && mesh_ == own_mesh_.untyped()) return mesh_;
  const Ref<Mesh> copy = MakeRef<Mesh>();
  if (mesh_) {
    copy->Load(mesh_->Serialize());
    copy->set_name(mesh_->get_name() + " (Instance)");
  }
  set_mesh(copy);
  return copy;
}

const Mesh* MeshRenderer::FindMesh() {
  if (!filter_) filter_ = GetComponent<MeshFilter>();
  return filter_ ? filter_->get_sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::get_bounds() {
  const Mesh* const mesh = FindMesh();
  const Bounds local = mesh ? mesh->get_bounds() : Bounds();
  return local.Transformed(get_transform()->get_localToWorldMatrix());
}

Geometry MeshRenderer::GetGeometry(const Camera&) {
  return {.mesh = FindMesh(), .object_to_world = get_transform()->get_localToWorldMatrix()};
}

}  // namespace OrvanEngine
