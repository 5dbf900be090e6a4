/*
 * Drives effects through their own script calls, without the unit's effect list in between. The
 * manager creates an effect and it is played; a test may then give it a bone to follow, and
 * StartComponent binds it. From there its lifetime, a stop or a delayed stop ends it, and it goes
 * back to the manager's cache. The tests follow its position, its shown parts and its follow
 * settings along that path, and check that a reused effect starts again with what the prefab gave
 * it.
 */
#include "avatars/effects/effect_controller.h"

#include "animation/avatar-animation/animation_callback.h"
#include "avatars/effects/effect_manager.h"
#include "support/battle/battle_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;

// A spark of half a second that turns with what it follows; a buff that never ends by time, stops
// with a delay, and has three stack parts and a common sub-effect.
test::Sources EffectSources() {
  return {
      {"Effects/Spark.prefab.json", R"({
        "name": "Spark",
        "components": [{"class": "EffectController", "lifeTime": 0.5,
                        "ApplyPositionOffset": true, "positionOffset": [1, 0, 0],
                        "FollowRotation": "FollowRealRot", "followRotationZ": true,
                        "particleSystemArray": ["./Glow"], "RendererForSetList": ["./Glow"]}],
        "children": [{"name": "Glow", "components": [
          {"class": "ParticleSystem"}, {"class": "ParticleSystemRenderer"}]}]
      })"},
      {"Effects/Red.mat.json",
       R"({"builtInShader": "Unlit/Texture", "colors": {"_Color": [1, 0, 0]}})"},
      {"Effects/Buff.prefab.json", R"({
        "name": "Buff",
        "components": [{"class": "EffectController", "lifeTime": -1, "stopOnDelay": true,
                        "endDelayTime": 0.3, "HideOnStop": ["./Ring"],
                        "commonSubeffectArray": ["./Sparkle"],
                        "StackParticleList": ["./Stack0", "./Stack1", "./Stack2"]}],
        "children": [{"name": "Ring"}, {"name": "Sparkle"},
                     {"name": "Stack0"}, {"name": "Stack1"}, {"name": "Stack2"}]
      })"},
  };
}

class EffectControllerTest : public test::BattleTest {
 protected:
  // The member hero is built before this body runs, so its bone node can be read here.
  // EffectManager has to be published before the script line that asks for its instance.
  EffectControllerTest() : BattleTest(EffectSources()) {
    vm.Publish<EffectManager>();
    vm.Publish<EffectController>();
    vm.Publish<AnimationCallback>();
    vm.Publish<BindBoneNode>();
    vm.Run("effects = EffectManager.get_Instance()");
    vm.SetGlobal("node", hero->game_object->GetComponent<AnimationCallback>()->GetBindBoneNode(0));
  }
  ~EffectControllerTest() override { EffectManager::ForgetInstance(); }

  const Ref<AvatarControl> hero = SpawnHero();

  // Leaves the effect in the script global fx, which the tests go on to use; the next Play
  // replaces it. The effect is not bound yet: a test that needs it bound sets the target and calls
  // StartComponent itself.
  Handle<EffectController> Play(const std::string& path) {
    vm.Run("fx = effects:CreateEffect('" + path + "'); fx:Play(false)");
    return vm.Eval<Handle<EffectController>>("fx");
  }
  bool Shown(const Handle<EffectController>& effect, const std::string& part) const {
    return effect->get_transform()->Find(part)->get_gameObject()->get_activeSelf();
  }
};

