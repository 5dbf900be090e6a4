/*
 * Imports a model as a template: a tree of objects with their renderers and animation clips.
 * NameNodes first walks the whole tree and gives every node in it a unique path in paths_; only
 * then can DescribeNodes, the bone references and the clips look nodes up there. DescribeNodes
 * walks the same tree and, where it meets a mesh, has the mesh, its materials and, for a skin, a
 * separate model part added to the import. The template is added last, when the references it
 * holds are known.
 */
#include "pack/gltf/model_importer.h"

#include "pack/gltf/clips.h"
#include "pack/gltf/handedness.h"
#include "pack/gltf/materials.h"
#include "pack/gltf/meshes.h"

namespace pack::gltf {
namespace {

using namespace OrvanEngine;
using nlohmann::json;

// Limits the recursion over nodes, so that a very deep file gives an error and does not exhaust
// the stack.
constexpr int kMaxDepth = 256;

struct Placement {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale = Vector3::get_one();
};

// Rotation is taken from the z and y columns alone, so a mirroring matrix has to show up as a
// negative x scale. A diagonal of -2, 3, 4 has a determinant of -24, which gives no rotation and a
// scale of -2, 3, 4.
Placement Decompose(const Matrix4x4& matrix) {
  const auto column = [&](int index) { return matrix.GetColumn(index).xyz(); };
  const float flip = Mathf::Sign(matrix.get_determinant());
  return {column(3),
          Quaternion::LookRotation(column(2).get_normalized(), column(1).get_normalized()),
          {flip * column(0).get_magnitude(), column(1).get_magnitude(), column(2).get_magnitude()}};
}

// A matrix wins over the separate fields. tinygltf leaves the vector of an absent field empty, and
// the size checks then keep the default.
Placement PlacementOf(const tinygltf::Node& node) {
  if (node.matrix.size() == 16) return Decompose(MirroredMatrix(node.matrix.data()));
  Placement placement;
  if (const auto& v = node.translation; v.size() == 3) {
    placement.position = Mirrored(Vector3(v[0], v[1], v[2]));
  }
  if (const auto& v = node.rotation; v.size() == 4) {
    placement.rotation = Mirrored(Quaternion(v[0], v[1], v[2], v[3]));
  }
  // Scale needs no mirroring: negating x before and after scaling along the axes cancels out.
  if (const auto& v = node.scale; v.size() == 3) placement.scale = Vector3(v[0], v[1], v[2]);
  return placement;
}

/// Those of the default scene; in a file without scenes, all nodes that have no parent.
std::vector<int> RootsOf(const tinygltf::Model& model) {
  if (!model.scenes.empty()) {
    // An unset default scene is -1 in tinygltf, and the first scene is then used.
    return Pick(model.scenes, std::max(model.defaultScene, 0), "scene", "scenes").nodes;
  }
  // Starts with all nodes and strikes out those listed as children: of nodes 0 to 3, where node 1
  // has children 0 and 3, nodes 1 and 2 remain, in ascending order.
  std::set<int> roots;
  for (int index = 0; index < std::ssize(model.nodes); ++index) roots.insert(index);
  for (const tinygltf::Node& node : model.nodes) {
    for (const int child : node.children) roots.erase(child);
  }
  return {roots.begin(), roots.end()};
}

// Both keys are present in the result even without a sidecar, so callers can index them. A
// sidecar's value replaces the empty object whole, and an unknown key is an error.
json ReadSettings(const Import& import) {
  json settings = {{"clips", json::object()}, {"materials", json::object()}};
  const json sidecar = import.ReadSidecar();
  for (const auto& [key, value] : sidecar.items()) {
    if (!settings.contains(key)) base::Fail("A model has no setting \"{}\"", key);
    settings[key] = value;
  }
  return settings;
}

class ModelImporter {
 public:
  explicit ModelImporter(Import& import)
      : import_(import),
        file_(import),
        settings_(ReadSettings(import)),
        materials_(import, file_, settings_["materials"]) {}

  void Run();

