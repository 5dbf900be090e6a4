// An effect's curve animations by number, its render queue, and the avatar's further plays.

#include "animation/curves/qv_curve_animation.h"
#include "animation/looks/alpha_particle_change.h"
#include "avatars/effects/effect_controller.h"
#include "avatars/effects/effect_controller_group.h"
#include "avatars/effects/effect_manager.h"
#include "script-host/vm/lua_instance.h"
#include "support/battle/battle_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;

// A wave with two curve animations and a third below them that it does not list; a glow drawn by
// one renderer; a pair that starts two glows; a charm with a script behaviour.
test::Sources ExtraSources() {
  // The empty second slot of Wave's array is kept, so B is number 3 when counted from one. C is
  // inactive and stands in no list. Pair names the same glow twice to get two separate children,
  // and its renderQueue of 3100 is what they start with.
  return {
      {"Effects/Wave.prefab.json", R"({
        "name": "Wave",
        "components": [{"class": "EffectController", "lifeTime": -1,
                        "curveAnimationArray": ["./A", null, "./B"]}],
        "children": [
          {"name": "A", "components": [{"class": "QVCurveAnimation", "mDuration": 1}]},
          {"name": "B", "components": [{"class": "QVCurveAnimation", "mDuration": 1}],
           "children": [{"name": "C", "active": false, "components": [
             {"class": "QVCurveAnimation", "mDuration": 1}]}]}]
      })"},
      {"Effects/Glow.prefab.json", R"({
        "name": "Glow",
        "components": [{"class": "EffectController", "lifeTime": -1, "allRenderNodes": ["./Quad"]}],
        "children": [{"name": "Quad", "components": [
          {"class": "MeshRenderer", "materials": [{"builtInShader": "Unlit/Texture"}]}]}]
      })"},
      {"Effects/Pair.prefab.json", R"({
        "name": "Pair",
        "components": [{"class": "EffectControllerGroup", "lifeTime": -1, "renderQueue": 3100,
                        "prefabs_path": ["Effects/Glow", "Effects/Glow"]}]
      })"},
      {"Effects/Charm.prefab.json", R"({
        "name": "Charm",
        "components": [{"class": "EffectController", "lifeTime": -1, "m_RefLua": "."},
                       {"class": "LuaBehaviour", "ScriptName": "Charm"}]
      })"},
  };
}

class EffectExtrasTest : public test::BattleTest {
 protected:
  // The Charm prefab has a behaviour whose script is named Charm; the last line of this body gives
  // that name an empty global table.
  EffectExtrasTest() : BattleTest(ExtraSources()) {
    vm.Publish<EffectController>();
    vm.Publish<EffectControllerGroup>();
    vm.Publish<EffectManager>();
    vm.Publish<QVCurveAnimation>();
    LuaInstance::instance().table_table_ref = LuaRef::Global("table");
    vm.Run("Charm = {}");
  }
  ~EffectExtrasTest() override { EffectManager::ForgetInstance(); }

  // Plays through the hero, so no separate binding call is needed, and leaves the effect in fx for
  // the script calls that follow.
  Handle<EffectController> Play(const std::string& path) {
    vm.Run("fx = hero:PlayEffectWithReturn('" + path + "', false)");
    return vm.Eval<Handle<EffectController>>("fx");
  }
  // Reads the material that belongs to the renderer itself, which is where SetRenderQueue takes
  // effect. The effect needs at least one entry in allRenderNodes.
  static int QueueOf(const Handle<EffectController>& effect) {
    return effect->allRenderNodes[0]->get_material()->get_renderQueue();
  }

  const Ref<AvatarControl> hero = SpawnHero();
};

TEST_F(EffectExtrasTest, CurveAnimationsPlayAndStopByNumberFromOne) {
  const Handle<EffectController> wave = Play("Effects/Wave");
  const Handle<QVCurveAnimation> a = wave->curveAnimationArray[0];
  const Handle<QVCurveAnimation> b = wave->curveAnimationArray[2];
  const auto playing = [&] { return std::pair{a->get_enable(), b->get_enable()}; };
  EXPECT_EQ(wave->GetAllCurveAnimations().size(), 3);
  EXPECT_EQ(playing(), std::pair(true, true)) << "played with the effect";

  vm.Run("fx:StopAllCurveAnimations()");
  EXPECT_EQ(playing(), std::pair(false, false));
  using Row = std::pair<std::string, std::pair<bool, bool>>;
  // The rows build on one another: each starts from the state the row before left. Number n means
  // slot n - 1, so 3 reaches B in slot 2 and 1 reaches A in slot 0, while 0 and 4 fall outside and
  // change nothing. B is still playing in the fifth row, hence both are on.
  for (const auto& [call, expected] : {
           Row{"fx:PlayCurveAnimationByIndex(0)", {false, false}},
           Row{"fx:PlayCurveAnimationByIndex(4)", {false, false}},
           Row{"fx:PlayCurveAnimationByIndex(2)", {false, false}},  // An empty slot.
           Row{"fx:PlayCurveAnimationByIndex(3)", {false, true}},
           Row{"fx:PlayCurveAnimationByIndex(1)", {true, true}},
           Row{"fx:StopCurveAnimationByIndex(3)", {true, false}},
       }) {
    vm.Run(call);
    EXPECT_EQ(playing(), expected) << call;
  }

  // Replay reaches the one below them too, even inactive.
  vm.Run("fx:StopAllCurveAnimations(); fx:Replay()");
  const Handle<Transform> c = wave->get_transform()->Find("B/C");
  EXPECT_TRUE(c->get_gameObject()->get_activeSelf());
  EXPECT_TRUE(c->get_gameObject()->GetComponent<QVCurveAnimation>()->get_enable());
  EXPECT_EQ(playing(), std::pair(true, true));
}