TEST_F(EffectControllerTest, ASparkOnABoneRunsItsLifetimeAndGoesBackToTheCache) {
  const Handle<EffectController> spark = Play("Effects/Spark");
  // The target has to be set before StartComponent, which does the binding. The bone stands at (0,
  // 2, 0) and the prefab's offset adds 1 to x, giving (1, 2, 0).
  vm.Run("fx:set_TargetBoneNode(node); fx:StartComponent(false)");
  const Handle<Transform> arm = hero->game_object->transform().Find("Root/Arm");
  EXPECT_EQ(spark->get_transform()->get_parent(), arm);
  EXPECT_THAT(spark->get_transform()->get_position(), IsNear({1, 2, 0}));
  const Handle<ParticleSystem> glow = spark->particleSystemArray[0];
  EXPECT_TRUE(glow->get_isEmitting());

  RunFor(0.3);
  EXPECT_TRUE(vm.Eval<bool>("fx:get_Alive()"));
  RunFor(0.3);
  EXPECT_FALSE(vm.Eval<bool>("fx:get_Alive()"));
  EXPECT_FALSE(spark->get_gameObject()->get_activeSelf());
  EXPECT_FALSE(spark->get_transform()->get_parent()) << "detached from the bone";
  EXPECT_EQ(EffectManager::Instance().CreateEffect("Effects/Spark"), spark);
}

TEST_F(EffectControllerTest, BindingWithoutATargetLeavesTheEffectFarAway) {
  const Handle<EffectController> spark = Play("Effects/Spark");
  vm.Run("fx:StartComponent(false)");
  // The effect is put at -100000 on both axes and the prefab's offset is still added, so x becomes
  // -100000 + 1 = -99999.
  EXPECT_THAT(spark->get_transform()->get_position(), IsNear({-99999, -100000, 0}));
}

TEST_F(EffectControllerTest, ADelayedStopHidesItsPartsThenEndsAfterTheDelay) {
  const Handle<EffectController> buff = Play("Effects/Buff");
  vm.Run("fx:StartComponent(false)");
  RunFor(5);
  EXPECT_TRUE(buff->get_Alive()) << "a lifetime of -1 never ends";
  EXPECT_TRUE(Shown(buff, "Ring"));
  vm.Run("fx:StopWithCondition()");
  EXPECT_FALSE(Shown(buff, "Ring"));
  // The delay of 0.3 s runs from the first stop: 0.2 + 0.15 = 0.35 s is past it, while a delay
  // restarted at 0.2 s would last until 0.5 s.
  RunFor(0.2);
  vm.Run("fx:set_TriggerStop(true)");  // Again: the delay is not restarted.
  EXPECT_TRUE(buff->get_Alive());
  RunFor(0.15);
  EXPECT_FALSE(buff->get_Alive());
  EXPECT_FALSE(buff->get_gameObject()->get_activeSelf());
}

TEST_F(EffectControllerTest, StackPartsShowByCountOrByIndex) {
  const Handle<EffectController> buff = Play("Effects/Buff");
  const auto shown = [&] {
    return std::vector<bool>{Shown(buff, "Stack0"), Shown(buff, "Stack1"), Shown(buff, "Stack2")};
  };
  using Row = std::pair<std::string, std::vector<bool>>;
  // The count shows that many parts from the front; a count of 8 for three parts shows them all.
  for (const auto& [call, expected] : {
           Row{"fx:SetStackParticle(2)", {true, true, false}},
           Row{"fx:SetStackParticle(0)", {false, false, false}},
           Row{"fx:SetStackParticle(8)", {true, true, true}},
       }) {
    vm.Run(call);
    EXPECT_EQ(shown(), expected) << call;
  }
  // The scripts reach SetCommonSubeffect only by reflection.
  for (const auto& [index, expected] : {
           std::pair{1, std::vector{false, true, false}},
           std::pair{-1, std::vector{false, false, false}},
           std::pair{3, std::vector{false, false, false}},
       }) {
    // All three parts are shown first, so the rows start alike and a hidden part is the doing of
    // the index. Index 1 leaves Stack1 alone; -1 and 3 name no part and hide all.
    buff->SetStackParticle(3);
    buff->SetCommonSubeffect(index);
    EXPECT_EQ(shown(), expected) << index;
  }
}

