/*
 * Plays effects through script calls on a spawned hero and checks from C++ the handles that come
 * back, the hero's list of live effects and the state of the effects themselves. A played effect
 * is bound to a bone and enters the live list; when it ends it leaves the list for the manager's
 * cache, and the next play of the same path takes it from there. Several tests compare handles to
 * see that reuse, so the order of plays and stops within a test matters.
 */
#include "avatars/effects/avatar_effect_manager.h"
#include "avatars/effects/effect_controller.h"
#include "avatars/effects/effect_controller_group.h"
#include "avatars/effects/effect_manager.h"
#include "support/battle/battle_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;

// A spark of half a second on bone 0 (the hero's hand), drawn by one particle renderer; a slash
// that stops with a delay and at each change of animation state.
test::Sources EffectSources() {
  // Paths carry the suffix .prefab.json here, while the scripts ask for them without it. A
  // lifeTime of -1 keeps an effect playing until it is stopped. The audio sources have playOnAwake
  // off, so a sound heard on an AudioPoint was started by the effect code. Chime is a group that
  // plays Ping as its child.
  return {
      {"Effects/Spark.prefab.json", R"({
        "name": "Spark",
        "components": [{"class": "EffectController", "lifeTime": 0.5,
                        "particleSystemArray": ["./Glow"], "allRenderNodes": ["./Glow"],
                        "HitEffDirWay": "SameHitNorDir"}],
        "children": [{"name": "Glow", "components": [
          {"class": "ParticleSystem"}, {"class": "ParticleSystemRenderer"}]}]
      })"},
      {"Effects/Ping.prefab.json", R"({
        "name": "Ping",
        "components": [{"class": "EffectController", "lifeTime": -1}],
        "children": [{"name": "AudioPoint", "components": [
          {"class": "AudioSource", "clip": "Sounds/Hit.wav", "playOnAwake": false}]}]
      })"},
      {"Effects/Chime.prefab.json", R"({
        "name": "Chime",
        "components": [{"class": "EffectControllerGroup", "lifeTime": -1,
                        "prefabs_path": ["Effects/Ping"]}],
        "children": [{"name": "AudioPoint", "components": [
          {"class": "AudioSource", "clip": "Sounds/Hit.wav", "playOnAwake": false}]}]
      })"},
      {"Effects/Slash.prefab.json", R"({
        "name": "Slash",
        "components": [{"class": "EffectController", "lifeTime": -1, "stopOnDelay": true,
                        "endDelayTime": 0.3, "stopOnAnimStateEnd": true}]
      })"},
  };
}

class AvatarEffectsTest : public test::BattleTest {
 protected:
  AvatarEffectsTest() : BattleTest(EffectSources()) {
    vm.Publish<EffectController>();
    vm.Publish<EffectControllerGroup>();
    vm.Publish<EffectManager>();
  }
  // The manager is one shared instance; forgetting it keeps effects cached by one test from being
  // handed to the next.
  ~AvatarEffectsTest() override { EffectManager::ForgetInstance(); }

  Handle<EffectController> Eval(const std::string& expression) {
    return vm.Eval<Handle<EffectController>>(expression);
  }
  std::size_t Live() const { return hero->effects()->live().size(); }

  // Built after the base class has its prefabs but before the constructor body publishes the
  // effect classes. The scripts know the same unit as hero.
  const Ref<AvatarControl> hero = SpawnHero();
};

TEST_F(AvatarEffectsTest, TheScriptsPlayWithoutAResultOrWithOne) {
  EXPECT_EQ(vm.Show("hero:PlayEffect('Effects/Spark')"), "");
  EXPECT_EQ(Live(), 1);
  const Handle<EffectController> second = Eval("hero:PlayEffectWithReturn('Effects/Spark', false)");
  ASSERT_EQ(Live(), 2);
  EXPECT_EQ(second, hero->effects()->live()[1]);
  EXPECT_FALSE(Eval("hero:HitEffectOnBoneID('', nil, nil, 0)"));
}

