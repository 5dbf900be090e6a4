/*
 * Checks that units drawn with the same material are merged into combined skinned meshes without
 * changing the picture. Spectators are built from a JSON prefab, with or without the batching
 * component, and share a mesh made in code. A merged unit has its own renderer switched off and
 * adds 4 triangles to the combined mesh, so the tests read those two facts, or the pixels, to tell
 * where a unit is drawn. Merging, hiding and leaving are carried out in the frame step, so each
 * change is followed by RunFrames before anything is checked.
 */
#include "avatars/batching/battle_unit_kelvrin_manager.h"
#include "avatars/batching/battle_unit_need_batch_script.h"
#include "avatars/effects/effect_manager.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/skinned_mesh_renderer.h"
#include "resources/loader/res_loader.h"
#include "support/battle/battle_test.h"
#include "support/render/render_test.h"

namespace client {
namespace {

using namespace OrvanEngine;

// A spectator: the hero's skeleton with a skin, batched or not.
constexpr const char* kSpectator = R"({
  "name": "Spectator",
  "components": [
    {"class": "Animation"},
    {"class": "AnimationCallback", "stateMachineData": "Units/HeroMachine.asset",
     "animation_root_bone": "./Root", "allRenderNodes": ["./Skin"], "renderNodes": ["./Skin"]}
    BATCHED
  ],
  "children": [
    {"name": "Root", "children": [{"name": "Arm", "position": [0, 1, 0]}]},
    {"name": "Skin", "components": [
      {"class": "SkinnedMeshRenderer", "bones": ["/Root", "/Root/Arm"],
       "materials": [{"builtInShader": "Unlit/Color"}]}]}
  ]
})";

// Swaps the 7 letters of the placeholder for `batched`. That text brings its own leading comma, so
// an empty one still leaves a valid component list.
std::string Spectator(std::string_view batched) {
  std::string text = kSpectator;
  text.replace(text.find("BATCHED"), 7, batched);
  return text;
}

// Spectator and Other have the same content under two paths, which gives them separate material
// objects. Plain lacks the batching component and serves as the unbatched picture to compare with.
test::Sources SpectatorSources() {
  return {{"Units/Spectator.prefab.json", Spectator(R"(, {"class": "BattleUnitNeedBatchScript"})")},
          {"Units/Plain.prefab.json", Spectator("")},
          {"Units/Other.prefab.json", Spectator(R"(, {"class": "BattleUnitNeedBatchScript"})")},
          {"Looks/Grey.asset.json", R"({"class": "MaterialParameterAssetGrey"})"}};
}

