/*
 * Creates small effects through script calls on the effect manager and checks which instance comes
 * back, which ones stop and which stay in the cache. The fixture publishes the manager and the
 * controller to the script VM, and the tests then mix script calls with C++ handles to the same
 * objects. A stopped effect goes into the manager's cache and a later creation for the same path
 * takes it out again, so the order of stops decides what the next call returns. The manager is a
 * singleton, so the fixture forgets it at the end and no cached or counted effect reaches the next
 * test.
 */
#include "avatars/effects/effect_manager.h"

#include "avatars/effects/effect_controller.h"
#include "support/battle/battle_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;

// Small effects: a spark of half a second with one particle system; an aura that never ends by
// time and stops with a delay; a marker that has no EffectController.
test::Sources EffectSources() {
  return {
      {"Effects/Spark.prefab.json", R"({
        "name": "Spark",
        "components": [{"class": "EffectController", "lifeTime": 0.5,
                        "particleSystemArray": ["./Glow"]}],
        "children": [{"name": "Glow", "components": [{"class": "ParticleSystem"}]}]
      })"},
      {"Effects/Aura.prefab.json", R"({
        "name": "Aura",
        "components": [{"class": "EffectController", "lifeTime": -1, "stopOnDelay": true,
                        "endDelayTime": 0.3, "HideOnStop": ["./Ring"], "DontLimit": true}],
        "children": [{"name": "Ring"}]
      })"},
      {"Effects/Marker.prefab.json", R"({"name": "Marker"})"},
      {"Effects/Fancy.prefab.json", R"({
        "name": "Fancy", "components": [{"class": "EffectController", "lifeTime": -1}],
        "children": [{"name": "Extra", "components": [{"class": "EffectFlag"}]}]
      })"},
  };
}

class EffectManagerTest : public test::BattleTest {
 protected:
  EffectManagerTest() : BattleTest(EffectSources()) {
    vm.Publish<EffectManager>();
    vm.Publish<EffectController>();
    vm.Run("effects = EffectManager.get_Instance()");
  }
  ~EffectManagerTest() override { EffectManager::ForgetInstance(); }

  // The path is pasted into a single-quoted script string, so it must hold no quote or backslash.
  // The handle is empty when the manager returns nothing.
  Handle<EffectController> Create(const std::string& path) {
    return vm.Eval<Handle<EffectController>>("effects:CreateEffect('" + path + "')");
  }
};

TEST_F(EffectManagerTest, AStoppedEffectIsHandedOutAgainLastReturnedFirst) {
  const Handle<EffectController> first = Create("Effects/Spark");
  const Handle<EffectController> second = Create("Effects/Spark");
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->effectPathFilename, "Effects/Spark");

  vm.SetGlobal("first", first);
  vm.SetGlobal("second", second);
  // The repeated stop must not cache the effect twice: the size would be 3, and two later
  // creations could share one object.
  vm.Run("first:Stop(); second:Stop(); second:Stop()");
  EXPECT_EQ(EffectManager::Instance().cache().size(), 2);
  EXPECT_FALSE(first->get_gameObject()->get_activeSelf());
  EXPECT_EQ(Create("Effects/Spark"), second);
  EXPECT_EQ(Create("Effects/Spark"), first);
  EXPECT_EQ(EffectManager::Instance().cache().size(), 0);
}

TEST_F(EffectManagerTest, NothingComesForAnEmptyPathOrAnInstanceWithoutTheComponent) {
  EXPECT_FALSE(Create(""));
  EXPECT_FALSE(Create("Effects/Missing"));
  EXPECT_FALSE(Create("Effects/Marker"));
  // The text says that the object has no EffectController attached; its "(Clone)" name shows that
  // the instance was made before the component was looked for.
  EXPECT_THAT(log.TakeErrors(), testing::Contains("Marker(Clone) 没有挂EffectController"));
  EXPECT_FALSE(GameObject::Find("Marker(Clone)")) << "the instance went back to the pool, inactive";
}