// The spark lives 0.5 s, so 0.6 s carries it past its end. The handle stays good afterwards
// because the object is kept in the cache rather than destroyed, and the next play returns that
// same object.
TEST_F(AvatarEffectsTest, APlayedEffectHangsOnItsBoneUntilItGoesBackToTheCache) {
  const Handle<EffectController> spark = Eval("hero:PlayEffectWithReturn('Effects/Spark', false)");
  ASSERT_TRUE(spark);
  EXPECT_EQ(spark->get_transform()->get_parent(), hero->game_object->transform().Find("Root/Arm"));
  EXPECT_THAT(spark->get_transform()->get_position(), IsNear({0, 2, 0}));
  EXPECT_EQ(Live(), 1);

  RunFor(0.6);
  EXPECT_EQ(Live(), 0);
  EXPECT_FALSE(spark->effectControl);
  EXPECT_EQ(Eval("hero:PlayEffectWithReturn('Effects/Spark', false)"), spark) << "from the cache";
  EXPECT_FALSE(Eval("hero:PlayEffectWithReturn('Effects/Missing', false)"));
  EXPECT_FALSE(Eval("hero:PlayEffectWithReturn('', false)"));
  log.TakeErrors();
}

// The slash fades for 0.3 s. The second stop comes at 0.2 s and the last check at 0.4 s: had that
// stop started the delay anew, the slash would live until 0.5 s and the check would fail.
TEST_F(AvatarEffectsTest, ADelayedStopKeepsTheEffectListedUntilItsDelayEnds) {
  const Handle<EffectController> slash = Eval("hero:PlayEffectWithReturn('Effects/Slash', false)");
  EXPECT_EQ(Eval("hero:StopEffect('Effects/Slash')"), slash);
  RunFor(0.2);
  EXPECT_EQ(Eval("hero:StopEffect('Effects/Slash')"), slash) << "still fading, found again";
  EXPECT_TRUE(slash->get_Alive());
  RunFor(0.2);
  EXPECT_FALSE(slash->get_Alive());
  EXPECT_EQ(Live(), 0);
  EXPECT_FALSE(Eval("hero:StopEffect('Effects/Slash')"));
}

TEST_F(AvatarEffectsTest, AUnitWithoutAModelStillPlaysAndStopsEffects) {
  vm.Run("ghost = Spawn('')");
  EXPECT_FALSE(vm.Eval<Ref<AvatarControl>>("ghost")->game_object);
  EXPECT_TRUE(Eval("ghost:PlayEffectWithReturn('Effects/Spark', false)"));
  EXPECT_TRUE(Eval("ghost:PlayEffectRotation(0, 'Effects/Spark', 1, 0)"));
  const Handle<EffectController> slash = Eval("ghost:PlayEffectWithReturn('Effects/Slash', false)");
  ASSERT_TRUE(slash);
  EXPECT_EQ(Eval("ghost:StopEffect('Effects/Slash')"), slash) << "a delayed stop";

  // Without a path nothing but the list is made: the size and the facing stay.
  vm.Run("hero:InitAvatar('Unit', '', 8, -1, 0, 5)");
  EXPECT_EQ(vm.Eval<float>("hero:GetEffectScaleSize(0)"), 1);
}

// Slash sets stopOnAnimStateEnd and Spark does not, so the same state change marks just one of
// them. The mark comes first and the end only after the 0.3 s delay, which the 0.4 s run outlasts.
TEST_F(AvatarEffectsTest, AChangeOfAnimationStateStopsTheBreakableEffects) {
  const Handle<EffectController> slash = Eval("hero:PlayEffectWithReturn('Effects/Slash', false)");
  const Handle<EffectController> spark = Eval("hero:PlayEffectWithReturn('Effects/Spark', false)");
  vm.Run("hero:SetTrigger('attack')");
  RunFrames(2);
  EXPECT_TRUE(slash->get_TriggerStop());
  EXPECT_FALSE(spark->get_TriggerStop());
  RunFor(0.4);
  EXPECT_FALSE(slash->get_Alive());
}

TEST_F(AvatarEffectsTest, TheSixthHitEffectStopsTheFirst) {
  std::vector<Handle<EffectController>> hits;
  // No time is run inside the loop, so no spark ends by its lifetime: room for the sixth has to
  // come from the limit of five.
  for (int i = 0; i < 6; ++i) {
    // A nil point stands for zero.
    hits.push_back(Eval("hero:HitEffectOnBoneID('Effects/Spark', nil, Vector2.new(0, -1), 1)"));
    ASSERT_TRUE(hits.back()) << i;
  }
  EXPECT_EQ(hits[5], hits[0]) << "the first stopped, into the cache, before the sixth was made";
  EXPECT_TRUE(hits[1]->get_Alive());
  EXPECT_EQ(hero->effects()->hits().size(), 5);
  EXPECT_EQ(hits[5]->bindPosition, 1) << "kept on the cached effect";
  EXPECT_THAT(hits[5]->get_transform()->get_up(), IsNear({0, -1, 0}));
}

