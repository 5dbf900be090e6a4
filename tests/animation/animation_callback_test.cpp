/*
 * Drives a spawned hero's animation, mostly through Lua, and checks what shows from outside:
 * clips, states, sounds, poses, materials and colliders. The fixture supplies the hero and one
 * extra prefab, and the tests change them by script or by direct calls. Where time matters they
 * run the clock forward before they look. Tests that provoke errors take them from the log and
 * compare the whole text. Lua globals set in one run are still there for the next, so the script
 * lines of a test build on each other.
 */
#include "animation/avatar-animation/animation_callback.h"

#include "animation/avatar-animation/born_ani_behaviour.h"
#include "animation/avatar-animation/rag_doll_controller.h"
#include "platform/engine/render/renderer.h"
#include "support/battle/battle_test.h"
#include "ui/panels/ui_panel.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;
using testing::ElementsAre;
using testing::IsEmpty;

// The egg's seat lies 2 above its root, a height that the test of the born hero finds again in the
// model's position.
class AnimationCallbackTest : public test::BattleTest {
 protected:
  AnimationCallbackTest()
      : BattleTest({{"Units/Egg.prefab.json", R"({
          "components": [{"class": "Animation", "clips": ["Clips/Stand.asset"]},
                         {"class": "BornAniBehaviour", "myAnimation": ".", "m_trans": "./Seat"}],
          "children": [{"name": "Seat", "position": [0, 2, 0]}]})"}}) {}

  std::string Current() const { return animation->get_CurState()->get_name(); }

  // The order of these members counts: the model and the animation are read from the hero while
  // they are initialised.
  const Ref<AvatarControl> hero = SpawnHero();
  const Handle<GameObject> model = hero->game_object;
  const Handle<AnimationCallback> animation = hero->animation_;
};

TEST_F(AnimationCallbackTest, EventsPlayASoundCallTheScriptAndShakeTheCamera) {
  const Handle<CameraControl> camera = AddCamera();
  vm.Run("hits = 0; function OnHit() hits = hits + 1 end; hero:SetTrigger('attack')");
  // The clock adds up over the test: the voice sounds by 0.4 s, the script is called between 0.4
  // and 0.9, and by 1.2 the attack is over and its sound gone.
  RunFor(0.4);
  EXPECT_THAT(SoundsOn(hero->audioPoint), ElementsAre("Voice"));
  EXPECT_EQ(vm.Eval<int>("hits"), 0);

  RunFor(0.5);
  EXPECT_EQ(vm.Eval<int>("hits"), 1);
  EXPECT_GT(camera->get_transform()->get_position().x, 0.1f);

  RunFor(0.3);
  EXPECT_EQ(Current(), "Stand");
  EXPECT_THAT(SoundsOn(hero->audioPoint), IsEmpty());
}

TEST_F(AnimationCallbackTest, ScriptsDriveTheMachineItself) {
  vm.Run(R"(
    machine = hero:animation_():get_Animator()
    entered = machine:SetBool("run", true, true)
    entered:set_speed(2))");
  // The speed was set on the state that SetBool returned and is read back from the machine, so
  // both must be the same state. An unknown name gives nil.
  EXPECT_EQ(vm.Show("entered:get_name(), machine:GetState1(2):get_name(), machine:GetState('No')"),
            "Run,Attack,nil");
  EXPECT_EQ(vm.Show("machine:get_CurrStateSpeed(), machine:InLogicState(4)"), "2,true");
}

TEST_F(AnimationCallbackTest, AnUnknownEventIsLogged) {
  animation->get_Animator()->OnEventFireInvoker(MakeRef<SimpleAnimationEvent>());
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Unit's anim state [ Stand] Fire A Invalid Event: "));
}

TEST_F(AnimationCallbackTest, AMachineReplacedFromItsOwnListenerLeavesTheNewOnePlaying) {
  // Held weakly, because a strong reference would itself keep the old machine alive and the check
  // below could not pass.
  const WeakRef<SimpleAnimator> old = animation->get_Animator();
  // The listener sits on the animation, not on the machine, and replaces the machine while that
  // one is still reporting its new state.
  animation->OnStateBegin.Add([&](auto, Ref<SimpleState> entered) {
    if (entered->get_name() == "Attack") animation->ChangeControllerData("Units/WolfMachine");
  });
  vm.Run("hero:SetTrigger('attack')");
  EXPECT_FALSE(old);

  // The new machine must not only be there but advance, so both its clip and the pose of the root
  // bone are checked.
  RunFor(0.5);
  EXPECT_EQ(hero->GetCurClipName(), "Run");
  EXPECT_THAT(animation->animation_root_bone->get_localPosition(), IsNear({0, 0.25f, 0}, 0.01f));
}

TEST_F(AnimationCallbackTest, ABadPathKeepsTheOldMachine) {
  // Setting the bool after the failed change shows that the old machine still answers.
  vm.Run("hero:ChangeControllerData('Sounds/Hit'); hero:SetBool('run', true, true)");
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Unit: no state machine at Sounds/Hit"));
  EXPECT_EQ(animation->get_LogicState(), ELogicState::E_Run);
}

TEST_F(AnimationCallbackTest, TheLatestBuffShows) {
  const auto buffs = [&] { return *animation->get_Animator()->dictInt.Find("iBuff"); };
  // The second argument tells the buffs apart, and iBuff takes the third. The later start, buff 5,
  // shows as Dash; when it ends, buff 9 is back with Swing and iBuff 1.
  vm.Run("hero:BuffAnimStart('Buff', 9, 1); hero:BuffAnimStart('Buff', 5, 2)");
  EXPECT_EQ(hero->GetCurClipName(), "Dash");
  vm.Run("hero:BuffAnimEnd('Buff', 5, 0)");
  EXPECT_EQ(hero->GetCurClipName(), "Swing");
  EXPECT_EQ(buffs(), 1);

  // Now the older buff ends first, which must leave the newer one showing, so iBuff stays at 2.
  vm.Run("hero:BuffAnimStart('Buff', 5, 2); hero:BuffAnimEnd('Buff', 9, 0)");
  EXPECT_EQ(buffs(), 2);
  // With the last buff gone the hero stands again, and a start that finds no state is logged
  // without disturbing that.
  vm.Run("hero:BuffAnimEnd('Buff', 5, 0); hero:BuffAnimStart('None', 1, 0)");
  EXPECT_EQ(Current(), "Stand");
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("Units/Hero on buff start, not find anim state : BuffAnim"));
}

