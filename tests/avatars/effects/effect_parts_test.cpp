// Effects with parts of their own: a ground test, special sub-effects, child effects.

#include "avatars/effects/avatar_effect_manager.h"
#include "avatars/effects/effect_controller.h"
#include "avatars/effects/effect_controller_group.h"
#include "avatars/effects/effect_manager.h"
#include "avatars/effects/subeffect_controller.h"
#include "support/battle/battle_test.h"

namespace client {
namespace {

using namespace OrvanEngine;

// LayGround puts its collider on this layer so that the ground test of the dust's foot finds it.
constexpr int kGroundLayer = 10;

// Dust stands only on ground, a unit deep below it. An aura winds down through a swirl that stops
// with a delay. A ring runs for ever and a flash for half a second; a burst starts a flash, a
// missing effect and a ring, a halo two rings.
test::Sources PartSources() {
  // Effects/Missing is named by two of the groups but has no entry here, so creating it gives
  // nothing.
  return {
      {"Effects/Dust.prefab.json", R"({
        "name": "Dust",
        "components": [{"class": "EffectController", "lifeTime": -1, "DetectCollider": "./Foot"}],
        "children": [{"name": "Foot", "components": [{"class": "BoxCollider2D", "size": [1, 1]}]}]
      })"},
      {"Effects/Aura.prefab.json", R"({
        "name": "Aura",
        "components": [{"class": "EffectController", "lifeTime": -1, "stopOnDelay": true,
                        "specialSubeffectArray": ["./Swirl"]}],
        "children": [{"name": "Swirl", "components": [
          {"class": "SubeffectController", "effectController": "..", "stopOnDelay": true,
           "endDelayTime": 0.4},
          {"class": "ParticleSystem"}]}]
      })"},
      {"Effects/Ring.prefab.json",
       R"({"name": "Ring", "components": [{"class": "EffectController", "lifeTime": -1}]})"},
      {"Effects/Flash.prefab.json",
       R"({"name": "Flash", "components": [{"class": "EffectController", "lifeTime": 0.5}]})"},
      {"Effects/Burst.prefab.json", R"({
        "name": "Burst",
        "components": [{"class": "EffectControllerGroup", "lifeTime": 1,
                        "prefabs_path": ["Effects/Flash", "Effects/Missing", "Effects/Ring"]}]
      })"},
      {"Effects/Void.prefab.json", R"({
        "name": "Void",
        "components": [{"class": "EffectControllerGroup", "lifeTime": 1,
                        "prefabs_path": ["Effects/Missing"]}]
      })"},
      {"Effects/Halo.prefab.json", R"({
        "name": "Halo",
        "components": [{"class": "EffectControllerGroup", "lifeTime": 3,
                        "prefabs_path": ["Effects/Ring", "Effects/Ring"]}]
      })"},
  };
}

// Plays effects through the hero's script methods as well as straight through the manager.
// SpawnHero also leaves its unit in the script global "hero", which the expressions in the tests
// rely on.
class EffectPartsTest : public test::BattleTest {
 protected:
  EffectPartsTest() : BattleTest(PartSources()) {
    vm.Publish<EffectController>();
    vm.Publish<EffectControllerGroup>();
    vm.Publish<EffectManager>();
    vm.Run("effects = EffectManager.get_Instance()");
  }
  ~EffectPartsTest() override { EffectManager::ForgetInstance(); }

  Handle<EffectController> Eval(const std::string& expression) {
    return vm.Eval<Handle<EffectController>>(expression);
  }
  // A group and its children are listed on the unit separately, so a group with two children
  // counts as three.
  std::size_t Live(const Ref<AvatarControl>& unit) const { return unit->effects()->live().size(); }
  static std::size_t Cached() { return EffectManager::Instance().cache().size(); }

  // Ground under the hero's hand, which is two units up.
  static void LayGround() {
    // The box is 0.5 high around y = 1.25, so its top is at 1.5. A foot box of one unit centred on
    // the hand at y = 2 reaches down to just that height.
    const Handle<GameObject> ground = NewObject("Ground");
    ground->set_layer(kGroundLayer);
    ground->transform().set_position({0, 1.25f, 0});
    ground->AddComponent<BoxCollider2D>()->set_size({4, 0.5f});
  }

