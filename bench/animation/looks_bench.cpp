/*
 * Measures what a unit's frame costs while its look changes, and whether that cost per unit holds
 * as the crowd grows from 25 to 400. A battle registers its units with the shared ObjCacheMgr,
 * then plays seconds of 60 frames; a frame starts the strikes that are due, advances the clock,
 * updates the avatars and steps the frame loop. The resource pack has to outlive the battles that
 * load from it.
 */
#include "avatars/avatar/avatar_control.h"
#include "platform/engine/scene/clock.h"
#include "platform/engine/scene/frame_loop.h"
#include "resources/pool/obj_cache_mgr.h"
#include "support/battle/battle_sources.h"
#include "support/bench.h"

namespace client {
namespace {

using namespace OrvanEngine;

constexpr int kFramesPerSecond = 60;
constexpr int kStrikesPerSecond = 2;
constexpr int kFramesBetweenStrikes = kFramesPerSecond / kStrikesPerSecond;
constexpr int kGreyEvery = 4;  // A quarter of the units are down.

test::Sources LookSources() {
  test::Sources sources = test::BattleSources();
  sources.merge(test::Sources{
      {"Units/Toon.prefab.json", R"({
        "template": "Units/Hero.prefab", "name": "Toon",
        "children": [{"name": "Skin", "components": [{"class": "SkinnedMeshRenderer",
          "materials": [{"shader": "Shader/Cartoon Silhoutte.shader"}]}]}]})"},
      {"Looks/Struck.asset.json", R"({"class": "MaterialParameterAssetStruck", "duration": 0.4})"},
      {"Looks/Grey.asset.json", R"({"class": "MaterialParameterAssetGrey"})"},
  });
  return sources;
}

/// Units that stand and are struck twice a second, each in its own rhythm; every fourth is grey
/// for good.
class Battle {
 public:
  explicit Battle(int size) {
    for (int i = 0; i < size; ++i) {
      const Ref<AvatarControl>& unit = units_.emplace_back(MakeRef<AvatarControl>());
      ObjCacheMgr::Instance().OnCreateAvatar(unit);
      unit->InitAvatar("Unit", "Units/Toon", 0, ETowardDirection::E_RIGHT, 0, 1);
      if (i % kGreyEvery == 0) unit->ChangeMaterial("Looks/Grey", true);
    }
    PlaySecond();  // Every material meets every look.
  }

  // The frame loop and the pool are shared by the whole process, so one battle has to end before
  // the next is built. The references in units_ are released after both calls.
  ~Battle() {
    FrameLoop::Shutdown();
    ObjCacheMgr::ForgetInstance();
  }

  void PlaySecond() {
    for (int frame = 0; frame < kFramesPerSecond; ++frame) {
      for (int i = 0; i < std::ssize(units_); ++i) {
        // The index shifts the phase: unit 0 is struck in frames 0 and 30, unit 7 in frames 23 and
        // 53. A played second therefore gives every unit exactly two strikes.
        if ((frame + i) % kFramesBetweenStrikes == 0) units_[i]->ChangeMaterial(kStruck, false);
      }
      Clock::Advance(1.0 / kFramesPerSecond);
      ObjCacheMgr::Instance().OnUpdateAvatar();
      FrameLoop::Step();
    }
  }

 private:
  inline static const std::string kStruck = "Looks/Struck";
  std::vector<Ref<AvatarControl>> units_;
};

double SecondsPerUnit(int units) {
  Battle battle(units);
  // The constructor has already played one second, so loading and first-time set-up stay out of
  // the timing.
  return bench::Seconds([&] { battle.PlaySecond(); }) / units;
}

SK_BENCHMARK(StruckUnits) {
  const test::TestPack pack(LookSources(), test::Content::kWith);
  bench::ReportCostRatio(
      "a struck unit's frame among 400, against one among 25", 1.3,
      [] { return SecondsPerUnit(400); }, [] { return SecondsPerUnit(25); });

  Battle battle(400);
  bench::ReportAllocations("frames of 400 units struck twice a second, a quarter grey",
                           [&] { battle.PlaySecond(); });
}

}  // namespace
}  // namespace client
