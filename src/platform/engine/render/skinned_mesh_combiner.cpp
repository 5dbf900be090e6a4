/*
 * Joins the skinned meshes of several objects into one mesh drawn by one renderer.
 * BuildCombinedObject must come first, because Apply, ApplyShowHide and LateUpdate return at once
 * while there is no mesh. Apply lays the vertices, bones and weights of the sources end to end and
 * notes where each source begins; ApplyShowHide then uses those positions to write triangles for
 * the shown ones. LateUpdate compares the winding last written with the one needed now and has the
 * triangles rewritten when they differ.
 */
#include "platform/engine/render/skinned_mesh_combiner.h"

#include <algorithm>

#include "platform/engine/render/skinned_mesh_renderer.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/transform.h"

namespace OrvanEngine {

Handle<GameObject> SkinnedMeshCombiner::BuildCombinedObject(Ref<Material> material) {
  material_ = std::move(material);
  if (!combined_) {
    combined_ = GameObject::New("CombinedMesh");
    combined_->transform().SetParent(get_transform(), false);
    target_ = combined_->AddComponent<SkinnedMeshRenderer>();
    mesh_ = Mesh::New();
    mesh_->set_name("CombinedMesh");
    target_->set_sharedMesh(mesh_);
  }
  // Runs on later calls too, so calling again with another material replaces it on the existing
  // object.
  target_->set_sharedMaterial(material_);
  return combined_;
}

void SkinnedMeshCombiner::AddSources(std::span<const Handle<GameObject>> objects) {
  for (const Handle<GameObject>& object : objects) {
    // Each object is looked up after the previous one was added, so one that occurs twice in the
    // span still becomes a single source.
    if (!object || Find(object)) continue;
    const auto renderer = object->GetComponent<SkinnedMeshRenderer>();
    if (renderer) renderer->set_enabled(false);
    // An object without a skinned renderer is kept and counted too; Joinable leaves it out of the
    // mesh. The id is stored so that DeleteSources can match without asking the object.
    sources_.push_back({object, object->GetInstanceID(), renderer});
  }
}

void SkinnedMeshCombiner::DeleteSources(std::span<const int> instance_ids) {
  std::erase_if(sources_, [&](const Source& source) {
    return std::ranges::find(instance_ids, source.instance_id) != instance_ids.end();
  });
}

void SkinnedMeshCombiner::MarkShown(std::span<const Handle<GameObject>> show,
                                    std::span<const Handle<GameObject>> hide) {
  for (const Handle<GameObject>& object : show) {
    if (Source* const source = Find(object)) source->shown = true;
  }
  // Hiding comes second, so an object in both lists ends up hidden.
  for (const Handle<GameObject>& object : hide) {
    if (Source* const source = Find(object)) source->shown = false;
  }
}

bool SkinnedMeshCombiner::Joinable(const Source& source) {
  if (!source.renderer) return false;
  const Ref<Mesh> mesh = source.renderer->get_sharedMesh();
  return mesh && mesh->IsSkinned();
}

void SkinnedMeshCombiner::Apply() {
  if (!mesh_) return;
  // An attribute is kept when every joined mesh has it, as the engine's own combine does.
  bool normals = true, uv = true, colors = true;
  // Settled before anything is joined, because an attribute needs one entry for each vertex. With
  // 100 vertices that have normals and 50 that have none, 100 normals would face 150 vertices, so
  // normals are dropped for all.
  for (const Source& source : sources_) {
    if (!Joinable(source)) continue;
    const Mesh& mesh = *source.renderer->get_sharedMesh();
    const std::size_t count = mesh.get_vertices().size();
    normals = normals && mesh.get_normals().size() == count;
    uv = uv && mesh.get_uv().size() == count;
    colors = colors && mesh.get_colors32().size() == count;
  }
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  colors_.clear();
  weights_.clear();
  bindposes_.clear();
  bones_.clear();
  for (Source& source : sources_) {
    // Stays -1 for a source that adds nothing, which makes ApplyShowHide and LateUpdate pass over
    // it.
    source.first_vertex = -1;
    if (!Joinable(source)) continue;
    const Mesh& mesh = *source.renderer->get_sharedMesh();
    source.first_vertex = static_cast<int>(vertices_.size());
    // After a first source of 100 vertices and 20 poses, the second starts at vertex 100 and bone
    // 20, so its bone index 3 becomes 23.
    const int first_bone = static_cast<int>(bindposes_.size());
    vertices_.insert(vertices_.end(), mesh.get_vertices().begin(), mesh.get_vertices().end());
    if (normals)
      normals_.insert(normals_.end(), mesh.get_normals().begin(), mesh.get_normals().end());
    if (uv) uv_.insert(uv_.end(), mesh.get_uv().begin(), mesh.get_uv().end());
    if (colors) {
      colors_.insert(colors_.end(), mesh.get_colors32().begin(), mesh.get_colors32().end());
    }
    // Taken by value, so that shifting the indices leaves the source's own mesh as it was.
    for (BoneWeight weight : mesh.get_boneWeights()) {
      weight.boneIndex0 += first_bone;
      weight.boneIndex1 += first_bone;
      weight.boneIndex2 += first_bone;
      weight.boneIndex3 += first_bone;
      weights_.push_back(weight);
    }
    const auto& poses = mesh.get_bindposes();
    bindposes_.insert(bindposes_.end(), poses.begin(), poses.end());
    // A renderer with fewer bones than poses draws the rest at its own place; so does this one.
    const auto& bones = source.renderer->get_bones();
    // Adds exactly one bone for each pose, keeping both lists in step for the shifted indices of
    // the next source.
    for (std::size_t bone = 0; bone < poses.size(); ++bone) {
      bones_.push_back(bone < bones.size() ? bones[bone] : source.renderer->get_transform());
    }
  }
  mesh_->Clear();
  mesh_->SetVertices(vertices_);
  mesh_->set_normals(normals ? normals_ : std::vector<Vector3>{});
  mesh_->SetUVs(uv ? std::span<const Vector2>(uv_) : std::span<const Vector2>{});
  mesh_->SetColors(colors ? std::span<const Color32>(colors_) : std::span<const Color32>{});
  mesh_->set_boneWeights(weights_);
  mesh_->set_bindposes(bindposes_);
  target_->set_bones(bones_);
  // Comes last, since it needs the new first_vertex values, vertex count, bind poses and bones.
  ApplyShowHide();
}

void SkinnedMeshCombiner::ApplyShowHide() {
  if (!mesh_) return;
  triangles_.clear();
  const bool drawn_mirrored = DrawnMirrored();
  for (Source& source : sources_) {
    if (!source.shown || source.first_vertex < 0 || !Joinable(source)) continue;
    const Mesh& mesh = *source.renderer->get_sharedMesh();
    // The mesh may have changed since the last Apply; what no longer fits waits for the next one.
    if (source.first_vertex + mesh.get_vertexCount() > mesh_->get_vertexCount()) continue;
    // Rewinding is relative: a mirrored source in a combined mesh that is itself drawn mirrored
    // already has the right winding.
    source.rewound = IsMirrored(source) != drawn_mirrored;
    const std::size_t first = triangles_.size();
    for (const int index : mesh.get_triangles()) triangles_.push_back(source.first_vertex + index);
    if (source.rewound) {
      for (std::size_t i = first; i + 2 < triangles_.size(); i += 3) {
        // Swapping two corners turns a triangle round: 0, 1, 2 becomes 0, 2, 1.
        std::swap(triangles_[i + 1], triangles_[i + 2]);
      }
    }
  }
  mesh_->SetTriangles(std::span<const int>(triangles_), 0);
}

void SkinnedMeshCombiner::LateUpdate() {
  if (!mesh_) return;
  const bool drawn_mirrored = DrawnMirrored();
  for (const Source& source : sources_) {
    if (!source.shown || source.first_vertex < 0 || !Joinable(source)) continue;
    if ((IsMirrored(source) != drawn_mirrored) != source.rewound) {
      // One call rewrites the triangles of all shown sources, so the search can stop at the first
      // that turned.
      ApplyShowHide();
      return;
    }
  }
}

// A negative determinant means an odd number of flipped axes: scale (-1, 1, 1) gives -1, while
// (-1, -1, 1) gives 1 and is only a rotation. Callers check Joinable first, as the renderer and
// mesh are used unchecked.
bool SkinnedMeshCombiner::IsMirrored(const Source& source) {
  const SkinnedMeshRenderer& renderer = *source.renderer;
  const Transform* const bone =
      renderer.get_bones().empty() ? nullptr : renderer.get_bones().front().get();
  const Matrix4x4 first =
      bone ? bone->get_localToWorldMatrix() * renderer.get_sharedMesh()->get_bindposes().front()
           : renderer.get_transform()->get_localToWorldMatrix();
  return first.get_determinant() < 0;
}

bool SkinnedMeshCombiner::DrawnMirrored() const {
  // A mesh of more bones than the device moves is skinned into world space, and drawn unmirrored.
  const std::vector<Matrix4x4>& poses = mesh_->get_bindposes();
  if (poses.empty() || poses.size() > Mesh::kMaxPaletteBones) return false;
  const Transform* const bone = bones_.empty() ? nullptr : bones_.front().get();
  const Matrix4x4 first = bone ? bone->get_localToWorldMatrix() * poses.front()
                               : target_->get_transform()->get_localToWorldMatrix();
  return first.get_determinant() < 0;
}

SkinnedMeshCombiner::Source* SkinnedMeshCombiner::Find(const Handle<GameObject>& object) {
  const auto found = std::ranges::find_if(
      sources_, [&](const Source& source) { return source.object.id() == object.id(); });
  // Points into sources_, so it must not be kept across adding or deleting sources.
  return found == sources_.end() ? nullptr : &*found;
}

}  // namespace OrvanEngine
