/*
 * Builds a rigged model of two parts in memory and checks how its parts are put onto a skeleton:
 * merged, reused or refused. The fixture places skeletons and hands them to scripts as globals, so
 * the same generator is called from C++ and from Lua. Finished meshes are kept in static state,
 * and the tests count its entries to tell a reused result from a new one.
 */
#include "avatars/assembly/skinned_model_generator.h"

#include "support/battle/battle_test.h"
#include "support/resources/gltf_builder.h"

namespace client {
namespace {

using namespace OrvanEngine;
using nlohmann::json;
using testing::ElementsAre;

// A knight whose body hangs from its hips and whose helmet from its head, two units above.
std::string Knight() {
  test::Gltf gltf;
  json& d = gltf.document;
  d.update(json::parse(R"({
    "scenes": [{"nodes": [0, 2, 3]}],
    "nodes": [{"name": "Hips", "children": [1]}, {"name": "Head", "translation": [0, 2, 0]},
              {"name": "Body", "mesh": 0, "skin": 0}, {"name": "Helmet", "mesh": 1, "skin": 0}],
    "skins": [{"joints": [0, 1]}],
    "materials": [{"name": "Cloth"}, {"name": "Steel"}],
    "meshes": [{"name": "Body", "primitives": [{"material": 0}]},
               {"name": "Helmet", "primitives": [{"material": 1}]}]})"));
  // The body is a unit square at y 0 bound to joint 0, Hips; the helmet is one at y 2 bound to
  // joint 1, Head. The weight of 255 is a normalized 1, so a vertex follows that joint alone.
  for (int mesh = 0; mesh < 2; ++mesh) {
    const float y = 2.f * mesh;
    const std::uint8_t joint = static_cast<std::uint8_t>(mesh);
    d["meshes"][mesh]["primitives"][0].update(
        {{"attributes",
          {{"POSITION", gltf.Accessor(3, {0, y, 0, 1, y, 0, 1, y + 1, 0, 0, y + 1, 0.f})},
           {"JOINTS_0", gltf.Accessor<std::uint8_t>(
                            4, std::vector<std::uint8_t>{joint, 0, 0, 0, joint, 0, 0, 0, joint, 0,
                                                         0, 0, joint, 0, 0, 0})},
           {"WEIGHTS_0", gltf.Accessor<std::uint8_t>(
                             4, {255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0}, true)}}},
         {"indices", gltf.Accessor<std::uint16_t>(1, {0, 1, 2, 0, 2, 3})}});
  }
  // The matrices are written column by column, so the -2 of the second is a move along y: it takes
  // the helmet from y 2 to 0 in the space of Head.
  d["skins"][0]["inverseBindMatrices"] =
      gltf.Accessor<float>(16, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0,  0, 1,
                                1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -2, 0, 1});
  return gltf.Text();
}

// The skeleton has the names of the model's joints but not their places: Hips stands at x 5, and
// Head, inactive, three above it. The bones can therefore be matched by name but not by position.
test::Sources KnightSources() {
  return {{"Models/Knight.gltf", Knight()},
          {"Units/Skeleton.prefab.json", R"({"name": "Skeleton", "children": [
             {"name": "Hips", "position": [5, 0, 0], "children": [
               {"name": "Head", "position": [0, 3, 0], "active": false}]},
             {"name": "Skin"}]})"}};
}

class SkinnedModelGeneratorTest : public test::BattleTest {
 protected:
  SkinnedModelGeneratorTest() : BattleTest(KnightSources()) {
    vm.Publish<SkinnedMeshRenderer, SkinnedModelGenerator>();
  }
  ~SkinnedModelGeneratorTest() override {
    // Both are static and outlive a test: a mesh left in the list could be reused by the next test
    // and would change its counts.
    SkinnedModelGenerator::ModelAssetSuite::modelAssetSuiteList.clear();
    SkinnedModelGenerator::ModelAssetSuite::currentModelAssetSuite = nullptr;
  }

  // Makes the script globals `root` and `skin` of a new skeleton.
  Handle<GameObject> NewSkeleton() {
    const Handle<GameObject> root = Place("Units/Skeleton");
    // A second call points the same globals at the newer skeleton; handles to the earlier one
    // still work.
    vm.SetGlobal("root", root);
    vm.SetGlobal("skin", root->transform().Find("Skin")->get_gameObject());
    return root;
  }

  static Handle<SkinnedMeshRenderer> Assemble(Handle<GameObject> root,
                                              std::vector<std::string> paths) {
    return SkinnedModelGenerator::AssembleModelAsset(
        root, root->transform().Find("Skin")->get_gameObject(), paths);
  }

  static std::size_t Stored() {
    return SkinnedModelGenerator::ModelAssetSuite::modelAssetSuiteList.size();
  }