 private:
  /// `field` is the one that lists the siblings, as "nodes[2].children".
  void NameNodes(const std::vector<int>& siblings, std::string_view field,
                 const std::string& prefix, int depth);
  json DescribeNodes(const std::vector<int>& indexes);
  json DescribeRenderer(const tinygltf::Node& node);
  json AddMesh(const tinygltf::Node& node, const tinygltf::Skin* skin);
  json AddClips();
  void AddModelPart(const tinygltf::Node& node, const tinygltf::Skin& skin, const json& shared);
  std::string BoneReference(int node) const;
  std::string NodeName(int node) const;

  Import& import_;
  File file_;
  json settings_;
  // Must stay below file_ and settings_: members are constructed in the order of declaration, and
  // this one's constructor uses both.
  Materials materials_;
  std::map<int, std::string> paths_;  // Of the nodes, from the template's root.
  UniqueNames mesh_names_;
  UniqueNames part_names_;
  std::map<std::pair<int, int>, json> meshes_;  // By mesh and skin: "mesh" and "materials".
};

void ModelImporter::Run() {
  const std::vector<int> roots = RootsOf(file_.model());
  NameNodes(roots,
            file_.model().scenes.empty() ? "the nodes without a parent" : "the scene's nodes", "",
            0);
  json document = {{"children", DescribeNodes(roots)}};
  // The first clip in the file's order also becomes the component's own clip. Without animations
  // the template gets no component.
  if (const json clips = AddClips(); !clips.empty()) {
    document["components"].push_back(
        {{"class", "Animation"}, {"clip", clips[0]}, {"clips", clips}});
  }
  import_.AddAsset(AssetRecord::kTemplateClass, document);
}

void ModelImporter::NameNodes(const std::vector<int>& siblings, std::string_view field,
                              const std::string& prefix, int depth) {
  if (depth > kMaxDepth) base::Fail("The nodes are nested too deeply");
  // Names need to be unique only among siblings, since the prefix tells apart nodes with different
  // parents.
  UniqueNames names;
  for (const int index : siblings) {
    const tinygltf::Node& node = Pick(file_.model().nodes, index, field, "nodes");
    const std::string path = prefix + names.Take(node.name, fmt::format("Node{}", index));
    // A node reached twice has two parents or lies on a cycle. Failing here also guarantees that
    // DescribeNodes, which makes no such check, comes to an end.
    if (!paths_.emplace(index, path).second) base::Fail("Node {} has more than one parent", index);
    NameNodes(node.children, fmt::format("nodes[{}].children", index), path + "/", depth + 1);
  }
}

json ModelImporter::DescribeNodes(const std::vector<int>& indexes) {
  json objects = json::array();
  for (const int index : indexes) {
    const tinygltf::Node& node = file_.model().nodes[index];
    const std::string& path = paths_[index];
    const auto [position, rotation, scale] = PlacementOf(node);
    // The name is the last step of the path and not the node's own name, which may have been
    // changed to be unique. For a root, rfind finds nothing and adding 1 wraps to 0, so the whole
    // path is taken.
    objects.push_back({{"name", path.substr(path.rfind('/') + 1)},
                       {"position", {position.x, position.y, position.z}},
                       {"rotation", {rotation.x, rotation.y, rotation.z, rotation.w}},
                       {"scale", {scale.x, scale.y, scale.z}},
                       {"components", node.mesh >= 0 ? DescribeRenderer(node) : json::array()},
                       {"children", DescribeNodes(node.children)}});
  }
  return objects;
}

json ModelImporter::DescribeRenderer(const tinygltf::Node& node) {
  const auto where = fmt::format("nodes[{}]", &node - file_.model().nodes.data());
  const tinygltf::Skin* const skin =
      node.skin >= 0 ? &Pick(file_.model().skins, node.skin, where + ".skin", "skins") : nullptr;
  // The skin is part of the key because its bind poses and weights go into the mesh: one mesh
  // under two skins is converted twice, while nodes that share both share the result.
  json& shared = meshes_[{node.mesh, node.skin}];
  if (shared.is_null()) shared = AddMesh(node, skin);
  if (!skin) {
    return json::array({{{"class", "MeshFilter"}, {"mesh", shared["mesh"]}},
                        {{"class", "MeshRenderer"}, {"materials", shared["materials"]}}});
  }

  AddModelPart(node, *skin, shared);
  // A copy, so that this node's bones and class do not end up in the shared entry.
  json renderer = shared;
  renderer["class"] = "SkinnedMeshRenderer";
  renderer["rootBone"] = BoneReference(
      skin->skeleton >= 0
          ? skin->skeleton
          : Pick(skin->joints, 0,
                 fmt::format("skins[{}].joints[0]", skin - file_.model().skins.data()), "joints"));
  // The order must be that of the skin's joints, as the mesh's bone numbers and bind poses follow
  // it.
  for (const int joint : skin->joints) renderer["bones"].push_back(BoneReference(joint));
  return json::array({renderer});
}

json ModelImporter::AddMesh(const tinygltf::Node& node, const tinygltf::Skin* skin) {
  const tinygltf::Mesh& source =
      Pick(file_.model().meshes, node.mesh,
           fmt::format("nodes[{}].mesh", &node - file_.model().nodes.data()), "meshes");
  const ConvertedMesh converted = ConvertMesh(file_, source, skin);
  json materials = json::array();
  for (const int material : converted.materials)
    materials.push_back(materials_.Reference(material));
  const std::string mesh = import_.AddPart("mesh/" + mesh_names_.Take(source.name, "Mesh"), "Mesh",
                                           json::object(), converted.mesh->Serialize());
  return {{"mesh", mesh}, {"materials", materials}};
}

json ModelImporter::AddClips() {
  json references = json::array();
  // Settings are looked up by the unique name that a clip was given. Used ones are erased, so
  // whatever remains after the loop names no clip and is an error.
  json& unused_fields = settings_["clips"];
  UniqueNames names;
  for (const tinygltf::Animation& animation : file_.model().animations) {
    const std::string name = names.Take(animation.name, "Clip");
    references.push_back(
        import_.AddBelow(name, ".anim", "AnimationClip", unused_fields.value(name, json::object()),
                         AnimationClip::Encode(ConvertTracks(file_, animation, paths_))));
    unused_fields.erase(name);
  }
  if (!unused_fields.empty()) base::Fail("There is no clip \"{}\"", unused_fields.begin().key());
  return references;
}

// A skinned node is also a part that dresses any skeleton with bones of the same names.
void ModelImporter::AddModelPart(const tinygltf::Node& node, const tinygltf::Skin& skin,
                                 const json& shared) {
  json part = {{"mesh", shared["mesh"]},
               {"materials", shared["materials"]},
               {"boneNames", json::array()},
               {"subMeshIndices", json::array()}};
  // Plain names and not paths, in the order of the joints, so that the bones can be found in
  // another skeleton.
  for (const int joint : skin.joints) part["boneNames"].push_back(NodeName(joint));
  part["rootName"] = NodeName(skin.skeleton >= 0 ? skin.skeleton : base::At(skin.joints, 0));
  // Sub-meshes and materials correspond one to one, so three materials give 0, 1, 2.
  for (std::size_t i = 0; i < shared["materials"].size(); ++i) part["subMeshIndices"].push_back(i);
  import_.AddBelow("Parts/" + part_names_.Take(node.name, "Part"), ".part",
                   "QVSkinnedMeshRendererData", part, {});
}

std::string ModelImporter::NodeName(int node) const {
  const std::string& path = BoneReference(node);
  // The reference starts with a slash, so one is always found: "/Hips/Spine" gives "Spine".
  return path.substr(path.rfind('/') + 1);
}

// A joint may exist in the file and still lie outside the imported scene; it then has no path, and
// the import fails.
std::string ModelImporter::BoneReference(int node) const {
  if (!paths_.contains(node)) base::Fail("A skin's node {} is not in the scene", node);
  return "/" + paths_.at(node);
}

}  // namespace
}  // namespace pack::gltf

void pack::ImportModel(Import& import) { gltf::ModelImporter(import).Run(); }
