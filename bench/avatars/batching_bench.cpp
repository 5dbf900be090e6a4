/*
 * Checks that units drawn through batching need few draw calls, and that their frame cost per unit
 * holds from 25 units to 400. The spectators come from a prefab text without a mesh, so a two-bone
 * body is built in code and put on the loaded prefab before any unit is made from it. Their arms
 * are then turned by hand before each frame of a round, which keeps the skinned vertices changing.
 */
#include <cmath>

#include "avatars/avatar/avatar_control.h"
#include "avatars/batching/battle_unit_kelvrin_manager.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/graphics_device.h"
#include "platform/engine/render/skinned_mesh_renderer.h"
#include "platform/engine/scene/clock.h"
#include "platform/engine/scene/frame_loop.h"
#include "resources/loader/res_loader.h"
#include "resources/pool/obj_cache_mgr.h"
#include "support/battle/battle_sources.h"
#include "support/bench.h"
#include "support/render/render_test.h"

namespace client {
namespace {

using namespace OrvanEngine;

constexpr int kFramesPerRound = 30;
constexpr int kRowLength = 20;
constexpr int kMaxBucketVertices = 65534;

// A spectator of two boxes, each on a bone of its own, batched.
constexpr const char* kSpectator = R"({
  "name": "Spectator",
  "components": [
    {"class": "Animation"},
    {"class": "AnimationCallback", "stateMachineData": "Units/HeroMachine.asset",
     "animation_root_bone": "./Root", "allRenderNodes": ["./Skin"], "renderNodes": ["./Skin"]},
    {"class": "BattleUnitNeedBatchScript"}
  ],
  "children": [
    {"name": "Root", "children": [{"name": "Arm", "position": [0, 1, 0]}]},
    {"name": "Skin", "components": [
      {"class": "SkinnedMeshRenderer", "bones": ["/Root", "/Root/Arm"],
       "materials": [{"builtInShader": "Unlit/Color"}]}]}
  ]
})";