TEST_F(AvatarEffectsTest, AnEffectPlaysItsHitSoundUnlessItIsAHitEffect) {
  const Handle<EffectController> ping = Eval("hero:PlayEffectWithReturn('Effects/Ping', false)");
  const Handle<GameObject> point = ping->get_transform()->Find("AudioPoint")->get_gameObject();
  EXPECT_THAT(SoundsOn(point), testing::ElementsAre("Hit"));
  EXPECT_EQ(ping->get_HitAudio()->maxDistance, 35);

  vm.Run("hero:StopAllEffect()");
  RunFrames(10);
  Eval("hero:HitEffectOnBoneID('Effects/Ping', nil, nil, 0)");
  EXPECT_THAT(SoundsOn(point), testing::IsEmpty());
  vm.Run("hero:StopAllEffect()");

  // A group played as a hit effect still sounds, and so do its children.
  const Handle<EffectController> chime =
      Eval("hero:HitEffectOnBoneID('Effects/Chime', nil, nil, 0)");
  ASSERT_TRUE(chime);
  EXPECT_THAT(SoundsOn(chime->get_transform()->Find("AudioPoint")->get_gameObject()),
              testing::ElementsAre("Hit"));
  // The group's child is the Ping stopped above, taken from the cache, so its sound shows on the
  // same point.
  EXPECT_THAT(SoundsOn(point), testing::ElementsAre("Hit"));
  vm.Run("hero:StopAllEffect()");

  vm.Run(
      "fx = hero:PlayEffectWithReturn('Effects/Ping', false); fx:ChangeAudioClip('Sounds/None')");
  EXPECT_THAT(log.TakeErrors(), testing::Contains("AudioControl.OnLoad clip is null."));
}

// Hiding comes before the play, so the new effect must take on the unit's hidden state as it
// starts. Showing the unit then turns the effect's renderer on with no frame run in between.
TEST_F(AvatarEffectsTest, AHiddenUnitHidesTheEffectsItPlaysLater) {
  vm.Run("hero:set_visiable(false)");
  const Handle<EffectController> spark = Eval("hero:PlayEffectWithReturn('Effects/Spark', false)");
  const Handle<Renderer> glow = spark->allRenderNodes[0];
  EXPECT_FALSE(glow->get_enabled());
  vm.Run("hero:set_visiable(true)");
  EXPECT_TRUE(glow->get_enabled());
}

// Stopping puts the spark in the cache, and the other unit takes the very same object. If the hero
// still counted it as its own, destroying all would take it from its new user. One frame is run
// before the check to give a delayed destruction time to show.
TEST_F(AvatarEffectsTest, DestroyingAllSparesAnEffectThatAnotherUnitTookSince) {
  const Handle<EffectController> spark = Eval("hero:PlayEffectWithReturn('Effects/Spark', false)");
  vm.Run("hero:StopAllEffect(); other = Spawn('Units/Hero')");
  vm.Run("taken = other:PlayEffectWithReturn('Effects/Spark', false)");
  EXPECT_EQ(Eval("taken"), spark);
  vm.Run("hero:DestroyAllEffect()");
  RunFrames(1);
  EXPECT_TRUE(spark);
}

// Each round stops everything and waits 1 s, so that the round before does not affect the count.
// Of two calls 0.3 s apart, type 1 gives one effect and type 0 gives two.
TEST_F(AvatarEffectsTest, ARotatedPlayWaitsOutItsInterval) {
  for (const auto& [type, plays] : {std::pair{1, 1}, std::pair{0, 2}}) {
    const std::string call =
        "hero:PlayEffectRotation(" + std::to_string(type) + ", 'Effects/Slash" + "', 0, 1)";
    vm.Run("hero:StopAllEffect()");
    RunFor(1);
    int played = 0;
    if (Eval(call)) ++played;
    RunFor(0.3);
    if (Eval(call)) ++played;
    EXPECT_EQ(played, plays) << type;
  }
  EXPECT_NEAR(hero->effects()->live().back()->get_transform()->get_eulerAngles().z, 270, 0.01f);
}

}  // namespace
}  // namespace client
