#pragma once

#include "platform/engine/render/mesh.h"
#include "platform/engine/render/renderer.h"

namespace OrvanEngine {

/// Holds the mesh that the MeshRenderer of its object draws.
class MeshFilter : public Component {
 public:
  Ref<Mesh> get_sharedMesh() const { return mesh_; }
  void set_sharedMesh(Ref<Mesh> mesh) { mesh_ = std::move(mesh); }

  /// A mesh of its own: the one written here, or else a copy of the shared one, made once.
  Ref<Mesh> get_mesh();
  void set_mesh(Ref<Mesh> mesh) { own_mesh_ = mesh_ = std::move(mesh); }

 private:
  SK_AUTHORED Ref<Mesh> mesh_;
  WeakRef<Mesh> own_mesh_;
};

class MeshRenderer : public Renderer {
 public:
  Bounds get_bounds() override;

  SK_HOST_SECTION;

  Geometry GetGeometry(const Camera& camera) override;

 private:
  const Mesh* FindMesh();

  Handle<MeshFilter> filter_;
};

}  // namespace OrvanEngine
