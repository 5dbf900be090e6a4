/*
 * Holds vertex attributes and one list of triangle indexes, which subMeshEnds_ cuts into
 * consecutive sub-meshes. The ends must not decrease, and the last must equal the length of the
 * list. Writers mark slot_ as changed, and Summary compares its revision with the one it last saw
 * to decide whether bounds, bone boxes and drawability must be worked out again. Triangles are
 * checked against the vertices when set, so vertices come first; Summary checks again, because the
 * vertices may have shrunk since.
 */
#include "platform/engine/render/mesh.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "base/error.h"
#include "base/log.h"

namespace OrvanEngine {
namespace {

// Two triangles that share the diagonal from 0 to 2 and run the same way round as the quad.
constexpr int kQuadCorners[] = {0, 1, 2, 2, 3, 0};

// Compares bits, not numbers: an unchanged NaN counts as equal, while 0 and -0 differ. The test
// for empty keeps null pointers away from memcmp.
template <class T>
bool HaveSameBytes(std::span<const T> a, std::span<const T> b) {
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

bool AreTriangles(std::span<const int> indexes, std::size_t vertex_count) {
  // The cast turns a negative index into a huge one, -1 into 4294967295, so one comparison checks
  // both ends of the range.
  const auto names_vertex = [&](int index) { return static_cast<unsigned>(index) < vertex_count; };
  return indexes.size() % 3 == 0 && std::ranges::all_of(indexes, names_vertex);
}

Bounds BoundsOf(std::span<const Vector3> points) {
  if (points.empty()) return {};
  Vector3 min = points.front();
  Vector3 max = min;
  for (const Vector3 point : points) {
    min = Vector3::Min(min, point);
    max = Vector3::Max(max, point);
  }
  // Bounds takes a centre and a full size: from 1 to 5 along an axis gives 3 and 4.
  return {(min + max) / 2, max - min};
}

std::array<std::pair<int, float>, 4> Influences(const BoneWeight& w) {
  return {{{w.boneIndex0, w.weight0},
           {w.boneIndex1, w.weight1},
           {w.boneIndex2, w.weight2},
           {w.boneIndex3, w.weight3}}};
}

}  // namespace

template <class T>
void Mesh::Assign(std::vector<T>& attribute, std::span<const T> values) {
  // Besides saving an upload, this handles a mesh's own list being passed back: it compares equal
  // and returns before assign, which must not read from the vector it is filling.
  if (HaveSameBytes<T>(attribute, values)) return;
  attribute.assign(values.begin(), values.end());
  slot_.MarkChanged();
}

void Mesh::SetVertices(std::span<const Vector3> vertices) { Assign(vertices_, vertices); }
void Mesh::SetUVs(std::span<const Vector2> uv) { Assign(uv_, uv); }
void Mesh::SetColors(std::span<const Color32> colors) { Assign(colors32_, colors); }
void Mesh::set_normals(const std::vector<Vector3>& normals) { Assign(normals_, {normals}); }
void Mesh::set_uv2(const std::vector<Vector2>& uv) { Assign(uv2_, {uv}); }

void Mesh::SetColors(std::span<const Color> colors) {
  const auto convert = [](Color color) { return Color32(color); };
  // Compares after conversion to 8 bits, so a change too small to alter a stored channel uploads
  // nothing.
  if (std::ranges::equal(colors32_, colors, {}, {}, convert)) return;
  colors32_.assign(colors.begin(), colors.end());
  slot_.MarkChanged();
}

std::vector<Color> Mesh::get_colors() const { return {colors32_.begin(), colors32_.end()}; }

void Mesh::set_boneWeights(const std::vector<BoneWeight>& weights) {
  Assign(boneWeights_, {weights});
}

void Mesh::set_bindposes(const std::vector<Matrix4x4>& poses) {
  if (poses.size() > kMaxBones) base::Fail("A mesh has at most {} bones", kMaxBones);
  Assign(bindposes_, {poses});
}

void Mesh::set_triangles(const std::vector<int>& indexes) {
  // Comes before any write, so a bad list leaves the mesh as it was.
  CheckTriangles(indexes);
  Assign(triangles_, {indexes});
  subMeshEnds_.assign(1, static_cast<int>(triangles_.size()));
}

void Mesh::set_subMeshCount(int count) {
  if (count < 0 || count > kMaxSubMeshes) base::Fail("A mesh cannot have {} sub-meshes", count);
  if (count == get_subMeshCount()) return;
  // New sub-meshes start empty at the end of the list, and removed ones take their triangles
  // along. Ends of {6, 9} become {6, 9, 9} for a count of 3, or {6} with 6 indexes left for a
  // count of 1.
  subMeshEnds_.resize(count, static_cast<int>(triangles_.size()));
  triangles_.resize(count > 0 ? subMeshEnds_.back() : 0);
  slot_.MarkChanged();
}

std::span<const int> Mesh::SubMesh(int submesh) const {
  const int end = base::At(subMeshEnds_, submesh);
  const int begin = submesh > 0 ? subMeshEnds_[submesh - 1] : 0;
  return std::span(triangles_).subspan(begin, end - begin);
}

std::vector<int> Mesh::GetTriangles(int submesh) const {
  const std::span<const int> indexes = SubMesh(submesh);
  return {indexes.begin(), indexes.end()};
}

void Mesh::CheckTriangles(std::span<const int> indexes) const {
  if (!AreTriangles(indexes, vertices_.size())) {
    base::Fail("These are not triangles of the mesh's {} vertices", vertices_.size());
  }
}

void Mesh::SetTriangles(const std::vector<int>& indexes, int submesh) {
  // A script may hand us our own list.
  if (&indexes == &triangles_) return SetTriangles(std::vector(indexes), submesh);
  SetTriangles(std::span(indexes), submesh);
}

// The indexes must not point into triangles_, which is edited in place here; the overload for
// vectors copies the mesh's own list for that reason.
void Mesh::SetTriangles(std::span<const int> indexes, int submesh) {
  const std::span<const int> old = SubMesh(submesh);
  CheckTriangles(indexes);
  if (HaveSameBytes(old, indexes)) return;

  const auto end = triangles_.begin() + subMeshEnds_[submesh];
  triangles_.insert(triangles_.erase(end - old.size(), end), indexes.begin(), indexes.end());
  const auto growth = static_cast<int>(std::ssize(indexes) - std::ssize(old));
  // Shifts this end and those after it. With ends {6, 9, 12}, giving sub-mesh 1 six indexes
  // instead of three makes them {6, 12, 15}.
  for (int& later_end : std::span(subMeshEnds_).subspan(submesh)) later_end += growth;
  slot_.MarkChanged();
}

void Mesh::SetQuads() {
  constexpr std::size_t kPerQuad = std::size(kQuadCorners);
  // Vertices beyond the last whole quad are left out: 10 vertices make 2 quads and 12 indexes.
  // Index 7 is then corner 1 of the second quad, 4 + 1 = 5.
  const std::size_t count = vertices_.size() / 4 * kPerQuad;
  bool changed = triangles_.size() != count;
  triangles_.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const int index = static_cast<int>(i / kPerQuad * 4) + kQuadCorners[i % kPerQuad];
    // Writes and compares in one pass, so refilling with the same number of quads marks no change.
    changed |= std::exchange(triangles_[i], index) != index;
  }
  subMeshEnds_.assign(1, static_cast<int>(count));
  if (changed) slot_.MarkChanged();
}

void Mesh::RecalculateNormals() {
  // Vertices may have been removed since the triangles were set, and the loop below indexes by
  // them unchecked.
  CheckTriangles(triangles_);
  normals_.assign(vertices_.size(), {});
  for (std::size_t i = 0; i < triangles_.size(); i += 3) {
    const std::span<const int> corners = std::span(triangles_).subspan(i, 3);
    const Vector3 first = vertices_[corners[0]];
    // The length of the cross product is twice the triangle's area. Adding it without normalizing
    // is what weights the mean by area.
    const Vector3 normal =
        Vector3::Cross(vertices_[corners[1]] - first, vertices_[corners[2]] - first);
    for (const int corner : corners) normals_[corner] += normal;
  }
  // A vertex that no triangle uses, or whose normals cancel out, keeps a zero normal and avoids a
  // division by zero.
  for (Vector3& normal : normals_) {
    // Not Normalize, to which the sum for a small triangle has no direction.
    if (const float length = normal.get_magnitude(); length > 0) normal = normal / length;
  }
  slot_.MarkChanged();
}

template <class Self, class Visit>
void Mesh::ForEachList(Self& mesh, Visit visit) {
  const auto visit_all = [&](auto&... lists) { (visit(lists), ...); };
  // This order is the stored format: Serialize writes the lists and Load reads them in it.
  // Changing it makes existing data land in the wrong lists.
  visit_all(mesh.vertices_, mesh.normals_, mesh.uv_, mesh.uv2_, mesh.colors32_, mesh.boneWeights_,
            mesh.bindposes_, mesh.triangles_, mesh.subMeshEnds_);
}

void Mesh::Clear() {
  ForEachList(*this, [](auto& list) { list.clear(); });
  subMeshEnds_.push_back(0);
  slot_.MarkChanged();
}

base::Bytes Mesh::Serialize() const {
  base::Bytes data;
  ForEachList(*this, [&](const auto& list) {
    // Writes the elements as they lie in memory, each list behind its size, so the layout of the
    // element types is part of the format too.
    base::ByteWriter(data).WriteSized(
        {reinterpret_cast<const std::uint8_t*>(list.data()), std::span(list).size_bytes()});
  });
  return data;
}

void Mesh::Load(base::ByteView data) {
  // Stands when there is no data; otherwise the stored ends replace it.
  subMeshEnds_.assign(1, static_cast<int>(triangles_.size()));
  if (!data.empty()) {
    base::ByteReader reader(data);
    ForEachList(*this, [&]<class T>(std::vector<T>& list) {
      base::ByteReader values(reader.TakeSized());
      list.resize(values.remaining() / sizeof(T));
      for (T& value : list) value = values.Read<T>();
    });
  }
  // Comes before the checks, so that even a load that throws outdates what was derived from the
  // former lists.
  slot_.MarkChanged();

  // Ends of {6, 3} fail for going back, and {6, 7} for cutting a triangle. The last end must then
  // match the whole list, or SubMesh could reach outside it.
  int begin = 0;
  for (const int end : subMeshEnds_) {
    if (end < begin || end % 3 != 0) base::Fail("The sub-meshes are not whole triangles");
    begin = end;
  }
  if (begin != std::ssize(triangles_) || bindposes_.size() > kMaxBones || !MeasureBones()) {
    base::Fail("The mesh is corrupt");
  }
  CheckTriangles(triangles_);
}

void Mesh::set_bounds(Bounds bounds) {
  // Brings the stored revision up to date first. Without this, the next Summary would find a
  // change pending and overwrite the box just set.
  Summary();
  derived_.bounds = bounds;
}

void Mesh::RecalculateBounds() {
  Summary();
  derived_.bounds = BoundsOf(vertices_);
}

const Mesh::Derived& Mesh::Summary() const {
  // Stores the current revision and compares the former one in one step, so the work and the error
  // message below happen once for each change.
  if (std::exchange(derived_.revision, slot_.revision()) == slot_.revision()) return derived_;
  derived_.bounds = BoundsOf(vertices_);
  // MeasureBones stands first so that the bone boxes are refilled even when the triangles turn out
  // bad.
  derived_.drawable = MeasureBones() && AreTriangles(triangles_, vertices_.size());
  if (!derived_.drawable) {
    base::LogError("The mesh \"{}\" names vertices or bones that it does not have", get_name());
  }
  return derived_;
}

bool Mesh::MeasureBones() const {
  // A bone that moves no vertex keeps nullopt. When false is returned, the boxes cover just the
  // vertices before the bad index.
  derived_.bone_bounds.assign(bindposes_.size(), std::nullopt);
  if (!IsSkinned()) return true;
  for (std::size_t i = 0; i < vertices_.size(); ++i) {
    for (const auto& [bone, weight] : Influences(boneWeights_[i])) {
      // Tested before the weight, so an index out of range fails the mesh even at weight 0.
      if (static_cast<unsigned>(bone) >= bindposes_.size()) return false;
      // Unused influences default to bone 0 with weight 0, and must not stretch that bone's box.
      if (weight == 0) continue;
      std::optional<Bounds>& box = derived_.bone_bounds[bone];
      // Starts at the vertex itself, since a default box could draw in a place that the bone does
      // not touch.
      if (!box) box.emplace(vertices_[i], Vector3());
      box->Encapsulate(vertices_[i]);
    }
  }
  return true;
}

}  // namespace OrvanEngine
