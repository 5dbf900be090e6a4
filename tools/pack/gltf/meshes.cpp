/*
 * Converts a mesh of the file, with its primitives of triangles, into a single engine mesh.
 * ConvertMesh passes the primitives one by one to MeshBuilder::Add, which appends their vertices
 * to shared lists and their triangles to a new sub-mesh; Finish then builds the mesh from those
 * lists. The fields that describe the current primitive are set at the start of Add, and the
 * helpers it calls depend on them. Attributes are taken out of unread_ as they are read, so what
 * is left at the end is reported as unsupported.
 */
#include "pack/gltf/meshes.h"

#include <numeric>

#include "pack/gltf/handedness.h"

namespace pack::gltf {
namespace {

using namespace OrvanEngine;

/// Gathers primitives into one list of vertices. Where only some have an attribute, the vertices of
/// the others get its default.
class MeshBuilder {
 public:
  MeshBuilder(File& file, const tinygltf::Skin* skin) : file_(file), skin_(skin) {}

  /// `where` names the primitive in the file, as "meshes[0].primitives[1]".
  void Add(const tinygltf::Primitive& primitive, std::string where);
  Ref<Mesh> Finish();

 private:
  /// Appends `convert(numbers)` for each of the primitive's vertices, if it has the attribute.
  template <class T, class Convert>
  void Append(std::vector<T>& list, const std::string& name, int width, T blank, Convert convert);
  void AddColors();
  void AddWeights();
  void AddTriangles();
  void FillMissingNormals(Mesh& mesh);
  std::vector<Matrix4x4> BindPoses() const;

  File& file_;
  const tinygltf::Skin* skin_;

  // Of the primitive that is being added.
  const tinygltf::Primitive* primitive_ = nullptr;
  std::string where_;
  std::map<std::string, int> unread_;
  std::size_t first_vertex_ = 0;
  std::size_t vertex_count_ = 0;