  static std::vector<std::string> BoneNames(const SkinnedMeshRenderer& renderer) {
    std::vector<std::string> names;
    // A missing bone gives an empty name, which keeps the names after it at their own indices.
    for (const Handle<Transform>& bone : renderer.get_bones())
      names.push_back(bone ? bone->get_name() : "");
    return names;
  }
};

TEST_F(SkinnedModelGeneratorTest, MergesPartsOntoASkeletonOnceForEachSetOfPaths) {
  const Handle<GameObject> first = NewSkeleton();
  const Handle<SkinnedMeshRenderer> renderer =
      Assemble(first, {"Models/Knight/Parts/Body", "Models/Knight/Parts/Helmet"});

  ASSERT_TRUE(renderer);
  const Ref<Mesh> mesh = renderer->get_sharedMesh();
  EXPECT_EQ(mesh->get_subMeshCount(), 2);
  // Two parts with two joints each give four poses: the bones of the parts follow one another and
  // are not merged, so the names below repeat.
  EXPECT_EQ(mesh->get_bindposes().size(), 4);
  EXPECT_THAT(BoneNames(*renderer), ElementsAre("Hips", "Head", "Hips", "Head"));
  EXPECT_EQ(renderer->get_bones()[1], first->transform().Find("Hips/Head"));  // Inactive ones too.
  EXPECT_EQ(renderer->get_rootBone(), first->transform().Find("Hips"));
  ASSERT_EQ(renderer->get_sharedMaterials().size(), 2);
  EXPECT_EQ(renderer->get_sharedMaterials()[1]->get_name(), "Steel");

  // Another order, or a path twice, on another skeleton: the same result. A script's table of
  // paths crosses as the list.
  const Handle<GameObject> second = NewSkeleton();
  vm.Run(
      "again = SkinnedModelGenerator.AssembleModelAsset(root, skin, "
      "{'Models/Knight/Parts/Helmet', 'Models/Knight/Parts/Body'})");
  const auto again = vm.Eval<Handle<SkinnedMeshRenderer>>("again");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->get_sharedMesh(), mesh);
  // The mesh is shared, but the bones are those of the skeleton given in this call.
  EXPECT_EQ(again->get_rootBone(), second->transform().Find("Hips"));
  Assemble(second, {"Models/Knight/Parts/Helmet", "Models/Knight/Parts/Helmet"});
  EXPECT_EQ(Stored(), 1);
}

TEST_F(SkinnedModelGeneratorTest, OnePartIsUsedAsItIsAndShared) {
  NewSkeleton();
  vm.Run(
      "helmet = SkinnedModelGenerator.AssembleModelAsset1(root, skin, "
      "'Models/Knight/Parts/Helmet')");
  NewSkeleton();
  vm.Run(
      "other = SkinnedModelGenerator.AssembleModelAsset1(root, skin, "
      "'Models/Knight/Parts/Helmet')");
  const Ref<Mesh> mesh = vm.Eval<Handle<SkinnedMeshRenderer>>("helmet")->get_sharedMesh();
  EXPECT_EQ(vm.Eval<Handle<SkinnedMeshRenderer>>("other")->get_sharedMesh(), mesh);
  EXPECT_EQ(mesh->get_subMeshCount(), 1);
  EXPECT_EQ(Stored(), 1);
  EXPECT_EQ(SkinnedModelGenerator::ModelAssetSuite::GetCurrentModelAssetSuite()->mesh, mesh);
}

TEST_F(SkinnedModelGeneratorTest, APartThatDoesNotLoadLeavesNoResult) {
  const Handle<GameObject> root = NewSkeleton();
  // Body loads, but one missing part refuses the whole set: no renderer comes back and, as checked
  // below, nothing is stored.
  EXPECT_FALSE(Assemble(root, {"Models/Knight/Parts/Body", "Models/Knight/Parts/Cape"}));
  EXPECT_THAT(log.TakeErrors(),
              testing::Contains(
                  "[SkinnedModelGenerator] can't load the model part Models/Knight/Parts/Cape"));
  // The path names a prefab that exists but is no model part, so it gives nil and a single error.
  EXPECT_TRUE(vm.Eval<bool>(
      "SkinnedModelGenerator.AssembleModelAsset1(root, skin, 'Units/Skeleton') == nil"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("Units/Skeleton")));
  EXPECT_EQ(Stored(), 0);
  EXPECT_FALSE(SkinnedModelGenerator::ModelAssetSuite::GetCurrentModelAssetSuite());

  // An empty path is reported as a message, not as an error, and refuses the list although Body is
  // valid.
  EXPECT_FALSE(Assemble(root, {"Models/Knight/Parts/Body", ""}));
  EXPECT_THAT(log.TakeMessages(),
              ElementsAre("AssembleModelAsset's parameter contains null or empty"));
  EXPECT_TRUE(vm.Eval<bool>("SkinnedModelGenerator.AssembleModelAsset1(root, skin, '') == nil"));
}

}  // namespace
}  // namespace client
