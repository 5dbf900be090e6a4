#pragma once

#include <span>
#include <vector>

#include "platform/engine/render/material.h"
#include "platform/engine/render/mesh.h"
#include "platform/engine/scene/behaviour.h"

namespace OrvanEngine {

class GameObject;
class SkinnedMeshRenderer;
class Transform;

/// Draws the skinned renderers of many objects as one skinned mesh with one material.
///
/// BuildCombinedObject makes a child whose renderer draws the combined mesh. Sources are the
/// objects whose skinned renderers are merged; adding one switches its own renderer off. The mesh
/// follows the sources only at Apply, which joins their vertices, every sub-mesh, their bind poses
/// and bone weights, and the renderers' bones, in the order the sources were added. A source can
/// be hidden in the combined mesh without leaving it: its vertices stay, its triangles are not
/// drawn; ApplyShowHide writes the marks, and Apply writes them too.
///
/// A source that its bones mirror (a unit turned round by a negative scale) has its triangles wound
/// the other way, since the combined mesh is culled as one; LateUpdate rewinds them when a source
/// turns.
///
/// A source whose renderer, mesh or skin is gone, or whose mesh has no skin, adds nothing.
/// Joining reuses its buffers, so rebuilding a combined mesh of the same size allocates nothing.
class SkinnedMeshCombiner : public Behaviour {
 public:
  /// Makes the combined object under this one, once; later calls give the same object.
  Handle<GameObject> BuildCombinedObject(Ref<Material> material);
  Handle<GameObject> get_combinedObject() const { return combined_; }
  Handle<SkinnedMeshRenderer> get_targetRenderer() const { return target_; }
  Ref<Material> get_combinedMaterial() const { return material_; }
  int get_sourceCount() const { return static_cast<int>(sources_.size()); }

  /// Rebuilds the combined mesh from the current sources.
  void Apply();
  /// Writes the show and hide marks into the combined mesh's triangles.
  void ApplyShowHide();

  SK_HOST_SECTION;

  Phase late_phase() const override { return Phase::kLateLast; }
  void LateUpdate() override;

  /// Adds the objects that are not sources yet, shown, and switches their renderers off.
  void AddSources(std::span<const Handle<GameObject>> objects);
  /// Takes out the sources of these instance ids; their renderers stay as they are.
  void DeleteSources(std::span<const int> instance_ids);
  /// Marks sources shown or hidden; objects that are not sources are passed over.
  void MarkShown(std::span<const Handle<GameObject>> show,
                 std::span<const Handle<GameObject>> hide);

 private:
  struct Source {
    Handle<GameObject> object;
    int instance_id = 0;
    Handle<SkinnedMeshRenderer> renderer;
    bool shown = true;
    int first_vertex = 0;  // In the combined mesh at the last Apply; -1 when it added nothing.
    bool rewound = false;  // Its triangles were last written in reverse order.
  };

  Source* Find(const Handle<GameObject>& object);
  static bool Joinable(const Source& source);
  /// Whether the source's first bone turns its faces inside out, as the device judges a skin.
  static bool IsMirrored(const Source& source);
  /// Whether the device culls the combined mesh as mirrored, as it judges by its first bone.
  bool DrawnMirrored() const;

  Handle<GameObject> combined_;
  Handle<SkinnedMeshRenderer> target_;
  Ref<Material> material_;
  Ref<Mesh> mesh_;
  std::vector<Source> sources_;

  // Buffers of the joined mesh, kept between rebuilds.
  std::vector<Vector3> vertices_, normals_;
  std::vector<Vector2> uv_;
  std::vector<Color32> colors_;
  std::vector<BoneWeight> weights_;
  std::vector<Matrix4x4> bindposes_;
  std::vector<Handle<Transform>> bones_;
  std::vector<int> triangles_;
};

}  // namespace OrvanEngine
