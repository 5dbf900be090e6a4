/*
 * Drives a battle avatar mostly by Lua calls on the script global `hero`, then reads the engine
 * side: the model's transform, its active flag, its sounds. The fixture spawns an avatar before
 * each test body, so a test starts from a unit that already has a model. Many setters only record
 * a target, so the tests step frames before they look. Models are pooled and outlive their avatar,
 * which is why some tests also check the state a model is left in.
 */
#include "avatars/avatar/avatar_control.h"

#include "platform/engine/audio/audio_listener.h"
#include "resources/pool/obj_cache_mgr.h"
#include "support/battle/battle_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class AvatarControlTest : public test::BattleTest {
 protected:
  static std::size_t Listed() { return ObjCacheMgr::Instance().avatars().size(); }
  Transform& body() const { return hero->game_object->transform(); }

  const Ref<AvatarControl> hero = SpawnHero();
  // Initialised after `hero`, whose model it reads. It still names the original model once a
  // change of form or an end gives hero->game_object another value.
  const Handle<GameObject> first_model = hero->game_object;
};

TEST_F(AvatarControlTest, TheFactoryMakesOneAvatarForEachUnit) {
  EXPECT_EQ(vm.Eval<Ref<AvatarControl>>("LuaAvatarFactory.GetAvatarCtr(unit)"), hero);
  EXPECT_EQ(Listed(), 1);
  vm.Run("other = LuaAvatarFactory.GetAvatarCtr({Avatar_Control = {}})");
  EXPECT_EQ(Listed(), 2);

  // The position is set before there is a model and must be waiting for it. Of the arguments, 11
  // comes back as the layer, 2 as z and -1 as the sign of the x scale; the effect scale carries
  // that sign but not the size 3.
  vm.Run("other:SetPosition(3, 4); other:InitAvatar('Wolf', 'Units/Wolf', 11, -1, 2, 0)");
  const Handle<GameObject> wolf = vm.Eval<Handle<GameObject>>("other:game_object()");
  EXPECT_EQ(wolf->get_layer(), 11);
  EXPECT_THAT(wolf->transform().get_position(), IsNear({3, 4, 2}));
  EXPECT_THAT(wolf->transform().get_localScale(), IsNear({-3, 3, 3}));
  EXPECT_EQ(vm.Eval<float>("other:GetEffectScaleSize(0)"), -1);
}

TEST_F(AvatarControlTest, GlidesToEachTargetOverOneLogicFrame) {
  // Only the latest target counts. Three frames make half the way from x 0 to 6, so a glide lasts
  // six frames.
  vm.Run("hero:SetPositionZ(3); hero:SetPosition(9, 9); hero:SetPosition(6, 0)");
  RunFrames(3);
  EXPECT_THAT(body().get_position(), IsNear({3, 0, 3}));
  // A new target starts from where the body is, (3, 0): one frame brings a sixth of 6, and x stops
  // heading for 6.
  vm.Run("hero:SetPosition(3, 6)");
  RunFrames(1);
  EXPECT_THAT(body().get_position(), IsNear({3, 1, 3}));
  RunFrames(10);
  EXPECT_THAT(body().get_position(), IsNear({3, 6, 3}));

  vm.Run("hero:SetPosition(0, 0); hero:SetPositionImmi(1, 1)");
  RunFrames(10);
  EXPECT_THAT(body().get_position(), IsNear({1, 1, 3}));
}

TEST_F(AvatarControlTest, ATurnFinishesAChangeOfSizeFirst) {
  const Vector3 base = hero->get_BaseSize();
  vm.Run("hero:ChangeSize(3, 1, false)");
  RunFor(0.5);
  EXPECT_THAT(body().get_localScale(), IsNear(base * 2, 0.1f * base.get_magnitude()));
  // The turn comes at about twice the size, 1 + (3 - 1) * 0.5, yet the scale ends at the full 3
  // with x mirrored.
  vm.Run("hero:OnDirChange(-1)");
  RunFor(1);
  EXPECT_THAT(body().get_localScale(), IsNear(Vector3::Scale(base, {-3, 3, 3})));
}

TEST_F(AvatarControlTest, PathsTakeTheirTimeInTicksAndOutrankTheTarget) {
  vm.Run("hero:SetPosition(-9, -9); hero:PlayPositionLine(10, 0, 0, 0, 4, 2, 1)");
  RunFor(0.5);
  EXPECT_THAT(body().get_localPosition(), IsNear({2, 1, 0}, 0.1f));
  RunFor(0.6);
  // The line has run out by now, 1.1 seconds after a start that took ten ticks, or one second. The
  // middle of (4, 2) to (8, 2) is (6, 2), raised by 0.5 of the distance 4 to y 4.
  vm.Run("hero:PlayPositionParabola(10, 0, 4, 2, 8, 2, 0.5)");
  RunFor(0.5);
  EXPECT_THAT(body().get_localPosition(), IsNear({6, 4, 0}, 0.2f));
}