TEST_F(EffectControllerTest, TheNextPlayGetsBackWhatStopSubeffectAndStopFollowTookAway) {
  const Handle<EffectController> buff = Play("Effects/Buff");
  vm.Run("fx:StopSubeffect()");
  EXPECT_FALSE(buff->get_Alive()) << "no special sub-effect to wait for";
  EXPECT_FALSE(Shown(buff, "Sparkle"));

  const Handle<EffectController> again = Play("Effects/Buff");
  ASSERT_EQ(again, buff);
  EXPECT_TRUE(Shown(buff, "Sparkle"));

  const Handle<EffectController> spark = Play("Effects/Spark");
  vm.Run("fx:StopFollow()");
  EXPECT_EQ(spark->FollowRotation, FollowRotWay::None);
  vm.Run("fx:Stop()");
  Play("Effects/Spark");
  EXPECT_EQ(spark->FollowRotation, FollowRotWay::FollowRealRot);
}

TEST_F(EffectControllerTest, InFollowModeTheEffectTurnsWithTheBone) {
  // A bone that no clip poses.
  const Handle<GameObject> pivot = GameObject::New("Pivot");
  pivot->transform().set_position({3, 0, 0});
  const Ref<BindBoneNode> node = MakeRef<BindBoneNode>();
  node->bone_trans_ = pivot->get_transform();
  node->position_offset_ = {0, 1, 0};
  vm.SetGlobal("pivot_node", node);

  const Handle<EffectController> spark = Play("Effects/Spark");
  // Set before StartComponent, so the effect follows the node without becoming a child of the
  // bone. The expected position is the sum of the pivot (3, 0, 0), the node's offset (0, 1, 0) and
  // the effect's offset (1, 0, 0).
  spark->bindToNode = false;
  vm.Run("fx:set_TargetBoneNode(pivot_node); fx:StartComponent(false)");
  EXPECT_FALSE(spark->get_transform()->get_parent());
  EXPECT_THAT(spark->get_transform()->get_position(), IsNear({4, 1, 0}));

  pivot->transform().set_localEulerAngles({0, 0, 30});
  RunFrames(1);
  EXPECT_NEAR(spark->get_transform()->get_eulerAngles().z, 30, 0.01f);
  vm.Run("fx:Stop()");
  EXPECT_FALSE(GameObject::Find("assistGameObject")) << "put away under the effect";
}

// The scale asked for is divided by the effect's world scale at that moment: first 2 / 1 and 4 /
// 1, then, on the object already scaled, 2 / 2 and 4 / 4. The same call made twice therefore
// brings the scale back to 1.
TEST_F(EffectControllerTest, ChangeTransformDividesTheScaleByTheCurrentWorldScale) {
  const Handle<EffectController> spark = Play("Effects/Spark");
  vm.Run("fx:ChangeTransform(Vector2.new(2, 3), 90, 2, 4)");
  const Transform& placed = *spark->get_transform();
  EXPECT_THAT(placed.get_position(), IsNear({2, 3, 0}));
  EXPECT_NEAR(placed.get_eulerAngles().z, 90, 0.01f);
  EXPECT_THAT(placed.get_localScale(), IsNear({2, 4, 1}));
  vm.Run("fx:ChangeTransform(Vector2.new(2, 3), 90, 2, 4)");
  EXPECT_THAT(placed.get_localScale(), IsNear({1, 1, 1}));
}

TEST_F(EffectControllerTest, ARendererTakesAMaterialByItsPath) {
  const Handle<EffectController> spark = Play("Effects/Spark");
  const Handle<Renderer> glow = spark->RendererForSetList[0];
  // The prefab gives this renderer no material, so the one found after the call comes from the
  // path. The list has one entry, so 0 is its only valid index.
  vm.Run("fx:SetParticleMat(0, 'Effects/Red')");
  ASSERT_TRUE(glow->get_sharedMaterial());
  EXPECT_EQ(glow->get_sharedMaterial()->GetColor("_Color"), Color(1, 0, 0, 1));
  vm.Run("fx:SetParticleMat(1, 'Effects/Red'); fx:SetParticleMat(-1, 'Effects/Red')");
  EXPECT_TRUE(glow->get_sharedMaterial()) << "out of range: nothing";
}

}  // namespace
}  // namespace client