// A body box on the root bone and a head box on the arm, `extra` more vertices on the head.
Ref<Mesh> MakeBody(int extra = 0) {
  std::vector<Vector3> vertices;
  std::vector<BoneWeight> weights;
  std::vector<int> triangles;
  // The body reaches from y 0 to 1 on bone 0, the head from 1 to 1.6 on bone 1. Each box has 4
  // vertices and 2 triangles, so a unit counts as 8 vertices and 4 triangles throughout the tests.
  for (const auto& [bone, bottom, top, half] :
       {std::tuple(0, 0.f, 1.f, 0.4f), {1, 1.f, 1.6f, 0.25f}}) {
    // Indices are relative to the whole mesh: the head starts at vertex 4, so its triangles are 4,
    // 5, 6 and 4, 6, 7.
    const int first = static_cast<int>(vertices.size());
    for (const Vector3 corner :
         {Vector3(-half, bottom), Vector3(-half, top), Vector3(half, top), Vector3(half, bottom)}) {
      vertices.push_back(corner);
      weights.emplace_back().boneIndex0 = bone;
      weights.back().weight0 = 1;
    }
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  // No triangle uses these vertices, so they raise the vertex count and leave the picture and the
  // triangle count alone.
  for (int i = 0; i < extra; ++i) {
    vertices.push_back({0, 1.3f});
    weights.emplace_back().boneIndex0 = 1;
    weights.back().weight0 = 1;
  }
  const auto mesh = MakeRef<Mesh>();
  mesh->set_vertices(vertices);
  mesh->set_boneWeights(weights);
  // The arm stands 1 above the root, so its bind pose moves vertices down by 1. Without that, the
  // head would be lifted twice and drawn 1 too high.
  mesh->set_bindposes({Matrix4x4::get_identity(), Matrix4x4::TRS({0, -1, 0}, {}, {1, 1, 1})});
  mesh->set_colors32(std::vector<Color32>(vertices.size(), Color32(255, 153, 51, 255)));
  mesh->set_triangles(triangles);
  return mesh;
}

// Sets up a camera over a plain ground colour and an offscreen window, and spawns spectators whose
// models the scripts collect in `crowd`, so that a test can hide them all in one loop.
class BattleUnitBatchingTest : public test::BattleTest {
 protected:
  static constexpr Color kGround = {0.4f, 0.6f, 0.4f, 1};
  static constexpr Color32 kSkin = {255, 153, 51, 255};

  BattleUnitBatchingTest() : BattleTest(SpectatorSources()) {
    vm.Publish<BattleUnitKelvrinManager, BattleUnitNeedBatchScript, EffectManager>();
    AddCamera()->GetComponent<Camera>()->set_backgroundColor(kGround);
    vm.Run("crowd = {}");
  }

  /// Spawns a spectator at (x, y) from the scripts as `hero`, and gives it its mesh.
  Ref<AvatarControl> Spectator(float x, float y, int extra = 0,
                               const std::string& path = "Units/Spectator") {
    // The mesh comes with the template, as an authored one would.
    ResLoader::Load<GameObject>(path)
        ->GetComponentInChildren<SkinnedMeshRenderer>(true)
        ->set_sharedMesh(MakeBody(extra));
    const Ref<AvatarControl> avatar = SpawnHero(path);
    // Placed at once, because a glide would leave the unit short of its place when the next frame
    // is compared.
    vm.Run("hero:SetPositionImmi(" + std::to_string(x) + ", " + std::to_string(y) +
           "); table.insert(crowd, hero:game_object())");
    return avatar;
  }

  // The effect manager is a singleton and would carry the effect level set in one test into the
  // next.
  ~BattleUnitBatchingTest() override { EffectManager::ForgetInstance(); }

  static Handle<SkinnedMeshRenderer> SkinOf(const AvatarControl& avatar) {
    return avatar.game_object->GetComponentInChildren<SkinnedMeshRenderer>(true);
  }

  static Handle<BattleUnitKelvrinManager> Manager() {
    return BattleUnitKelvrinManager::get_Instance();
  }

  /// The number of triangles that the combined meshes draw.
  static int CombinedTriangles() {
    // Needs a live manager, since it goes through the manager's handle. Three indices make a
    // triangle; units hidden in the combined mesh are not counted.
    int count = 0;
    for (const Handle<GameObject>& object : Manager()->CombinedObjects()) {
      count += static_cast<int>(
          object->GetComponent<SkinnedMeshRenderer>()->get_sharedMesh()->get_triangles().size() /
          3);
    }
    return count;
  }

  // Takes every second pixel both ways, 160 * 100 of them, so equality of two frames speaks for a
  // quarter of the picture.
  std::vector<Color32> Frame() const {
    std::vector<Color32> pixels;
    for (int y = 0; y < kHeight; y += 2) {
      for (int x = 0; x < kWidth; x += 2) pixels.push_back(window_.Pixel(x, y));
    }
    return pixels;
  }

  static constexpr int kWidth = 320;
  static constexpr int kHeight = 200;
  test::OffscreenWindow window_{kWidth, kHeight};
};

TEST_F(BattleUnitBatchingTest, ACrowdDrawsTheSamePictureBatchedAndUnbatched) {
  std::vector<Ref<AvatarControl>> crowd;
  for (int i = 0; i < 12; ++i) crowd.push_back(Spectator(-6.f + i, (i % 3) - 1.f));
  RunFrames();
  window_.Keep("crowd-batched");
  EXPECT_EQ(Manager()->BucketCount(""), 1);
  EXPECT_EQ(CombinedTriangles(), 12 * 4);
  for (const auto& unit : crowd) EXPECT_FALSE(SkinOf(*unit)->get_enabled());
  const std::vector<Color32> batched = Frame();
  // Keeps the comparison below from passing on two pictures of bare ground.
  EXPECT_GT(std::ranges::count(batched, kSkin), 100);

  // The batched crowd leaves, hidden in the combined mesh; a crowd drawn by its own renderers
  // takes its places.
  vm.Run("for _, part in ipairs(crowd) do part:SetActive(false) end; crowd = {}");
  // The same places as before: x from -6 to 5, and y going through -1, 0 and 1.
  for (int i = 0; i < 12; ++i) Spectator(-6.f + i, (i % 3) - 1.f, 0, "Units/Plain");
  RunFrames();
  window_.Keep("crowd-unbatched");
  EXPECT_EQ(CombinedTriangles(), 0);
  EXPECT_EQ(Frame(), batched);
}

// Units face left by a negative scale. One combined mesh is culled as a whole, so a turned unit
// among unturned ones is drawn face out only when its triangles are wound the other way.
TEST_F(BattleUnitBatchingTest, TurnedUnitsDrawTheSamePictureBatchedAndUnbatched) {
  const auto turn = [](const AvatarControl& unit, bool left) {
    unit.game_object->transform().set_localScale({left ? -1.f : 1.f, 1, 1});
  };
  std::vector<Ref<AvatarControl>> crowd;
  for (int i = 0; i < 12; ++i) {
    crowd.push_back(Spectator(-6.f + i, (i % 3) - 1.f));
    turn(*crowd.back(), i % 2 == 1);
  }
  RunFrames();
  window_.Keep("turned-batched");
  EXPECT_EQ(CombinedTriangles(), 12 * 4);
  const std::vector<Color32> batched = Frame();
  EXPECT_GT(std::ranges::count(batched, kSkin), 100);

  // Turning round after the merge rewinds them too.
  for (int i = 0; i < 12; ++i) turn(*crowd[i], i % 2 == 0);
  RunFrames();
  const std::vector<Color32> turned_batched = Frame();

  vm.Run("for _, part in ipairs(crowd) do part:SetActive(false) end; crowd = {}");
  std::vector<Ref<AvatarControl>> plain;
  // The plain units take the facing that the batched ones ended with, even ones left, so the two
  // pictures are of the same crowd.
  for (int i = 0; i < 12; ++i) {
    plain.push_back(Spectator(-6.f + i, (i % 3) - 1.f, 0, "Units/Plain"));
    turn(*plain.back(), i % 2 == 0);
  }
  RunFrames();
  window_.Keep("turned-unbatched");
  EXPECT_EQ(CombinedTriangles(), 0);
  EXPECT_EQ(Frame(), turned_batched);
  EXPECT_EQ(Frame(), batched);  // The boxes are symmetric, so turning changes no pixel.
}

TEST_F(BattleUnitBatchingTest, AUnitWithALookLeavesTheCombinedMeshAndComesBack) {
  const Ref<AvatarControl> flashing = Spectator(0, 0);
  Spectator(2, 0);
  RunFrames();
  vm.Run("hero = nil");
  // Sets the global afresh, runs the call and steps a frame, because the combined mesh is rebuilt
  // there and not in the call.
  const auto look = [&](const std::string& call) {
    vm.SetGlobal("flashing", flashing);
    vm.Run(call);
    RunFrames();
  };
  look("flashing:ChangeMaterial('Looks/Grey', true)");
  EXPECT_TRUE(SkinOf(*flashing)->get_enabled());
  EXPECT_EQ(CombinedTriangles(), 4);
  // Taking the look off leaves the unit on its own renderers; asking to take off a look that it
  // does not wear gives it back to the combined mesh.
  look("flashing:ChangeMaterialBack('Looks/Grey')");
  EXPECT_TRUE(SkinOf(*flashing)->get_enabled());
  EXPECT_EQ(CombinedTriangles(), 4);
  look("flashing:ChangeMaterialBack('Looks/Grey')");
  EXPECT_FALSE(SkinOf(*flashing)->get_enabled());
  EXPECT_EQ(CombinedTriangles(), 8);
}

TEST_F(BattleUnitBatchingTest, AHiddenUnitStaysHiddenInTheCombinedMeshAndThroughALook) {
  const Ref<AvatarControl> hidden = Spectator(0, 0);
  Spectator(2, 0);
  RunFrames();
  vm.SetGlobal("hidden", hidden);
  // Two things are checked after each call: whether the unit draws itself, and how much the
  // combined mesh draws. The other unit always gives 4 triangles, so 8 means that this one is
  // merged and visible.
  const auto step = [&](const std::string& call, bool own_renderer, int triangles) {
    SCOPED_TRACE(call);
    vm.Run(call);
    RunFrames();
    EXPECT_EQ(SkinOf(*hidden)->get_enabled(), own_renderer);
    EXPECT_EQ(CombinedTriangles(), triangles);
  };
  step("hidden:set_visiable(false)", false, 4);
  step("hidden:set_visiable(true)", false, 8);
  step("hidden:set_visiable(false)", false, 4);
  // The look takes the unit out of the combined mesh, but being hidden still keeps its own
  // renderer off. Showing it next turns that renderer on, and not the combined mesh.
  step("hidden:ChangeMaterial('Looks/Grey', true)", false, 4);
  step("hidden:set_visiable(true)", true, 4);
  step("hidden:set_visiable(false)", false, 4);
  // The first call takes the look off, the second gives the unit back to the combined mesh. It is
  // still hidden, so its triangles return only with the show that follows.
  step("hidden:ChangeMaterialBack('Looks/Grey'); hidden:ChangeMaterialBack('Looks/Grey')", false,
       4);
  step("hidden:set_visiable(true)", false, 8);
}

TEST_F(BattleUnitBatchingTest, TheLaterOfAHideAndAShowInOneFrameHolds) {
  Spectator(0, 0);
  RunFrames();
  // Both requests reach the same frame step, and the order in which they were made has to decide.
  vm.Run("local model = hero:game_object(); model:SetActive(false); model:SetActive(true)");
  RunFrames();
  EXPECT_EQ(CombinedTriangles(), 4);
  vm.Run("local model = hero:game_object(); model:SetActive(true); model:SetActive(false)");
  RunFrames();
  EXPECT_EQ(CombinedTriangles(), 0);
  vm.Run("hero:game_object():SetActive(true)");
  RunFrames();
  EXPECT_EQ(CombinedTriangles(), 4);
}

// Each mesh has 8 vertices and `extra` more.
TEST_F(BattleUnitBatchingTest, BucketsHoldFewerThan65535Vertices) {
  struct Case {
    int first, second;
    int buckets, combined_triangles;
  };
  // In the first case the big unit has 65535 vertices in all, which is no longer below the limit,
  // so the combined mesh holds just the 4 triangles of its neighbour. In the last case 32767 +
  // 32768 = 65535 is one too many, and a second bucket is opened.
  for (const auto& [first, second, buckets, triangles] : {
           Case{65535 - 8, 0, 1, 4},          // One too big for any bucket draws itself.
           Case{32767 - 8, 32767 - 8, 1, 8},  // 65534 together
           Case{32767 - 8, 32768 - 8, 2, 8},  // 65535 together
       }) {
    SCOPED_TRACE(first);
    const Ref<AvatarControl> big = Spectator(0, 0, first);
    Spectator(2, 0, second);
    RunFrames();
    EXPECT_EQ(Manager()->BucketCount(""), buckets);
    EXPECT_EQ(CombinedTriangles(), triangles);
    EXPECT_EQ(SkinOf(*big)->get_enabled(), first + 8 >= 65535);
    // Takes the buckets away at once, so that the next case counts its own from nothing.
    Object::DestroyImmediate(Manager()->get_gameObject());
    vm.Run("crowd = {}");
  }
}

TEST_F(BattleUnitBatchingTest, DestroyedUnitsLeaveTheirBucketWhichStaysForOthers) {
  const Ref<AvatarControl> leaving = Spectator(0, 0);
  Spectator(2, 0);
  RunFrames();
  // Kept to show later that the same object is filled again, not replaced by a new one.
  const Handle<GameObject> bucket = Manager()->CombinedObjects().at(0);
  Object::Destroy(leaving->game_object);
  const Ref<AvatarControl> brief = Spectator(4, 0);  // Made and gone in one frame.
  Object::Destroy(brief->game_object);
  RunFrames(2);  // Destruction ends the frame; the next frame step takes them out.
  EXPECT_EQ(CombinedTriangles(), 4);
  // The vertices of the unit that left are gone from the mesh as well, not only its triangles.
  EXPECT_EQ(bucket->GetComponent<SkinnedMeshRenderer>()->get_sharedMesh()->get_vertexCount(), 8);

  Spectator(6, 0);
  RunFrames();
  EXPECT_EQ(Manager()->CombinedObjects(), std::vector{bucket});
  EXPECT_EQ(CombinedTriangles(), 8);
}

TEST_F(BattleUnitBatchingTest, UnitsOfAnEndedSceneAskNothingAndTheNextSceneMakesANewManager) {
  const Ref<AvatarControl> old = Spectator(0, 0);
  RunFrames();
  const Handle<BattleUnitKelvrinManager> ended = Manager();
  Object::Destroy(ended->get_gameObject());
  RunFrames();
  vm.SetGlobal("old", old);
  // The unit's manager is gone by now, so both calls must get by without one, and the hide must
  // still switch the renderer off.
  vm.Run("old:ChangeMaterial('Looks/Grey', true); old:set_visiable(false)");
  EXPECT_FALSE(SkinOf(*old)->get_enabled());

  Spectator(2, 0);
  RunFrames();
  EXPECT_TRUE(Manager());
  EXPECT_NE(Manager(), ended);
  // 4 and not 8: the unit of the ended scene does not join the new manager.
  EXPECT_EQ(CombinedTriangles(), 4);
}

TEST_F(BattleUnitBatchingTest, MaterialsOfOneNameShareBucketsDrawnWithTheFirst) {
  // Reads the material from the template, whose shared material the spawned units use too, so the
  // renaming below reaches them.
  const auto material_of = [](const std::string& path) {
    return ResLoader::Load<GameObject>(path)
        ->GetComponentInChildren<SkinnedMeshRenderer>(true)
        ->get_sharedMaterial();
  };
  const Ref<Material> first = material_of("Units/Spectator");
  const Ref<Material> second = material_of("Units/Other");
  // With one material behind both paths, the test would prove nothing about sharing by name.
  ASSERT_NE(first, second);
  first->set_name("Crowd");
  second->set_name("Crowd");
  Spectator(0, 0);
  Spectator(2, 0, 0, "Units/Other");
  RunFrames();
  EXPECT_EQ(Manager()->BucketCount("Crowd"), 1);
  EXPECT_EQ(CombinedTriangles(), 8);
  const auto bucket = Manager()->CombinedObjects().at(0)->GetComponent<SkinnedMeshRenderer>();
  EXPECT_EQ(bucket->get_sharedMaterial(), first);
}

TEST_F(BattleUnitBatchingTest, BelowEffectLevelThreeUnitsDrawThemselvesAndMakeNoManager) {
  // Level 2 has to come first: the manager that level 3 makes stays in the scene, and Find would
  // then see it.
  for (const int level : {2, 3}) {
    SCOPED_TRACE(level);
    vm.Run("EffectManager.get_Instance():set_EffectLevel(" + std::to_string(level) + ")");
    const Ref<AvatarControl> unit = Spectator(0, 0);
    RunFrames();
    const bool merged = level >= BattleUnitNeedBatchScript::Level;
    EXPECT_EQ(static_cast<bool>(unit->game_object->GetComponent<BattleUnitNeedBatchScript>()),
              merged);
    EXPECT_EQ(static_cast<bool>(GameObject::Find("BattleUnitKelvrinManager")), merged);
    EXPECT_EQ(SkinOf(*unit)->get_enabled(), !merged);
    // A look asks the unit for its combined mesh; one that has none keeps its own renderers.
    vm.Run("hero:ChangeMaterial('Looks/Grey', true); hero:ChangeMaterialBack('Looks/Grey')");
    // The second request is the one that gives a unit back to its combined mesh. At level 2 there
    // is none, so the unit must go on drawing itself.
    vm.Run("hero:ChangeMaterialBack('Looks/Grey')");
    RunFrames();
    EXPECT_EQ(SkinOf(*unit)->get_enabled(), !merged);
  }
}

}  // namespace
}  // namespace client