TEST_F(AnimationCallbackTest, RenderOperationsTouchOnlyThisModel) {
  const Handle<Renderer> skin = animation->allRenderNodes[0];
  // A second hero serves as the control: a change that leaked through a shared material would show
  // on it.
  const Handle<Renderer> other = SpawnHero()->animation_->allRenderNodes[0];
  const Handle<UIPanel> panel = NewObject("Panel")->AddComponent<UIPanel>();
  const int queue = panel->GetRenderQueue() + 20;
  animation->SetPanel(panel);
  panel->OnUpdateRenderQueue();
  hero->set_visiable(false);
  // Turning the effect nodes on after hiding the hero must not bring its skin back.
  animation->SetEffectNodeActive(-1, true);

  EXPECT_EQ(skin->get_sharedMaterial()->get_renderQueue(), queue);
  EXPECT_FALSE(skin->get_enabled());
  EXPECT_NE(other->get_sharedMaterial()->get_renderQueue(), queue);
  EXPECT_TRUE(other->get_enabled());
}

TEST_F(AnimationCallbackTest, BoneNodesFollowTheirBoneAndFallBackToTheModel) {
  hero->SetPositionImmi(5, 0);
  hero->ForceEnterState("Dead");
  // Poses the bones at once, without running any frames.
  animation->get_Animator()->SampleOnce(1);
  // The hero stands at x = 5 and the pose holds the hand at (1, 1) from it, hence (6, 1, 0). The
  // foot is not found and gives the model's own place.
  EXPECT_THAT(animation->GetBindBoneNode("Hand")->get_position(), IsNear({6, 1, 0}));
  EXPECT_EQ(animation->GetBindBoneNode(0), animation->GetBindBoneNode("Hand"));
  EXPECT_THAT(animation->GetBindBoneNode("Foot")->get_position(), IsNear({5, 0, 0}));
  EXPECT_EQ(animation->GetBindBoneNode(-1)->bone_trans_, model->get_transform());
}

TEST_F(AnimationCallbackTest, ABornHeroRidesItsCarrierIntoASpiral) {
  vm.Run("hero:HeroBornUI('Sounds/Hit'); hero:HeroBorn('Units/Egg', 4, 0)");
  EXPECT_THAT(log.TakeErrors(), ElementsAre("not aniPath:Sounds/Hit"));
  const Handle<Transform> carrier = hero->HeroBornAniRoot()->get_transform();
  vm.Run("hero:PlayerHeroBornAni('Stand'); hero:ResetPlayerHeroAniPos(1)");
  // The carrier is at (4, 0) and its seat 2 higher, so the rider is at (4, 2, 0).
  EXPECT_THAT(model->transform().get_position(), IsNear({4, 2, 0}));
  EXPECT_THAT(carrier->get_localScale(), IsNear({1, 1, 1}));

  vm.Run("hero:PlayerHeroRotateAni(0, 0, 10, 1)");
  RunFrames(15);
  // A quarter turn about the origin has taken the carrier from (4, 0) to (0, -3). Its distance
  // shrank by the same factor as its scale: 4 * 0.75 = 3.
  EXPECT_THAT(carrier->get_position(), IsNear({0, -3, 0}, 1e-3f));
  EXPECT_THAT(carrier->get_localScale(), IsNear({0.75f, 0.75f, 0.75f}));
  // The reset follows the new spiral at once and must bring the full scale back.
  vm.Run("hero:PlayerHeroRotateAni(0, 0, 10, 1); hero:ResetPlayerHeroAniPos(1)");
  EXPECT_THAT(carrier->get_localScale(), IsNear({1, 1, 1}));

  Object::DestroyImmediate(model);
  // The carrier may go later than the model, so frames pass before the check.
  RunFrames();
  EXPECT_FALSE(carrier);
}

TEST_F(AnimationCallbackTest, ARagdollSwapsTheFlatBoxForABodyAndBack) {
  // The limb is added before the ragdoll is switched on, so that the switch finds it.
  const auto limb = NewObject("Limb", model)->AddComponent<Rigidbody>();
  vm.Run("hero:SetRagDollState(true)");
  EXPECT_TRUE(limb->isKinematic);
  EXPECT_EQ(hero->GetColliderY(), -1);
  EXPECT_EQ(model->GetComponent<Rigidbody>()->drag, 3);
  EXPECT_THAT(model->GetComponent<BoxCollider>()->get_size(), IsNear({1, 2, 3}));

  // The model is still read after the hero is destroyed, which works because this call leaves the
  // object alive.
  vm.Run("hero:SetRagDollState(false); hero:Destroy(false)");
  EXPECT_FALSE(limb->isKinematic);
  // Either component left behind fails this check.
  EXPECT_FALSE(model->GetComponent<Rigidbody>() || model->GetComponent<BoxCollider>());
  EXPECT_EQ(SpawnHero()->GetColliderY(), 2);  // The next unit finds the new box.
}

}  // namespace
}  // namespace client
