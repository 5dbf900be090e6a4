/*
 * Measures taking an effect from a cache, playing it and stopping it, and whether the cost of a
 * create depends on how many stopped effects the cache holds. The prefabs are generated under
 * numbered paths, so both cache sizes spread over the same 50 paths. EffectManager is shared
 * state: the destructor of one cache empties it before the next is filled.
 */
#include <string>
#include <vector>

#include "avatars/effects/effect_controller.h"
#include "avatars/effects/effect_manager.h"
#include "platform/engine/scene/frame_loop.h"
#include "resources/pool/obj_cache_mgr.h"
#include "support/bench.h"
#include "support/resources/test_pack.h"

namespace client {
namespace {

using namespace OrvanEngine;

constexpr int kPaths = 50;
// With 50 paths, a run takes an effect of each path four times.
constexpr int kCreatesPerRun = 200;

std::string PathOf(int index) { return "Effects/E" + std::to_string(index); }

test::Sources EffectSources() {
  test::Sources sources;
  for (int i = 0; i < kPaths; ++i) {
    // Each with a sub-effect, a curve animation and a fade, which play and stop with it.
    sources[PathOf(i) + ".prefab.json"] = R"({
      "name": "E", "components": [{"class": "EffectController", "lifeTime": -1,
                                   "particleSystemArray": ["./Glow"],
                                   "specialSubeffectArray": ["./Swirl"],
                                   "curveAnimationArray": ["./Wave"],
                                   "haveAlphaAnimForward": true, "alphaAnimTimeForward": 0.2}],
      "children": [
        {"name": "Glow", "components": [{"class": "ParticleSystem"}]},
        {"name": "Swirl", "components": [{"class": "SubeffectController", "effectController": ".."}]},
        {"name": "Wave", "components": [{"class": "QVCurveAnimation", "mDuration": 1}]}]
    })";
  }
  return sources;
}

/// A cache that holds `cached` stopped effects, spread evenly over the paths.
class CachedEffects {
 public:
  explicit CachedEffects(int cached) {
    // The path strings are made once here, so building them does not count among the allocations
    // of a run.
    for (int i = 0; i < kPaths; ++i) paths_.push_back(PathOf(i));
    // All effects are created before the first is stopped. Were each stopped at once, the next
    // create of its path could take it back, and the cache would end up with fewer than asked for.
    std::vector<Handle<EffectController>> made;
    for (int i = 0; i < cached; ++i) {
      made.push_back(EffectManager::Instance().CreateEffect(paths_[i % kPaths]));
    }
    for (const Handle<EffectController>& effect : made) effect->Stop();
  }

  ~CachedEffects() {
    EffectManager::Instance().OnDestroy(true);
    FrameLoop::Step();
  }

  /// Takes and plays an effect of each path in turn, and stops it again.
  void PlayAndStop() {
    for (int i = 0; i < kCreatesPerRun; ++i) {
      const Handle<EffectController> effect =
          EffectManager::Instance().CreateEffect(paths_[(next_++) % kPaths]);
      // The effect is stopped before the next create, so a run has no more than one of its own
      // effects playing, and the cache is as full after it as before.
      effect->Play(true);
      effect->Stop();
    }
  }

 private:
  std::vector<std::string> paths_;
  // Carries on across runs; as a run is 200 creates, a multiple of 50, each run starts again at
  // the first path.
  int next_ = 0;
};

double SecondsPerCreate(int cached) {
  CachedEffects effects(cached);
  // One run goes untimed, so first uses of cached effects are not measured.
  effects.PlayAndStop();
  return bench::Seconds([&] { effects.PlayAndStop(); }) / kCreatesPerRun;
}

SK_BENCHMARK(EffectCacheCost) {
  const test::TestPack pack(EffectSources());
  bench::ReportCostRatio(
      "a create among 5,000 cached effects of 50 paths, against one among 50", 1.3,
      [] { return SecondsPerCreate(EffectCache::CACHE_SIZE); },
      [] { return SecondsPerCreate(kPaths); });

  CachedEffects effects(kPaths);
  bench::ReportAllocations("playing and stopping effects from a warm cache",
                           [&] { effects.PlayAndStop(); });
  FrameLoop::Shutdown();
  ObjCacheMgr::ForgetInstance();
  EffectManager::ForgetInstance();
}

}  // namespace
}  // namespace client