// Builds two flat quads, eight vertices in all: a lower one from height 0 to 1 that follows bone
// 0, and a narrower one from 1 to 1.6 that follows bone 1.
Ref<Mesh> MakeBody() {
  std::vector<Vector3> vertices;
  std::vector<BoneWeight> weights;
  std::vector<int> triangles;
  for (const auto& [bone, bottom, top, half] :
       {std::tuple(0, 0.f, 1.f, 0.4f), {1, 1.f, 1.6f, 0.25f}}) {
    // Indices count from the start of the whole mesh, so the second quad's triangles are 4, 5, 6
    // and 4, 6, 7.
    const int first = static_cast<int>(vertices.size());
    for (const Vector3 corner :
         {Vector3(-half, bottom), Vector3(-half, top), Vector3(half, top), Vector3(half, bottom)}) {
      vertices.push_back(corner);
      weights.emplace_back().boneIndex0 = bone;
      weights.back().weight0 = 1;
    }
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  const auto mesh = MakeRef<Mesh>();
  mesh->set_vertices(vertices);
  mesh->set_boneWeights(weights);
  // The arm rests one unit above the root, so its bind pose moves vertices down by one. The upper
  // quad's lower edge then lies at the arm's origin, and the quad turns about it.
  mesh->set_bindposes({Matrix4x4::get_identity(), Matrix4x4::TRS({0, -1, 0}, {}, {1, 1, 1})});
  mesh->set_triangles(triangles);
  return mesh;
}

/// Batched spectators in rows, swaying, drawn by an orthographic camera that sees them all.
class Stands {
 public:
  explicit Stands(int size) {
    // The mesh has to be on the prefab before the loop below makes units, since their copies take
    // it from there.
    ResLoader::Load<GameObject>("Units/Spectator")
        ->GetComponentInChildren<SkinnedMeshRenderer>(true)
        ->set_sharedMesh(MakeBody());
    const Handle<GameObject> eye = GameObject::New("Eye");
    eye->transform().set_position({kRowLength / 2.f, 10, -10});
    const Handle<Camera> camera = eye->AddComponent<Camera>();
    camera->set_orthographic(true);
    // An orthographic size is half the view's height, so from y = 10 the camera sees -15 to 35.
    // The 400 units fill 0 to 19 on both axes.
    camera->set_orthographicSize(25);
    for (int i = 0; i < size; ++i) {
      const Ref<AvatarControl>& unit = units_.emplace_back(MakeRef<AvatarControl>());
      ObjCacheMgr::Instance().OnCreateAvatar(unit);
      unit->InitAvatar("Unit", "Units/Spectator", 0, ETowardDirection::E_RIGHT, 0, 1);
      // The integer division picks the row: unit 45 stands at (5, 2).
      unit->SetPositionImmi(static_cast<float>(i % kRowLength), static_cast<float>(i / kRowLength));
    }
    PlayRound();
  }

  ~Stands() {
    FrameLoop::Shutdown();
    ObjCacheMgr::ForgetInstance();
  }

  void PlayRound() {
    for (int frame = 0; frame < kFramesPerRound; ++frame) {
      // frame_ is the member and runs on between rounds, so the sway continues without a jump. Its
      // value 3 gives sin(0.9) * 20, about 15.7 degrees.
      const float sway = std::sin(static_cast<float>(frame_++) * 0.3f) * 20;
      for (const Ref<AvatarControl>& unit : units_) {
        unit->game_object->transform().Find("Root/Arm")->set_localEulerAngles({0, 0, sway});
      }
      Clock::Advance(1.0 / 60);
      ObjCacheMgr::Instance().OnUpdateAvatar();
      FrameLoop::Step();
    }
  }

  /// Draws in the last frame, and the most that its buckets may take.
  std::pair<double, double> DrawsAndBound() {
    // The device's counter keeps running, so one frame's draws are the difference of two readings.
    const std::uint64_t before = GraphicsDevice::current()->counters().draws;
    PlayOneFrame();
    const auto draws = static_cast<double>(GraphicsDevice::current()->counters().draws - before);
    // A body is built just to count its vertices: 400 units of 8 make 3,200, which fit one bucket,
    // and the bound becomes 1 + 1 = 2.
    const int vertices = static_cast<int>(units_.size()) * MakeBody()->get_vertexCount();
    return {draws, std::ceil(static_cast<double>(vertices) / kMaxBucketVertices) + 1};
  }

 private:
  // Leaves the arms as the last round set them, so the counted frame has no new sway.
  void PlayOneFrame() {
    Clock::Advance(1.0 / 60);
    ObjCacheMgr::Instance().OnUpdateAvatar();
    FrameLoop::Step();
  }

  std::vector<Ref<AvatarControl>> units_;
  int frame_ = 0;
};

double SecondsPerUnit(int units) {
  Stands stands(units);
  return bench::Seconds([&] { stands.PlayRound(); }) / units;
}

SK_BENCHMARK(BatchedUnits) {
  test::Sources sources = test::BattleSources();
  sources["Units/Spectator.prefab.json"] = kSpectator;
  const test::TestPack pack(sources);
  const test::OffscreenWindow window(320, 200);
  {
    // This block ends the crowd of 400 before the timings build their own. The destructor shuts
    // down the shared loop and forgets the shared pool, which would pull them from under any other
    // living crowd.
    Stands stands(400);
    const auto [draws, bound] = stands.DrawsAndBound();
    bench::Report("draws of 400 batched units in a frame, against buckets and passes", draws,
                  bound);
  }
  bench::ReportCostRatio(
      "a batched unit's frame among 400, against one among 25", 1.3,
      [] { return SecondsPerUnit(400); }, [] { return SecondsPerUnit(25); });

  Stands stands(25);
  bench::ReportAllocations("frames of batched units that sway", [&] { stands.PlayRound(); });
}

}  // namespace
}  // namespace client