TEST_F(AvatarControlTest, SmoothingKeepsToTheMoveSpeedExceptInAForcedMove) {
  // An unsmoothed glide would have arrived after six frames; here 15 frames cover half a unit.
  vm.Run("hero:needSmoothPos(true); hero:SetPosition(1, 0)");
  RunFrames(15);
  EXPECT_THAT(body().get_position(), IsNear({0.5f, 0, 0}));
  vm.Run("hero:OnForceMove(1); hero:SetPosition(5, 0)");
  RunFrames(7);
  EXPECT_THAT(body().get_position(), IsNear({5, 0, 0}));
}

TEST_F(AvatarControlTest, OutOfViewItJumps) {
  AddCamera();
  vm.Run("hero:SetPosition(0, 5.9); hero:CheckView()");
  EXPECT_TRUE(vm.Eval<bool>("hero:get_IsView()"));
  // No frame runs between the two checks, so the view is judged by the height last asked for, with
  // its edge between 5.9 and 6.1.
  vm.Run("hero:SetPosition(0, 6.1); hero:SetPositionZ(2); hero:CheckView()");
  RunFrames();
  EXPECT_THAT(body().get_position(), IsNear({0, 6.1f, 2}));
}

TEST_F(AvatarControlTest, DyingByAnimationEndsAtRecycleAndTheModelServesTheNextUnit) {
  vm.Run("hero:OnDirChange(-1); hero:SetTrigger('die'); hero:Destroy(true)");
  EXPECT_EQ(Listed(), 0);
  RunFor(0.9);
  EXPECT_TRUE(first_model->get_activeSelf());
  EXPECT_NE(hero->get_ObjRef(), -1);
  RunFor(0.2);
  EXPECT_FALSE(first_model->get_activeSelf());
  EXPECT_EQ(hero->get_ObjRef(), -1);

  const Ref<AvatarControl> next = SpawnHero();
  EXPECT_EQ(next->game_object, first_model);
  EXPECT_THAT(next->get_BaseSize(), IsNear({1, 1, 1}));
  // The script's `hero` is the new avatar by now, the C++ `hero` still the ended one. If the ended
  // one's calls reached the shared model, the attack would break off before its hit.
  vm.Run("function OnHit() hit = true end; hero:SetTrigger('attack')");
  hero->SetTrigger("die");  // The ended avatar has no hold on the model any more.
  hero->Destroy(false);
  RunFor(0.6);
  EXPECT_TRUE(vm.Eval<bool>("hit"));
}

TEST_F(AvatarControlTest, AClipEventChangesTheFormInPlace) {
  // The path is appended, so that being told twice would show as a doubled string.
  vm.Run(R"(
    function unit:OnFormChange(path) self.form = (self.form or "") .. path end
    hero:SetIsMainPlayer(true); hero:OnDirChange(-1); hero:SetPositionImmi(2, 3)
    hero:ForceEnterState("Morph"); hero:SetBool("run", true, false))");
  RunFrames(31);
  vm.Run("hero:ChangeForm('Units/Wolf', '', 0)");

  EXPECT_EQ(vm.Eval<std::string>("unit.form"), "Units/Wolf");
  EXPECT_EQ(hero->GetCurClipName(), "Dash");
  EXPECT_TRUE(hero->GetBool("run"));
  EXPECT_TRUE(hero->animation_->get_IsMainPlayer());
  EXPECT_THAT(body().get_position(), IsNear({2, 3, 0}, 0.1f));
  EXPECT_THAT(body().get_localScale(), IsNear({-1, 1, 1}));
  EXPECT_FALSE(first_model->get_activeSelf());
  EXPECT_THAT(first_model->transform().get_localScale(), IsNear({1, 1, 1}));
}

TEST_F(AvatarControlTest, AFormChangeSurvivesABadPathNoModelAndItsOwnEnd) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    vm.Run("hero:ChangeForm('Units/None', '', 0)");
    EXPECT_THAT(log.TakeErrors(),
                Contains("[AvatarControl] GetNewGameObj avatar == null! path : Units/None"));
  }
  EXPECT_EQ(hero->game_object, first_model);

  // The callback ends the avatar in the middle of its own change; the old model must not stay
  // active, nor a nameless object remain.
  vm.Run(R"(
    function unit:OnFormChange() hero:Destroy(false) end
    hero:ChangeForm("Units/Wolf", "Attack", 0))");
  EXPECT_FALSE(hero->game_object || first_model->get_activeSelf() ||
               GameObject::Find("NoNameAvatar"));

  vm.Run(R"(
    hero = LuaAvatarFactory.GetAvatarCtr({})
    hero:SetPosition(1, 2); hero:ChangeForm("Units/Hero", "Run", 0))");
  EXPECT_TRUE(first_model->get_activeSelf());
  EXPECT_THAT(first_model->transform().get_position(), IsNear({1, 2, 0}));
}