TEST_F(EffectExtrasTest, ARenderQueueGoesToTheRenderersOwnMaterialsAndToAGroupsChildren) {
  const Handle<EffectController> glow = Play("Effects/Glow");
  // Taken before the queue changes, so the test can tell the renderer's own material from the one
  // it shares with the template.
  const Ref<Material> shared = glow->allRenderNodes[0]->get_sharedMaterial();
  vm.Run("fx:SetRenderQueue(3200)");
  EXPECT_EQ(QueueOf(glow), 3200);
  EXPECT_NE(shared->get_renderQueue(), 3200) << "the template's material is left alone";

  // Play gives a handle to the base type; the cast is valid because Pair's prefab holds an
  // EffectControllerGroup. From here on fx is the group.
  const auto& pair = static_cast<EffectControllerGroup&>(*Play("Effects/Pair"));
  ASSERT_EQ(pair.effect_instances.size(), 2);
  for (const Handle<EffectController>& child : pair.effect_instances)
    EXPECT_EQ(QueueOf(child), 3100);
  vm.Run("fx:SetRenderQueue(3300)");
  for (const Handle<EffectController>& child : pair.effect_instances)
    EXPECT_EQ(QueueOf(child), 3300);
  // A queue of -1 is stored on the group but not handed on, so the children keep 3300.
  vm.Run("fx:SetRenderQueue(-1)");
  for (const Handle<EffectController>& child : pair.effect_instances)
    EXPECT_EQ(QueueOf(child), 3300);
  EXPECT_EQ(pair.renderQueue, -1);
}

TEST_F(EffectExtrasTest, TheAvatarPlaysUnderAParentWithAFadeOrForItsScriptTable) {
  // The banner stands off the origin at twice the size, so the effect's position shows that it
  // hangs from the banner. Its local scale stays 1, which makes it twice as large in the world.
  const Handle<GameObject> banner = NewObject("Banner");
  banner->transform().set_position({5, 5, 0});
  banner->transform().set_localScale({2, 2, 2});
  vm.SetGlobal("banner", banner->get_transform());
  const Handle<EffectController> glow =
      vm.Eval<Handle<EffectController>>("hero:PlayBronEffect('Effects/Glow', banner)");
  ASSERT_TRUE(glow);
  EXPECT_EQ(glow->get_transform()->get_parent(), banner->get_transform());
  EXPECT_THAT(glow->get_transform()->get_position(), IsNear({5, 5, 0}));
  EXPECT_THAT(glow->get_transform()->get_localScale(), IsNear({1, 1, 1}));

  // Of these prefabs Charm alone sets m_RefLua, here to its own object, and gives a script table.
  // An effect without it and a path without a prefab both give nil.
  EXPECT_TRUE(vm.Eval<bool>("type(hero:PlayEffectWithReturnRefLua('Effects/Charm')) == 'table'"));
  EXPECT_TRUE(vm.Eval<bool>("hero:PlayEffectWithReturnRefLua('Effects/Glow') == nil"));
  EXPECT_TRUE(vm.Eval<bool>("hero:PlayEffectWithReturnRefLua('Effects/Missing') == nil"));
  log.TakeErrors();

  // The four arguments end up, in order, in the four fields checked below. The two flags differ
  // and so do the two numbers, so a swap within either pair would be noticed.
  vm.Run("hero:PlayEffectAlpha(true, false, 0.5, 0.25)");
  const Handle<AlphaParticleChange> fade = hero->game_object->GetComponent<AlphaParticleChange>();
  ASSERT_TRUE(fade);
  EXPECT_TRUE(fade->haveAlphaAnimReverse);
  EXPECT_FALSE(fade->mTriggerAlphaAnimReverse);
  EXPECT_FLOAT_EQ(fade->alphaAnimTimeReverse, 0.5f);
  EXPECT_FLOAT_EQ(fade->alphaEnd, 0.25f);
}

}  // namespace
}  // namespace client