TEST_F(EffectManagerTest, TheCapStopsTheOldestCountedEffect) {
  vm.Run("effects:set_EffectNumLimit(2)");
  const Handle<EffectController> aura = Create("Effects/Aura");
  const Handle<EffectController> a = Create("Effects/Spark");
  const Handle<EffectController> b = Create("Effects/Spark");
  EXPECT_TRUE(a->get_gameObject()->get_activeSelf());
  // The aura has DontLimit, so a and b alone fill the cap of two. c is a third counted effect, and
  // a, the oldest, makes room for it.
  const Handle<EffectController> c = Create("Effects/Spark");
  EXPECT_FALSE(a->get_gameObject()->get_activeSelf()) << "stopped by the cap";
  EXPECT_TRUE(aura->get_gameObject()->get_activeSelf()) << "not counted";
  EXPECT_EQ(Create("Effects/Spark"), a) << "from the cache, not counted";
  EXPECT_TRUE(b->get_gameObject()->get_activeSelf());

  // A destroyed effect is passed over: the next creation stops a live one, not a dead one.
  b->DestroyEffect();
  // The frame lets the destruction take effect, so b's entry is dead when d is created.
  RunFrames(1);
  const Handle<EffectController> d = Create("Effects/Spark");
  EXPECT_TRUE(c->get_gameObject()->get_activeSelf());
  EXPECT_TRUE(d->get_gameObject()->get_activeSelf());
  // c and d now fill the cap, so one more new instance stops c, the older. a runs too, but it came
  // from the cache and stays out of the count.
  Create("Effects/Spark");
  EXPECT_FALSE(c->get_gameObject()->get_activeSelf());
}

TEST_F(EffectManagerTest, PartsAboveTheQualityLevelRemoveThemselves) {
  // The prefab's EffectFlag sets no level of its own, so its default decides: the part stays at
  // level 3 and goes at 2. The first effect is still running in the second pass, so that pass gets
  // a new instance.
  for (const auto& [level, kept] : {std::pair{3, true}, std::pair{2, false}}) {
    vm.Run("effects:set_EffectLevel(" + std::to_string(level) + ")");
    const Handle<EffectController> fancy = Create("Effects/Fancy");
    RunFrames(1);
    EXPECT_EQ(static_cast<bool>(fancy->get_transform()->Find("Extra")), kept) << level;
  }
}

TEST_F(EffectManagerTest, AFullCacheDropsItsOldestEntryWithoutDestroyingIt) {
  EffectCache cache;
  std::vector<Handle<EffectController>> made;
  // The loop runs to CACHE_SIZE inclusive and so recycles one effect more than fits, which pushes
  // out made[0].
  for (int i = 0; i <= EffectCache::CACHE_SIZE; ++i) {
    const Handle<GameObject> object = GameObject::New("Cached");
    made.push_back(object->AddComponent<EffectController>());
    // The cache finds effects by this path. These objects were not created by the manager, so the
    // test has to set it.
    made.back()->effectPathFilename = "Effects/Spark";
    cache.RecycleEffect(made.back());
  }
  EXPECT_EQ(cache.size(), EffectCache::CACHE_SIZE);
  // Entries come back newest first, down to made[1]. The next lookup finds nothing, although
  // made[0] itself still exists.
  for (int i = EffectCache::CACHE_SIZE; i >= 1; --i)
    EXPECT_EQ(cache.GetEffect("Effects/Spark"), made[i]);
  EXPECT_FALSE(cache.GetEffect("Effects/Spark"));
  EXPECT_TRUE(made[0]);

  // Only made[1] is in the cache again when it is cleared, so it alone is destroyed; made[2] was
  // taken out before and belongs to its holder.
  cache.RecycleEffect(made[1]);
  cache.Clear(true);
  RunFrames(1);
  EXPECT_FALSE(made[1]);
  EXPECT_TRUE(made[2]);
}

}  // namespace
}  // namespace client
