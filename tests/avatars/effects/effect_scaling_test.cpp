// How effects scale, turn and fade with what they are bound to.

#include "animation/looks/alpha_particle_change.h"
#include "avatars/effects/effect_controller.h"
#include "avatars/effects/effect_manager.h"
#include "support/battle/battle_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;

// Sparks whose sizes, speeds, offset and trail grow with the target; a glow that fades in over
// half a second and out over 0.4 s of a delayed stop of 0.6 s.
test::Sources ScalingSources() {
  // Sparks has one size for all axes and Streaks, through startSize3D, one per axis, so both ways
  // of scaling are covered. Trail is not named in WorldScaleParticleArray, yet it must scale with
  // them.
  return {
      {"Effects/Grow.prefab.json", R"({
        "name": "Grow",
        "components": [{"class": "EffectController", "lifeTime": -1, "syncScale": false,
                        "positionOffset": [1, 0, 0], "WorldScaleParticleArray": ["./Sparks", "./Streaks"]}],
        "children": [
          {"name": "Sparks", "components": [{"class": "ParticleSystem",
            "startSize": {"min": 0.5, "max": 1}, "startSpeed": {"min": 2, "max": 4}}]},
          {"name": "Streaks", "components": [{"class": "ParticleSystem", "startSize3D": true,
            "startSizeX": {"min": 0.4, "max": 0.4}, "startSizeY": {"min": 0.2, "max": 0.2}}]},
          {"name": "Trail", "components": [
            {"class": "TrailRenderer", "startWidth": 0.2, "endWidth": 0.1}]}]
      })"},
      {"Effects/Fade.prefab.json", R"({
        "name": "Fade",
        "components": [{"class": "EffectController", "lifeTime": -1, "stopOnDelay": true,
                        "endDelayTime": 0.6, "particleSystemArray": ["./Glow"],
                        "haveAlphaAnimForward": true, "alphaAnimTimeForward": 0.5,
                        "haveAlphaAnimReverse": true, "alphaAnimTimeReverse": 0.4}],
        "children": [{"name": "Glow", "components": [
          {"class": "ParticleSystem"},
          {"class": "ParticleSystemRenderer", "materials": [
            {"builtInShader": "Unlit/Texture", "colors": {"_Color": [1, 1, 1, 0.8]}}]}]}]
      })"},
  };
}

// Binds effects to a hand-made node whose bone is a plain object at (3, 0, 0), so a test can set
// the bone's scale itself and no animation overwrites it. Pivot and node are members and thus
// exist before the constructor's body links them.
class EffectScalingTest : public test::BattleTest {
 protected:
  EffectScalingTest() : BattleTest(ScalingSources()) {
    vm.Publish<EffectController>();
    vm.Publish<EffectManager>();
    vm.Publish<AlphaParticleChange>();
    vm.Publish<BindBoneNode>();
    pivot->transform().set_position({3, 0, 0});
    node->bone_trans_ = pivot->get_transform();
    vm.SetGlobal("pivot_node", node);
  }
  ~EffectScalingTest() override { EffectManager::ForgetInstance(); }

  // Bound to a bone that no clip poses.
  Handle<EffectController> Bind(const std::string& path, bool parented) {
    // The effect stays in the script global fx, through which the tests go on driving it; the next
    // call replaces it.
    vm.Run("fx = EffectManager.get_Instance():CreateEffect('" + path + "'); fx:Play(false)");
    const Handle<EffectController> effect = vm.Eval<Handle<EffectController>>("fx");
    // Set before the node is given and the components start, so that both steps already see
    // whether the effect is to be parented.
    effect->bindToNode = parented;
    vm.Run("fx:set_TargetBoneNode(pivot_node); fx:StartComponent(false)");
    return effect;
  }

  const Ref<AvatarControl> hero = SpawnHero();
  const Handle<GameObject> pivot = NewObject("Pivot");
  const Ref<BindBoneNode> node = MakeRef<BindBoneNode>();
};