  // Members are built before the constructor's body runs, so the hero is spawned before the effect
  // classes are published.
  const Ref<AvatarControl> hero = SpawnHero();
};

TEST_F(EffectPartsTest, AnEffectOffTheGroundEndsInTheCacheAndNobodyGetsIt) {
  // Made off the ground: the pool's instance stops as it wakes.
  EXPECT_FALSE(Eval("effects:CreateEffect('Effects/Dust')"));
  // The caller got no handle, yet the instance is not lost: its stop put it into the cache, where
  // the next play finds it.
  EXPECT_EQ(Cached(), 1);

  // Played off the ground: the effect comes from the cache and goes straight back.
  EXPECT_FALSE(Eval("hero:PlayEffectWithReturn('Effects/Dust', false)"));
  EXPECT_EQ(Live(hero), 0);
  EXPECT_EQ(Cached(), 1);
  EXPECT_FALSE(Eval("hero:PlayEffectWithReturnRefLua('Effects/Dust')")) << "nothing to return";

  // New instances that stop as they wake are not counted against the cap either.
  vm.Run("effects:OnDestroy(true); effects:set_EffectNumLimit(1)");
  // The manager's OnDestroy(true) has emptied the cache, so this call has to make a new instance,
  // which is the kind that the cap counts.
  EXPECT_FALSE(Eval("effects:CreateEffect('Effects/Dust')"));
  EXPECT_TRUE(EffectManager::Instance().use_effects().empty());

  LayGround();
  const Handle<EffectController> dust = Eval("hero:PlayEffectWithReturn('Effects/Dust', false)");
  ASSERT_TRUE(dust);
  EXPECT_TRUE(dust->get_Alive());
  EXPECT_EQ(Live(hero), 1);
}

TEST_F(EffectPartsTest, AnEffectWoundDownBySubeffectsStopsWhenTheLastHasFinished) {
  const Handle<EffectController> first = Eval("hero:PlayEffectWithReturn('Effects/Aura', false)");
  const Handle<EffectController> second = Eval("hero:PlayEffectWithReturn('Effects/Aura', false)");
  ASSERT_TRUE(first && second);
  vm.SetGlobal("aura", first);
  EXPECT_TRUE(vm.Eval<bool>("aura:HasSubeffect()"));
  const Handle<ParticleSystem> swirl =
      first->get_transform()->Find("Swirl")->get_gameObject()->GetComponent<ParticleSystem>();
  EXPECT_TRUE(swirl->get_isEmitting());

  // Two auras with the same path are playing; a stop by path picks the one that was played first.
  EXPECT_EQ(Eval("hero:StopEffect('Effects/Aura')"), first);
  EXPECT_FALSE(swirl->get_isEmitting()) << "the swirl winds down";
  RunFor(0.3);
  EXPECT_TRUE(first->get_Alive());
  // The second stop returns the same effect and must not start the delay of 0.4 s anew. The effect
  // is gone 0.5 s after the first stop, while a restarted delay would have kept it until 0.7 s.
  EXPECT_EQ(Eval("hero:StopEffect('Effects/Aura')"), first) << "still listed while it winds down";
  RunFor(0.2);
  EXPECT_FALSE(first->get_Alive());
  EXPECT_TRUE(second->get_Alive());

  // At its next use the swirl runs, and winds down, again.
  ASSERT_EQ(Eval("hero:PlayEffectWithReturn('Effects/Aura', false)"), first);
  EXPECT_TRUE(swirl->get_isEmitting());
  // Both first and second are running here, so this plays a third aura and stops that one; first
  // is not touched.
  vm.Run("hero:StopEffectByEffect(hero:PlayEffectWithReturn('Effects/Aura', false))");
  // Winding down the sub-effects directly is enough to end the effect: when the swirl's 0.4 s are
  // over, the controller stops as well.
  first->StopSubeffect();
  RunFor(0.3);
  EXPECT_TRUE(first->get_Alive());
  RunFor(0.2);
  EXPECT_FALSE(first->get_Alive());
}

