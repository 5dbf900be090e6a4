/*
 * Turns resource paths into a filled SkinnedMeshRenderer. Both AssembleModelAsset overloads check
 * their input, then look for a stored suite: if one matches, Apply puts it on the new skeleton,
 * and otherwise the parts are loaded, bound and stored with Suite::Create. The suites live in a
 * static list that nothing here empties, and both overloads share it. A suite keeps bone names and
 * not transforms, because each skeleton has its own, so the names are looked up again for each
 * wearer.
 */
#include "avatars/assembly/skinned_model_generator.h"

#include <algorithm>

#include "animation/curves/qv_skinned_mesh_renderer_data.h"
#include "base/log.h"
#include "platform/engine/scene/transform.h"
#include "resources/loader/res_loader.h"

namespace client {

using OrvanEngine::GameObject;
using OrvanEngine::SkinnedMeshRenderer;
using OrvanEngine::Transform;
using Suite = SkinnedModelGenerator::ModelAssetSuite;

namespace {

using Bones = std::vector<Handle<Transform>>;

// Every transform under the root, the root and inactive ones included, in hierarchy order.
Bones Skeleton(GameObject& root) {
  Bones all;
  root.ForEachInTree([&](GameObject& object) { all.push_back(object.get_transform()); });
  return all;
}

// The first match in hierarchy order wins when several transforms share a name. An unknown name
// gives null.
Handle<Transform> FindBone(const Bones& skeleton, const std::string& name) {
  const auto found = std::ranges::find_if(
      skeleton, [&](const Handle<Transform>& bone) { return bone->get_name() == name; });
  return found == skeleton.end() ? nullptr : *found;
}

// A missing bone stays in the list as null, because the mesh refers to bones by index. With no
// "tail" on the skeleton, {hip, tail, head} gives {hip, null, head}; leaving the gap out would
// move head from index 2 to 1 and bend its vertices with the wrong bone.
Bones FindBones(const Bones& skeleton, const std::vector<std::string>& names) {
  Bones bones;
  for (const std::string& name : names) bones.push_back(FindBone(skeleton, name));
  return bones;
}

// Dressing the same target again reuses its renderer, so the new parts replace the old ones.
Handle<SkinnedMeshRenderer> RendererOf(GameObject& target) {
  return target.GetOrAddComponent<SkinnedMeshRenderer>();
}

// `root` supplies the bones and `target` carries the renderer; they may be different objects. The
// mesh is the suite's own and not a copy, so a change made to it shows on all who wear it.
Handle<SkinnedMeshRenderer> Apply(const Suite& suite, GameObject& root, GameObject& target) {
  const Bones skeleton = Skeleton(root);
  const Handle<SkinnedMeshRenderer> renderer = RendererOf(target);
  renderer->set_sharedMesh(suite.mesh);
  renderer->set_bones(FindBones(skeleton, suite.boneNameArray));
  renderer->set_sharedMaterials(suite.materialArray);
  renderer->set_rootBone(FindBone(skeleton, suite.rootBoneName));
  return renderer;
}

Ref<QVSkinnedMeshRendererData> LoadPart(const std::string& path) {
  // An asset of another type comes out of the cast as null too, and so is logged like one that did
  // not load.
  Ref<QVSkinnedMeshRendererData> part = Cast<QVSkinnedMeshRendererData>(ResLoader::Load(path));
  if (!part) base::LogError("[SkinnedModelGenerator] can't load the model part {}", path);
  return part;
}

}  // namespace

// Registers the suite before it has a mesh, so the caller must fill in the rest straight away. It
// does not look for an equal one: callers search the list first.
Ref<Suite> Suite::Create(const std::vector<std::string>& paths) {
  const Ref<Suite> suite = MakeRef<Suite>();
  suite->modelAssetPathFilenameArray = paths;
  modelAssetSuiteList.push_back(suite);
  currentModelAssetSuite = suite;
  return suite;
}

Ref<Suite> Suite::GetFromModelAssetSuiteList(const std::vector<std::string>& paths) {
  const auto found = std::ranges::find_if(
      modelAssetSuiteList, [&](const Ref<Suite>& suite) { return suite->Match(paths); });
  return found == modelAssetSuiteList.end() ? nullptr : *found;
}

bool Suite::Match(const std::vector<std::string>& paths) const {
  const std::vector<std::string>& mine = modelAssetPathFilenameArray;
  // {a, b} matches a stored {b, a}, while {a} fails at once on the length.
  return paths.size() == mine.size() && std::ranges::all_of(paths, [&](const std::string& path) {
           return std::ranges::find(mine, path) != mine.end();
         });
}

Handle<SkinnedMeshRenderer> SkinnedModelGenerator::AssembleModelAsset(
    Handle<GameObject> root, Handle<GameObject> target, const std::vector<std::string>& paths) {
  if (std::ranges::any_of(paths, [](const std::string& path) { return path.empty(); })) {
    base::LogMessage("AssembleModelAsset's parameter contains null or empty");
    return nullptr;
  }
  // This also catches an empty list, which the check above lets through; `parts[0]` further down
  // relies on there being at least one.
  if (paths.empty() || !root || !target) return nullptr;
  // A match in another order keeps the order of the first request, its sub-meshes and root bone
  // included.
  if (const Ref<Suite> stored = Suite::GetFromModelAssetSuiteList(paths)) {
    return Apply(*stored, *root, *target);
  }

  // All parts are loaded before the target is touched, so when the third of three fails, the
  // target keeps what it wore.
  std::vector<Ref<QVSkinnedMeshRendererData>> parts;
  for (const std::string& path : paths) {
    parts.push_back(LoadPart(path));
    if (!parts.back()) return nullptr;
  }

  const Bones skeleton = Skeleton(*root);
  std::vector<Ref<OrvanEngine::Material>> materials;
  std::vector<OrvanEngine::CombineInstance> entries;
  Bones bones;
  std::vector<std::string> bone_names;
  // Materials, sub-mesh entries and bones are gathered in the same part order. A part with 2
  // sub-meshes and 3 bones, then one with 1 and 4, gives entries 0-1 and 2, and bones 0-2 and 3-6.
  for (const Ref<QVSkinnedMeshRendererData>& part : parts) {
    materials.insert(materials.end(), part->materials.begin(), part->materials.end());
    if (part->mesh) {
      for (int i = 0; i < part->mesh->get_subMeshCount(); ++i) {
        entries.push_back({.mesh = part->mesh, .subMeshIndex = i});
      }
    }
    // A bone used by two parts is listed twice on purpose: each part's weights count within its
    // own run of bones.
    for (const std::string& name : part->boneNames) bones.push_back(FindBone(skeleton, name));
    bone_names.insert(bone_names.end(), part->boneNames.begin(), part->boneNames.end());
  }

  const Handle<SkinnedMeshRenderer> renderer = RendererOf(*target);
  const Ref<OrvanEngine::Mesh> mesh = OrvanEngine::Mesh::New();
  // The first `false` keeps each entry as a sub-mesh of its own, which the list of materials
  // depends on.
  mesh->CombineMeshes(entries, false, false);
  renderer->set_sharedMesh(mesh);
  renderer->set_bones(bones);
  renderer->set_sharedMaterials(materials);
  renderer->set_rootBone(FindBone(skeleton, parts[0]->rootName));

  // Stored only once everything has succeeded, so a failed request leaves no suite behind and the
  // next one tries the loading again.
  const Ref<Suite> suite = Suite::Create(paths);
  suite->mesh = mesh;
  suite->boneNameArray = std::move(bone_names);
  suite->materialArray = renderer->get_sharedMaterials();
  suite->rootBoneName = parts[0]->rootName;
  return renderer;
}

Handle<SkinnedMeshRenderer> SkinnedModelGenerator::AssembleModelAsset(Handle<GameObject> root,
                                                                      Handle<GameObject> target,
                                                                      const std::string& path) {
  if (path.empty() || !root || !target) return nullptr;
  // Wrapped in a list so that this overload and the other find each other's suites: a request for
  // {x} is served by one stored here for x.
  const std::vector<std::string> paths{path};
  if (const Ref<Suite> stored = Suite::GetFromModelAssetSuiteList(paths)) {
    return Apply(*stored, *root, *target);
  }
  const Ref<QVSkinnedMeshRendererData> part = LoadPart(path);
  if (!part) return nullptr;

  const Bones skeleton = Skeleton(*root);
  const Handle<SkinnedMeshRenderer> renderer = RendererOf(*target);
  // A single part needs no merging, so the renderer and the suite share the asset's own mesh.
  renderer->set_sharedMesh(part->mesh);
  renderer->set_bones(FindBones(skeleton, part->boneNames));
  renderer->set_sharedMaterials(part->materials);
  renderer->set_rootBone(FindBone(skeleton, part->rootName));

  const Ref<Suite> suite = Suite::Create(paths);
  suite->mesh = part->mesh;
  suite->boneNameArray = part->boneNames;
  suite->materialArray = renderer->get_sharedMaterials();
  suite->rootBoneName = part->rootName;
  return renderer;
}

}  // namespace client