TEST_F(EffectScalingTest, ParticleScalingMultipliesTheValuesAtWakeUpToTheBound) {
  const Handle<EffectController> grow = Bind("Effects/Grow", true);
  const Handle<ParticleSystem> sparks = grow->WorldScaleParticleArray[0];
  const Handle<ParticleSystem> streaks = grow->WorldScaleParticleArray[1];
  const Handle<TrailRenderer> trail =
      grow->get_transform()->Find("Trail")->get_gameObject()->GetComponent<TrailRenderer>();
  // 1.5 is used as it is; -3 loses its sign and is held to the bound of 2. The second pass must
  // start from the values at wake-up: the largest spark becomes 1 * 2 = 2, not 1.5 * 2 = 3.
  for (const auto& [times, f] : {std::pair{1.5f, 1.5f}, std::pair{-3.0f, 2.0f}}) {
    vm.Run("fx:ScaleParticleSystemSize(" + std::to_string(times) + ")");
    EXPECT_FLOAT_EQ(sparks->startSize.min, 0.5f * f) << times;
    EXPECT_FLOAT_EQ(sparks->startSize.max, 1 * f);
    EXPECT_FLOAT_EQ(sparks->startSpeed.min, 2 * f);
    EXPECT_FLOAT_EQ(sparks->startSpeed.max, 4 * f);
    EXPECT_FLOAT_EQ(streaks->startSizeX.max, 0.4f * f) << "sized per axis";
    EXPECT_FLOAT_EQ(streaks->startSizeY.min, 0.2f * f);
    // The offset along x is 1 in the prefab, so it equals the factor.
    EXPECT_THAT(grow->positionOffset, IsNear({f, 0, 0}));
    EXPECT_FLOAT_EQ(trail->startWidth, 0.2f * f);
    EXPECT_FLOAT_EQ(trail->endWidth, 0.1f * f);
  }

  // With WorldFollowScale, a parented effect follows its bone's world height every frame.
  grow->WorldFollowScale = true;
  // Only the height differs from one, which shows that the y axis gives the factor. The result, 1
  // * 1.25, also replaces the factor of 2 left by the loop.
  pivot->transform().set_localScale({1, 1.25f, 1});
  RunFrames(1);
  EXPECT_FLOAT_EQ(sparks->startSize.max, 1.25f);
}

TEST_F(EffectScalingTest, AFollowingEffectTakesTheBonesScaleByItsRules) {
  struct Case {
    const char* rule;
    Vector3 bone;
    Vector3 expected;
  };
  // Only x and y follow, so z stays 1 whatever the bone has. In the first case x = 3 is held to 2;
  // in the second -1.5 becomes 1.5; in the third just the sign of x is taken, so y stays 1.
  for (const Case& c : {
           Case{"axes", {3, 1.5f, 4}, {2, 1.5f, 1}},
           Case{"no direction", {-1.5f, 1.5f, 4}, {1.5f, 1.5f, 1}},
           Case{"direction only", {-3, 1.5f, 4}, {-1, 1, 1}},
       }) {
    // The bone still has the scale of the case before, so it goes back to one before the effect is
    // bound.
    pivot->transform().set_localScale(Vector3::get_one());
    const Handle<EffectController> grow = Bind("Effects/Grow", false);
    grow->followScaleX = grow->followScaleY = true;
    // The string_view makes this a comparison of the text; two plain char pointers would be
    // compared by address.
    grow->FollowScaleNoDir = c.rule == std::string_view("no direction");
    grow->OnlyFollowDir = c.rule == std::string_view("direction only");
    // Bind has already started the effect without these rules, so it is started again with them in
    // place, before the bone is scaled.
    vm.Run("fx:StartComponent(true)");
    pivot->transform().set_localScale(c.bone);
    RunFrames(1);
    EXPECT_THAT(grow->get_transform()->get_localScale(), IsNear(c.expected)) << c.rule;
    // Sends the effect to the cache for the next pass, which is why each pass writes both rule
    // flags and leaves none to chance.
    vm.Run("fx:Stop()");
  }
}