TEST_F(EffectPartsTest, AGroupPlaysItsChildrenOnTheUnitAndSkipsAPathThatGivesNone) {
  const Handle<EffectController> burst = Eval("hero:PlayEffectWithReturn('Effects/Burst', false)");
  ASSERT_TRUE(burst);
  EXPECT_THAT(log.TakeErrors(),
              testing::Contains(testing::HasSubstr("group's sub effect == null @Effects/Missing")));
  // The cast holds because the root component of the Burst prefab is an EffectControllerGroup. The
  // reference outlives the group's stop, since a stopped effect is cached and not destroyed.
  const auto& group = static_cast<EffectControllerGroup&>(*burst);
  ASSERT_EQ(group.effect_instances.size(), 2);
  // The burst itself, the flash and the ring; the missing path adds no empty entry.
  EXPECT_EQ(Live(hero), 3);
  EXPECT_FLOAT_EQ(group.lifeTime, 1) << "a flash ends, so the group does";
  for (const Handle<EffectController>& child : group.effect_instances) {
    // The children hang on the unit's bone and not on the group, so they can go on without it.
    EXPECT_EQ(child->get_transform()->get_parent(),
              hero->game_object->transform().Find("Root/Arm"));
  }

  // 0.6 s is past the flash's 0.5 s but short of the group's 1 s. A child that ends by itself also
  // leaves the group's list.
  RunFor(0.6);
  ASSERT_EQ(group.effect_instances.size(), 1) << "the flash went back to the cache";
  EXPECT_EQ(group.effect_instances[0]->effectPathFilename, "Effects/Ring");
  const Handle<EffectController> ring = group.effect_instances[0];

  // 1.1 s have now passed in all, so the group's own second is over. The one effect left on the
  // hero is the ring.
  RunFor(0.5);
  EXPECT_FALSE(burst->get_Alive());
  EXPECT_TRUE(ring->get_Alive()) << "a group that ends by time leaves its children running";
  EXPECT_EQ(Live(hero), 1);

  const Handle<EffectController> empty = Eval("hero:PlayEffectWithReturn('Effects/Void', false)");
  // The missing path logs its error again here; it is taken out of the log and not checked a
  // second time.
  log.TakeErrors();
  // Two seconds are well past the prefab's lifeTime of 1, which the group replaced with -1 when it
  // got no child.
  RunFor(2);
  EXPECT_TRUE(empty->get_Alive()) << "a group that got no child never ends by time";
  EXPECT_FLOAT_EQ(empty->lifeTime, -1);
}

TEST_F(EffectPartsTest, AGroupOfEndlessChildrenStopsThemButNotOneThatAnotherUnitTookSince) {
  const Handle<EffectController> halo = Eval("hero:PlayEffectWithReturn('Effects/Halo', false)");
  ASSERT_TRUE(halo);
  const auto& group = static_cast<EffectControllerGroup&>(*halo);
  ASSERT_EQ(group.effect_instances.size(), 2);
  // Both rings are endless, so the group drops the 3 s of its prefab and takes -1. One child that
  // ends by time, like the flash above, is enough to keep the prefab's value.
  EXPECT_FLOAT_EQ(group.lifeTime, -1);
  RunFor(5);
  EXPECT_TRUE(halo->get_Alive()) << "runs for ever now";

  // One ring goes back to the cache, and a wolf takes it.
  const Handle<EffectController> lent = group.effect_instances[0];
  const Handle<EffectController> kept = group.effect_instances[1];
  vm.SetGlobal("lent", lent);
  vm.Run("hero:StopEffectByEffect(lent)");
  // A stopped child must leave the list at once: a group that still held it would later stop it
  // under its new user.
  EXPECT_EQ(group.effect_instances.size(), 1);
  const Ref<AvatarControl> wolf = SpawnHero("Units/Wolf");
  // Spawning the wolf pointed the global "hero" at the wolf, so the first unit is put back before
  // the script uses either name.
  vm.SetGlobal("hero", hero);
  vm.SetGlobal("wolf", wolf);
  EXPECT_EQ(Eval("wolf:PlayEffectWithReturn('Effects/Ring', false)"), lent);

  // This stops the halo, and the halo stops the ring that it still lists. The lent ring is on
  // neither the hero's list nor the group's, so it runs on.
  vm.Run("hero:StopAllEffect()");
  EXPECT_FALSE(kept->get_Alive());
  EXPECT_TRUE(lent->get_Alive()) << "the wolf's now";
  EXPECT_EQ(Live(wolf), 1);
  EXPECT_EQ(Live(hero), 0);
}

}  // namespace
}  // namespace client