  std::vector<Vector3> positions_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  std::vector<Vector2> uv2_;
  std::vector<Color> colors_;
  std::vector<BoneWeight> weights_;
  std::vector<std::vector<int>> submeshes_;
};

// Keeps a list either empty or as long as the vertices so far. If a first primitive of 3 vertices
// has no colours and a second of 4 has them, the list grows to 3 blanks and then to 7 entries; a
// later primitive without colours adds blanks again. An attribute that no primitive has leaves its
// list empty.
template <class T, class Convert>
void MeshBuilder::Append(std::vector<T>& list, const std::string& name, int width, T blank,
                         Convert convert) {
  if (const auto attribute = unread_.extract(name)) {
    const std::vector<float> numbers =
        file_.ReadFloats(attribute.mapped(), width, where_ + ".attributes." + name);
    if (numbers.size() != vertex_count_ * width) base::Fail("{} does not cover the vertices", name);
    list.resize(first_vertex_, blank);
    for (std::size_t i = 0; i < numbers.size(); i += width) list.push_back(convert(&numbers[i]));
  } else if (!list.empty()) {
    list.resize(first_vertex_ + vertex_count_, blank);
  }
}

void MeshBuilder::Add(const tinygltf::Primitive& primitive, std::string where) {
  primitive_ = &primitive;
  where_ = std::move(where);
  unread_ = primitive.attributes;
  // This must be read before the positions are appended, since it is where this primitive's
  // vertices start.
  first_vertex_ = positions_.size();
  vertex_count_ = file_.AccessorOf(unread_.at("POSITION"), where_ + ".attributes.POSITION").count;

  const auto vector = [](const float* v) { return Mirrored(Vector3(v[0], v[1], v[2])); };
  // glTF counts v from the top of the picture and the engine from the bottom, so 0.25 becomes
  // 0.75.
  const auto from_bottom = [](const float* v) { return Vector2(v[0], 1 - v[1]); };
  Append(positions_, "POSITION", 3, {}, vector);
  Append(normals_, "NORMAL", 3, {}, vector);
  Append(uv_, "TEXCOORD_0", 2, {}, from_bottom);
  Append(uv2_, "TEXCOORD_1", 2, {}, from_bottom);
  AddColors();
  if (skin_) AddWeights();
  AddTriangles();

  for (const auto& [name, accessor] : unread_) file_.Unsupported("the vertex attribute " + name);
  if (!primitive.targets.empty()) file_.Unsupported("morph targets");
}

void MeshBuilder::AddColors() {
  // The width has to be asked for before Append, which takes the attribute out of unread_.
  const bool has_alpha = unread_.contains("COLOR_0") &&
                         file_.WidthOf(unread_["COLOR_0"], where_ + ".attributes.COLOR_0") == 4;
  Append(colors_, "COLOR_0", has_alpha ? 4 : 3, Color(1, 1, 1, 1), [&](const float* v) {
    return Color(ToDisplay(v[0]), ToDisplay(v[1]), ToDisplay(v[2]), has_alpha ? v[3] : 1);
  });
}

void MeshBuilder::AddWeights() {
  const auto joints_attribute = unread_.extract("JOINTS_0");
  if (!joints_attribute || !unread_.contains("WEIGHTS_0")) base::Fail("A skin has no weights");
  const std::vector<int> joints =
      file_.ReadIndexes(joints_attribute.mapped(), 4, where_ + ".attributes.JOINTS_0");

  // Append calls the function once for each vertex, in order, so this counter walks through the
  // joints four at a time beside the weights.
  std::size_t next_joint = 0;
  Append(weights_, "WEIGHTS_0", 4, {}, [&](const float* weights) {
    int bones[4];
    for (int i = 0; i < 4; ++i) {
      // The joint is read even where its weight is zero, or the counter would fall out of step.
      // Such a joint has no effect, so its number is not checked and becomes 0.
      const int joint = base::At(joints, next_joint++);
      bones[i] = weights[i] > 0 ? base::CheckIndex(joint, skin_->joints.size()) : 0;
    }
    // The weights are scaled to add up to 1: 0.5, 0.25, 0, 0 become about 0.667, 0.333, 0, 0. A
    // vertex without weight gets a full first weight, which also avoids dividing by zero.
    const float sum = std::accumulate(weights, weights + 4, 0.f);
    if (sum <= 0) return BoneWeight{.weight0 = 1};
    return BoneWeight{bones[0],         bones[1],         bones[2],         bones[3],
                      weights[0] / sum, weights[1] / sum, weights[2] / sum, weights[3] / sum};
  });
}

void MeshBuilder::AddTriangles() {
  std::vector<int> indexes(vertex_count_);
  std::iota(indexes.begin(), indexes.end(), 0);
  if (primitive_->indices >= 0) {
    indexes = file_.ReadIndexes(primitive_->indices, 1, where_ + ".indices");
  }

  std::vector<int>& triangles = submeshes_.emplace_back();
  // The file's front faces run anticlockwise.
  const auto add = [&](std::size_t a, std::size_t b, std::size_t c) {
    // Swapping the last two corners makes the triangle clockwise. Indexes count from the
    // primitive's own first vertex, so they are checked against its count before the offset is
    // added: with 4 vertices before it, index 2 becomes 6.
    for (const std::size_t corner : {a, c, b}) {
      triangles.push_back(first_vertex_ + base::CheckIndex(indexes[corner], vertex_count_));
    }
  };
  // Writing the bound as i + 2 keeps it from wrapping round for fewer than three indexes. In a
  // list, left-over indexes are dropped: 7 give two triangles.
  for (std::size_t i = 0; i + 2 < indexes.size(); ++i) {
    if (primitive_->mode == TINYGLTF_MODE_TRIANGLE_STRIP) {
      // Every second triangle of a strip runs the other way, so its last two corners change
      // places: i = 0 gives 0, 1, 2 and i = 1 gives 1, 3, 2.
      add(i, i + 1 + i % 2, i + 2 - i % 2);
    } else if (primitive_->mode == TINYGLTF_MODE_TRIANGLE_FAN) {
      add(0, i + 1, i + 2);
    } else if (i % 3 == 0) {
      add(i, i + 1, i + 2);
    }
  }
}

Ref<Mesh> MeshBuilder::Finish() {
  const Ref<Mesh> mesh = MakeRef<Mesh>();
  mesh->set_vertices(positions_);
  mesh->set_uv(uv_);
  mesh->set_uv2(uv2_);
  mesh->set_colors(colors_);
  mesh->set_subMeshCount(static_cast<int>(submeshes_.size()));
  for (int i = 0; i < std::ssize(submeshes_); ++i) mesh->SetTriangles(submeshes_[i], i);
  FillMissingNormals(*mesh);
  if (skin_) {
    mesh->set_bindposes(BindPoses());
    mesh->set_boneWeights(weights_);
  }
  return mesh;
}

// Runs after the vertices and triangles are set, as the normals are calculated from them. A
// default normal counts as missing, whether Append filled it in or the file holds it; the others
// stay as the file has them.
void MeshBuilder::FillMissingNormals(Mesh& mesh) {
  mesh.RecalculateNormals();
  normals_.resize(positions_.size());
  for (std::size_t i = 0; i < normals_.size(); ++i) {
    if (normals_[i] == Vector3()) normals_[i] = mesh.get_normals()[i];
  }
  mesh.set_normals(normals_);
}

std::vector<Matrix4x4> MeshBuilder::BindPoses() const {
  constexpr int kWidth = 16;
  std::vector<Matrix4x4> poses(skin_->joints.size());
  if (poses.size() > Mesh::kMaxBones) {
    base::Fail("A skin of more than {} joints is not supported", Mesh::kMaxBones);
  }
  if (skin_->inverseBindMatrices < 0) return poses;

  const std::vector<float> numbers = file_.ReadFloats(
      skin_->inverseBindMatrices, kWidth,
      fmt::format("skins[{}].inverseBindMatrices", skin_ - file_.model().skins.data()));
  for (std::size_t i = 0; i < poses.size(); ++i) {
    // The poses follow the order of the skin's joints, which the vertices' bone numbers refer to.
    // Joint 2 starts at number 32.
    poses[i] = MirroredMatrix(&base::At(numbers, i * kWidth));
  }
  return poses;
}

}  // namespace

ConvertedMesh ConvertMesh(File& file, const tinygltf::Mesh& source, const tinygltf::Skin* skin) {
  MeshBuilder builder(file, skin);
  std::vector<int> materials;
  // The index comes from the address, so the source must be an element of the model's own list and
  // not a copy.
  const auto mesh = &source - file.model().meshes.data();
  for (const tinygltf::Primitive& primitive : source.primitives) {
    if (primitive.mode < TINYGLTF_MODE_TRIANGLES) {
      file.Unsupported("points and lines");
    } else if (primitive.attributes.contains("POSITION")) {
      builder.Add(primitive, fmt::format("meshes[{}].primitives[{}]", mesh,
                                         &primitive - source.primitives.data()));
      // Added only together with a sub-mesh, so that the two lists match even when primitives are
      // skipped.
      materials.push_back(primitive.material);
    }
  }
  return {builder.Finish(), materials};
}

// This is the sRGB curve. Its two pieces meet at about 0.04045, and negative input takes the
// straight one, so pow never gets a negative base. Results are not clamped.
float ToDisplay(double linear) {
  return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

}  // namespace pack::gltf