TEST_F(EffectScalingTest, AnEffectCanGrowWithTheUnitThatPlaysIt) {
  const Handle<EffectController> grow = Bind("Effects/Grow", false);
  grow->IsFollowTargetAvatarScale = true;
  // Stopping the effect caches it, so the hero's play below gets this very instance, with the flag
  // still set.
  vm.Run("fx:Stop()");
  ASSERT_EQ(vm.Eval<Handle<EffectController>>("hero:PlayEffectWithReturn('Effects/Grow', false)"),
            grow);
  // The unit grows only after the play, so the effect has to follow the scale while it runs and
  // not just read it at the start.
  hero->game_object->transform().set_localScale({2, 2, 2});
  RunFrames(1);
  EXPECT_THAT(grow->get_transform()->get_localScale(), IsNear({2, 2, 2}));
}

TEST_F(EffectScalingTest, TurningByMoveDirectionPointsTheEffectsBackAlongTheMove) {
  const Handle<EffectController> grow = Bind("Effects/Grow", false);
  grow->FollowRotation = FollowRotWay::FollowPosOffset;
  // The move from the ground line to y = 5 goes straight up, so the effect's -x end must come to
  // point along (0, 1, 0), a turn of -90 degrees.
  vm.Run("fx:SetEffectOwner(hero); hero:SetPosition(0, 5)");
  RunFrames(1);
  const Transform& turned = *grow->get_transform();
  const Vector3 back{-1, 0, 0};
  EXPECT_THAT(turned.get_rotation() * back, IsNear({0, 1, 0}, 1e-3f));

  // A negative x scale swaps the ends, so the turn becomes +90 degrees. The hero does not move
  // again before the next frame; the direction of the last move still counts.
  grow->get_transform()->set_localScale({-1, 1, 1});
  RunFrames(1);
  const Vector3 front{1, 0, 0};
  EXPECT_THAT(turned.get_rotation() * front, IsNear({0, 1, 0}, 1e-3f))
      << "mirrored, its other end leads";
}

TEST_F(EffectScalingTest, AGlowFadesInAtPlayAndOutAtItsDelayedStop) {
  const Handle<EffectController> fade = Bind("Effects/Fade", true);
  // The same material is read to the end of the test, also after the effect has been stopped and
  // played again.
  const Ref<Material> glow =
      fade->particleSystemArray[0]->get_gameObject()->GetComponent<Renderer>()->get_materials()[0];
  const auto alpha = [&] { return glow->GetColor("_Color").a; };
  RunFor(0.25);
  // Half of the 0.5 s fade has passed, so alpha is half of the material's own 0.8. The tolerance
  // leaves room for whole frames.
  EXPECT_NEAR(alpha(), 0.4f, 0.06f);
  RunFor(0.5);
  // The fade ends at the material's 0.8 and not at 1.
  EXPECT_FLOAT_EQ(alpha(), 0.8f);

  vm.Run("fx:StopWithCondition()");
  // Half of the 0.4 s fade out gives 0.4 again; at 0.5 s it has reached 0, and the stop follows at
  // 0.6 s, before the last check at 0.7 s.
  RunFor(0.2);
  EXPECT_NEAR(alpha(), 0.4f, 0.07f);
  RunFor(0.3);
  EXPECT_FLOAT_EQ(alpha(), 0);
  EXPECT_TRUE(fade->get_Alive()) << "the delay outlasts the fade";
  RunFor(0.2);
  EXPECT_FALSE(fade->get_Alive());

  vm.Run("fx:Play(false)");
  RunFrames(1);
  // At 0.8 per half second, alpha needs about 0.06 s to reach 0.1, so one frame stays below it. A
  // glow that kept its full alpha from before would not.
  EXPECT_LT(alpha(), 0.1f) << "fades in again from nothing";

  vm.Run("fx:SetEffectAlpha(true, true, 0.3, 0.2)");
  // The component sits on the effect's own object and not on the glow. Its fields are read without
  // running a frame, so the call must fill them at once.
  const Handle<AlphaParticleChange> added =
      fade->get_gameObject()->GetComponent<AlphaParticleChange>();
  ASSERT_TRUE(added);
  EXPECT_TRUE(added->haveAlphaAnimReverse && added->mTriggerAlphaAnimReverse);
  EXPECT_FLOAT_EQ(added->alphaAnimTimeReverse, 0.3f);
  EXPECT_FLOAT_EQ(added->alphaEnd, 0.2f);
}

}  // namespace
}  // namespace client
