#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/assets/asset.h"
#include "platform/engine/math/bounds.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/render/device_slot.h"

namespace OrvanEngine {

/// The up to four bones that move a vertex, as indexes of the bind poses. The weights sum to 1.
struct SK_VALUE BoneWeight {
  int boneIndex0 = 0;
  int boneIndex1 = 0;
  int boneIndex2 = 0;
  int boneIndex3 = 0;
  float weight0 = 0;
  float weight1 = 0;
  float weight2 = 0;
  float weight3 = 0;
};

struct CombineInstance;

/// Vertices, and one list of triangles for each sub-mesh. Front faces run clockwise.
///
/// An attribute that has not one entry for each vertex is drawn as absent. Writing copies the data
/// into memory that Clear keeps, so refilling a mesh allocates nothing; writing what is already
/// there uploads nothing.
class Mesh : public Asset {
 public:
  static constexpr int kMaxSubMeshes = 4096;
  static constexpr int kMaxBones = 1 << 16;
  /// The most that the device moves a mesh by; a skinned renderer moves one with more itself.
  static constexpr int kMaxPaletteBones = 256;

  static Ref<Mesh> New() { return MakeRef<Mesh>(); }

  int get_vertexCount() const { return static_cast<int>(vertices_.size()); }
  const std::vector<Vector3>& get_vertices() const { return vertices_; }
  void set_vertices(const std::vector<Vector3>& vertices) { SetVertices(vertices); }
  const std::vector<Vector3>& get_normals() const { return normals_; }
  void set_normals(const std::vector<Vector3>& normals);
  const std::vector<Vector2>& get_uv() const { return uv_; }
  void set_uv(const std::vector<Vector2>& uv) { SetUVs(uv); }
  const std::vector<Vector2>& get_uv2() const { return uv2_; }
  void set_uv2(const std::vector<Vector2>& uv);

  /// Colours are stored with 8 bits to a channel.
  std::vector<Color> get_colors() const;
  void set_colors(const std::vector<Color>& colors) { SetColors(colors); }
  const std::vector<Color32>& get_colors32() const { return colors32_; }
  void set_colors32(const std::vector<Color32>& colors) { SetColors(colors); }

  const std::vector<BoneWeight>& get_boneWeights() const { return boneWeights_; }
  void set_boneWeights(const std::vector<BoneWeight>& weights);
  /// For each bone, from the mesh's space to that bone's.
  const std::vector<Matrix4x4>& get_bindposes() const { return bindposes_; }
  void set_bindposes(const std::vector<Matrix4x4>& poses);

  /// The indexes of all sub-meshes. Writing leaves one sub-mesh.
  const std::vector<int>& get_triangles() const { return triangles_; }
  void set_triangles(const std::vector<int>& indexes);

  int get_subMeshCount() const { return static_cast<int>(subMeshEnds_.size()); }
  void set_subMeshCount(int count);
  std::vector<int> GetTriangles(int submesh) const;

  /// Throws unless there are three indexes to a triangle, each naming a vertex.
  void SetTriangles(const std::vector<int>& indexes, int submesh);

  /// The box around the vertices, or the one last set while the mesh has not changed since. A mesh
  /// whose shader moves its vertices (to face the camera, say) is given a box that holds them.
  Bounds get_bounds() const { return Summary().bounds; }
  void set_bounds(Bounds bounds);
  void RecalculateBounds();

  /// Gives each vertex the mean normal of its triangles, weighted by their areas.
  void RecalculateNormals();

  /// Leaves no vertices and one empty sub-mesh.
  void Clear();

  /// Makes this mesh of the sub-meshes that the instances name: as one sub-mesh, or as one for
  /// each instance. Instances that name the same mesh one after another share its vertices and
  /// its bones. Bind poses and bone weights are joined when every mesh has them; each mesh's
  /// bones then follow those of the meshes before it. Normals, texture coordinates and colours
  /// are kept when every mesh has them.
  void CombineMeshes(const std::vector<CombineInstance>& combine, bool mergeSubMeshes,
                     bool useMatrices);
  void CombineMeshes(const std::vector<CombineInstance>& combine) {
    CombineMeshes(combine, true, true);
  }

  SK_HOST_SECTION;

  /// The data is what Serialize gave; with none, the authored triangles are one sub-mesh.
  void Load(base::ByteView data) override;
  base::Bytes Serialize() const;

  void SetVertices(std::span<const Vector3> vertices);
  void SetUVs(std::span<const Vector2> uv);
  void SetColors(std::span<const Color32> colors);
  void SetColors(std::span<const Color> colors);
  void SetTriangles(std::span<const int> indexes, int submesh);

  /// Makes the triangles those of one sub-mesh in which every four vertices are a clockwise quad.
  void SetQuads();

  /// The part of `triangles` that is one sub-mesh.
  std::span<const int> SubMesh(int submesh) const;

  /// False when a triangle names a vertex that has since gone, or a weight a bone that has none.
  bool IsDrawable() const { return Summary().drawable; }
  bool IsSkinned() const { return !bindposes_.empty() && boneWeights_.size() == vertices_.size(); }

  /// For each bone, the box around the vertices that it moves, if any.
  std::span<const std::optional<Bounds>> BoneBounds() const { return Summary().bone_bounds; }

  DeviceSlot& device_slot() const { return slot_; }

 protected:
  void Unload() override { slot_.Release(); }

 private:
  /// What follows from the data, worked out once for each revision.
  struct Derived {
    std::uint64_t revision = 0;
    bool drawable = false;
    Bounds bounds;  // Set, or worked out, since the last change.
    std::vector<std::optional<Bounds>> bone_bounds;
  };

  const Derived& Summary() const;
  void CheckTriangles(std::span<const int> indexes) const;
  bool MeasureBones() const;
  template <class Self, class Visit>
  static void ForEachList(Self& mesh, Visit visit);
  template <class T>
  void Assign(std::vector<T>& attribute, std::span<const T> values);

  SK_AUTHORED std::vector<Vector3> vertices_;
  SK_AUTHORED std::vector<Vector3> normals_;
  SK_AUTHORED std::vector<Vector2> uv_;
  SK_AUTHORED std::vector<Vector2> uv2_;
  SK_AUTHORED std::vector<Color32> colors32_;
  SK_AUTHORED std::vector<int> triangles_;
  std::vector<BoneWeight> boneWeights_;
  std::vector<Matrix4x4> bindposes_;
  std::vector<int> subMeshEnds_ = {0};  // Where each one ends in triangles_.
  mutable Derived derived_;
  mutable DeviceSlot slot_;
};

/// One mesh, or one sub-mesh of it, for Mesh::CombineMeshes.
struct SK_VALUE CombineInstance {
  Ref<Mesh> mesh;
  int subMeshIndex = 0;
  Matrix4x4 transform;  ///< Applied when the combine uses matrices.
};

}  // namespace OrvanEngine
