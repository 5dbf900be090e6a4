/*
 * Measures what the object pool allocates when 100 instances of a small prefab are taken and
 * returned.
 */
#include <array>

#include "platform/engine/scene/frame_loop.h"
#include "resources/pool/obj_cache_mgr.h"
#include "support/bench.h"
#include "support/resources/test_pack.h"

namespace client {

SK_BENCHMARK(PoolTakeAndReturn) {
  const test::TestPack pack(
      test::Sources{{"Effects/Battle/HitSpark.prefab.json",
                     R"({"name": "Spark", "children": [{"name": "Glow"}]})"}});
  ObjCacheMgr& pool = ObjCacheMgr::Instance();
  std::array<Handle<OrvanEngine::GameObject>, 100> taken;
  bench::ReportAllocations("pool: taking and returning 100 instances", [&] {
    // Takes all 100 before returning any, so the pool must hand out 100 instances at once instead
    // of the same one again and again.
    for (auto& object : taken) object = pool.GetGameObject("Effects/Battle/HitSpark");
    for (const auto& object : taken) pool.RecycleGameObject(object);
  });
  OrvanEngine::FrameLoop::Shutdown();
}

}  // namespace client