TEST_F(AvatarControlTest, FollowingTheMoveDirectionEndsWithTheState) {
  hero->MoveDir = {0, 1, 0};
  vm.Run("hero:SetFollowMoveDir(true)");
  RunFrames();
  EXPECT_THAT(body().get_right(), IsNear({0, -1, 0}));
  // MoveDir still points up, so only the new state can have turned the model back.
  vm.Run("hero:SetTrigger('attack')");
  RunFrames();
  EXPECT_THAT(body().get_right(), IsNear({1, 0, 0}));
}

TEST_F(AvatarControlTest, ABulletPointsAlongItsFlight) {
  const Ref<AvatarControl> arrow = SpawnHero("Units/Arrow");
  const auto tip = [&] { return arrow->GetTran()->TransformVector(Vector3::get_right()); };
  // (3, 4) has length 5, hence (0.6, 0.8), and it applies without a frame. The later move from the
  // origin to (-4, 3) gives (-0.8, 0.6) in the same way.
  arrow->SetBulletFollowDir(true, false, {3, 4});
  EXPECT_THAT(tip(), IsNear({0.6f, 0.8f, 0}));
  arrow->SetPosition(-4, 3);
  RunFrames();
  EXPECT_THAT(tip(), IsNear({-0.8f, 0.6f, 0}));
  arrow->SetPositionZ(0);  // Which forgets the direction.
  RunFrames();
  EXPECT_THAT(tip(), IsNear({-0.8f, 0.6f, 0}));
}

TEST_F(AvatarControlTest, TheMainPlayerCarriesTheListenerAndTheTip) {
  const Handle<GameObject> ear = NewObject("AudioListener");
  vm.Run(R"(
    hero:SetIsMainPlayer(true); hero:SetPositionImmi(2, 0); hero:DieAudioEffect(true)
    hero:SetPlayerDirTargetPos("Units/Arrow", 2, 9))");
  RunFrames();
  const Transform& tip = GameObject::Find("Arrow(Clone)")->transform();
  EXPECT_THAT(tip.get_position(), IsNear({2, 1.3f, 0}));
  EXPECT_THAT(-tip.get_right(), IsNear({0, 1, 0}));
  EXPECT_THAT(ear->transform().get_position(), IsNear({2, 0, -30}));
  EXPECT_EQ(ear->GetComponent<AudioLowPassFilter>()->get_cutoffFrequency(), 2450);
}

TEST_F(AvatarControlTest, OnlyTheMainPlayerIsHeardAndStopsWhereItPlayed) {
  AddCamera();
  vm.Run("hero:CreateAudioPoint(); hero:PlayAudio('Sounds/Hit', false)");
  EXPECT_THAT(SoundsOn(hero->audioPoint), IsEmpty());
  vm.Run("hero:SetIsMainPlayer(true); hero:PlayAudio('Sounds/Hit', false)");
  EXPECT_THAT(SoundsOn(hero->audioPoint), ElementsAre("Hit"));
  vm.Run("hero:StopAudio('Sounds/Hit')");
  EXPECT_THAT(SoundsOn(hero->audioPoint), IsEmpty());
}

TEST_F(AvatarControlTest, ShowsAndHidesItsParts) {
  const auto shown = [&] {
    std::string names;
    first_model->ForEachInTree([&](GameObject& part) {
      if (part.get_activeSelf()) names += part.get_name() + " ";
    });
    return names;
  };
  // Hiding a mesh leaves its object active, so Arm is still listed; hiding the object, as below,
  // takes it out.
  vm.Run("hero:OnlyActiveAttachObj(1, true); hero:PlayerHeroHideMeshByName('Arm')");
  EXPECT_EQ(shown(), "Unit Root Arm Skin Shield ");
  vm.Run(R"(
    hero:HideAllAttachObj(); hero:ActiveAttachObj(2, true)
    hero:PlayerHeroHideObjByName('Arm'); hero:PlayerHeroShowMeshByName('Sword'))");
  EXPECT_EQ(shown(), "Unit Root Skin Sword ");
}

}  // namespace
}  // namespace client
