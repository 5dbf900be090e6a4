// The battle's touch controls as the battle scripts drive them: fingers go through the input
// camera to the stick and the skill buttons, and the touch source hands the scripts their
// commands.

#include <cmath>
#include <numbers>

#include "animation/render-helpers/circle_render.h"
#include "battle/aiming/dir_skill_filter.h"
#include "battle/input/joystick_input.h"
#include "battle/joystick/cancle_skill_btn.h"
#include "battle/joystick/hero_icon_btn.h"
#include "battle/joystick/joystick_ctr.h"
#include "battle/joystick/skill_btn.h"
#include "network/battle/game_control.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/sprites2d/collection_sprite.h"
#include "support/battle/battle_test.h"
#include "ui/input/ui_camera.h"
#include "ui/panels/ui_panel.h"
#include "ui/sprites/ui_sprite.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;

// Fingers posted in interface units go through the input camera to the controls; the source's
// update then turns their state into calls on a stub player, which keeps each call as a line of
// numbers in player.got. The attack casts on press; the throw shows a direction indicator and
// casts on release.
class TouchControls : public test::BattleTest {
 protected:
  TouchControls() : BattleTest(test::ControlSources()) {
    camera->set_orthographic(true);
    camera->set_orthographicSize(Screen::get_height() / 2.0f);
    camera->get_transform()->set_position({0, 0, -100});
    camera->get_gameObject()->AddComponent<UICamera>();
    hub = Place("Battle/Controls")->GetComponent<JoystickCtr>();
    vm.Publish<JoystickCtr, JoystickInput, SkillBtn, Joystick>();
    vm.SetGlobal("hub", hub);
    // The stub's enabled table starts at 1 while the buttons count from 0, hence index + 1. The %g
    // format writes 1.0 as 1, which keeps the expected command strings short.
    vm.Run(R"(
      Client = {OnlickNotice = function() end}
      player = {got = {}, enabled = {true, true}}
      function player:AddCommandFromJoystick(...)
        local words = {}
        for _, number in ipairs({...}) do table.insert(words, string.format('%g', number)) end
        table.insert(self.got, table.concat(words, " "))
      end
      function player:HostCenterPos_Visual() return centre end
      function player:GetFaceDirEnum_Visual() return -1 end
      function player:IsSkillEnable(index) return self.enabled[index + 1] end
      source = LuaAvatarFactory.GetJoystickInput(player)
      source:SetJoystickCtr(hub)
      attack = hub:SetSkillBtn(0, 1001, 0, 0, true, true, Vector2.get_zero())
      throw = hub:SetSkillBtn(1, 2002, 1, 5, false, true, Vector2.get_zero())
      hub:SetSkillRangeParam(1, 6, 60, 0, 0, 1))");
    RunFrames();
  }

  /// A finger, at a point of the interface.
  void Finger(int finger, TouchPhase phase, Vector2 at) {
    // Posting runs no frame, so two fingers can change within the same one.
    Input::Post(
        TouchEvent{.finger = finger, .phase = phase, .position = camera->WorldToScreenPoint(at)});
  }

  /// The commands of one frame's update, after the frame.
  std::string Frame() {
    // The frame must come first: it delivers the posted touches to the controls, whose state the
    // update then reads. Emptying got just before the update leaves that update's commands alone,
    // and none gives an empty string.
    RunFrames();
    vm.Run("player.got = {}; source:Update()");
    return vm.Eval<std::string>("table.concat(player.got, ', ')");
  }

  Vector3 StickAt() const { return hub->DirectionJoyStick->get_transform()->get_position(); }
  Vector3 ButtonAt(int index) const {
    return hub->SkillBtnList[index]->get_transform()->get_position();
  }

  const Handle<Camera> camera = NewObject("Camera")->AddComponent<Camera>();
  Handle<JoystickCtr> hub;
};

TEST_F(TouchControls, AStickAndAButtonHeldAtOnceGiveMovesAndOneCastInOrder) {
  const Vector2 stick = StickAt();
  Finger(1, TouchPhase::Began, stick);
  EXPECT_EQ(Frame(), "");
  Finger(1, TouchPhase::Moved, stick + Vector2(150, 0));
  EXPECT_EQ(Frame(), "0 1 0 0 0 0 0");
  Finger(2, TouchPhase::Began, ButtonAt(0));
  // The cast comes before the move of the same update, and holding the button on repeats only the
  // move. Without a drag the cast goes the way the player faces, -1.
  EXPECT_EQ(Frame(), "9 -1 0 0 0 1001 0, 0 1 0 0 0 0 0");
  EXPECT_EQ(Frame(), "0 1 0 0 0 0 0");
  // Both lifts fall in one frame. Letting go of the stick gives a single closing command, and the
  // update after it gives none.
  Finger(2, TouchPhase::Ended, ButtonAt(0));
  Finger(1, TouchPhase::Ended, stick + Vector2(150, 0));
  EXPECT_EQ(Frame(), "2 0 0 0 0 0 0");
  EXPECT_EQ(Frame(), "");
}

TEST_F(TouchControls, AThrowAimsWithinItsConeAndCastsOnRelease) {
  SpawnHero();
  vm.Run("hub:set_PlayerAvatar(hero)");
  const Vector2 button = ButtonAt(1);
  Frame();  // The hub learns which way the hero faces.
  Finger(1, TouchPhase::Began, button);
  EXPECT_EQ(Frame(), "");
  EXPECT_TRUE(vm.Eval<bool>("hub:GetSkillFliterVisible()"));
  Finger(1, TouchPhase::Moved, button + Vector2(0, 20));  // Starts the drag.
  Frame();
  Finger(1, TouchPhase::Moved, button + Vector2(0, 80));
  Frame();
  // The hero faces left, and the cone is 60 degrees wide: straight up is its upper edge.
  EXPECT_NEAR(hub->GetSkillFliterAngles().z, 150, 1e-3);
  Finger(1, TouchPhase::Ended, button + Vector2(0, 80));
  // Facing left, the cone is centred on 180 degrees and spans 150 to 210. The drag at 90 is held
  // to 150, whose cosine and sine are -0.866025 and 0.5.
  EXPECT_EQ(Frame(), "9 -0.866025 0.5 0 0 2002 0");
  RunFor(0.2);
  EXPECT_FALSE(vm.Eval<bool>("hub:GetSkillFliterVisible()")) << "hidden a little later";
}

TEST_F(TouchControls, ADragIntoTheCancelZoneCastsNothing) {
  SpawnHero();
  vm.Run("hub:set_PlayerAvatar(hero)");
  const Vector2 button = ButtonAt(1);
  const Vector2 cancel = hub->CancleBtn->get_transform()->get_position();
  Finger(1, TouchPhase::Began, button);
  Frame();
  EXPECT_TRUE(hub->CancleBtn->get_Active());
  // The first move starts the drag, so that the second is followed into the zone.
  for (const Vector2 at : {button + Vector2(-20, 20), cancel}) {
    Finger(1, TouchPhase::Moved, at);
    Frame();
  }
  EXPECT_TRUE(vm.Eval<bool>("hub:IsSkillCancle()"));
  Finger(1, TouchPhase::Ended, cancel);
  EXPECT_EQ(Frame(), "");
  EXPECT_FALSE(hub->CancleBtn->get_Active());
  // A second update shows that the cast was dropped, not put off.
  EXPECT_EQ(Frame(), "");
}

TEST_F(TouchControls, TheScriptsEnableButtonsAndOutOfRangeIndicesDoNothing) {
  vm.Run("player.enabled = {true, false}; source:Update()");
  EXPECT_FALSE(hub->SkillBtnList[1]->get_Enable());
  vm.Run("function player:IsSkillEnable() error('no') end; source:Update()");
  EXPECT_FALSE(hub->SkillBtnList[1]->get_Enable()) << "a failed call is no answer";
  // The failed call's error is taken off here because the index check below expects a single
  // error.
  log.TakeErrors();

  vm.Run("nothing = hub:SetSkillBtn(6, 3003, 0, 0, false, true, Vector2.get_zero())");
  EXPECT_TRUE(vm.Eval<bool>("nothing == nil"));
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(JoystickCtr::kIndexTooLarge));
  hub->SetSkillCircleParam(-1, false, {});
  hub->SetHeroIconPos(0, {});
  hub->SetHeroIconGray(1, 5);
  hub->DirectionJoyStick->SetNineStickZone(9, nullptr);
  EXPECT_EQ(hub->GetTargetIndex(), 0);
  EXPECT_THAT(hub->GetJoystickDir(), IsNear({}));
}

TEST_F(TouchControls, AnUpdateAsksForTheCentreAndThenForTheFacing) {
  // The stubs note each call, so the joined text proves both the order and that an update asks
  // each question once.
  vm.Run(R"(
    asked = {}
    function player:HostCenterPos_Visual() asked[#asked + 1] = 'centre' return centre end
    function player:GetFaceDirEnum_Visual() asked[#asked + 1] = 'facing' return -1 end
    source:Update())");
  EXPECT_EQ(vm.Eval<std::string>("table.concat(asked, ' ')"), "centre facing");
}

TEST_F(TouchControls, APortraitTapCastsTheAttackAtItsHero) {
  hub->ShowHeroIconBtn("Heroes/Ada", 3);
  const Handle<HeroIconBtn> portrait = hub->HeroIconBtnList[0];
  ASSERT_TRUE(portrait->get_gameObject()->get_activeSelf());
  const Vector2 at = portrait->get_transform()->get_position();
  Finger(1, TouchPhase::Began, at);
  // The last number is the target: 3, as given to the portrait, where the attack button sends 0.
  EXPECT_EQ(Frame(), "9 -1 0 0 0 1001 3");
  EXPECT_TRUE(portrait->heroIconFrame->get_activeSelf());
  Finger(1, TouchPhase::Ended, at);
  Frame();
}

TEST_F(TouchControls, TheZonesKeepTheBaseInTheCentreRectangle) {
  struct Case {
    Vector2 touch;
    Vector3 base;
  };
  // The base follows the touch from 0 to 111, and each axis is clamped by itself: (200, 50) gives
  // (111, 50), and (-30, -30) gives (0, 0).
  const Case cases[] = {
      {{50, 50}, {50, 50, 0}},   {{200, 50}, {111, 50, 0}}, {{-30, -30}, {0, 0, 0}},
      {{60, 500}, {60, 111, 0}}, {{111, 20}, {111, 20, 0}}, {{-5, 300}, {0, 111, 0}},
      {{1200, 50}, {7, 7, 0}},  // Beyond the zones: the base stays.
  };
  const Handle<Joystick> stick = hub->DirectionJoyStick;
  // OnPress is called directly, so the test sets up the camera and the touch record that the input
  // camera would otherwise supply.
  UICamera::lastCamera = camera;
  const auto record = MakeRef<UICamera::MouseOrTouch>();
  record->isPressed = true;
  for (const Case& c : cases) {
    // No clamped result equals this place, and it is put back before each case, so a press that
    // leaves the base alone can be told from one that moves it.
    stick->bg->get_transform()->set_localPosition({7, 7, 0});
    record->pos = camera->WorldToScreenPoint(StickAt() + Vector3(c.touch));
    stick->OnPress(*record);
    EXPECT_THAT(stick->bg->get_transform()->get_localPosition(), IsNear(c.base, 1e-3f))
        << c.touch.x << ", " << c.touch.y;
  }
}

TEST_F(TouchControls, TheThumbIsHeldInItsCircleAndALiftSendsItHome) {
  const Handle<Joystick> stick = hub->DirectionJoyStick;
  Finger(1, TouchPhase::Began, StickAt());
  RunFrames();
  Finger(1, TouchPhase::Moved, StickAt() + Vector2(0, -300));
  RunFrames();
  EXPECT_THAT(Vector3(stick->JoystickAxis), IsNear({0, -1, 0}));
  stick->isLimitInCircle = false;
  Finger(1, TouchPhase::Moved, StickAt() + Vector2(0, -150));
  RunFrames();
  // 150 units over a circle of radius 100 give 1.5: without the limit the axis may pass 1.
  EXPECT_THAT(Vector3(stick->JoystickAxis), IsNear({0, -1.5f, 0}));

  // The finger stays down throughout. Switching off zeroes the axis at once, with no frame run,
  // and moves are ignored until the stick is on again. The lift then brings the base back to its
  // origin.
  hub->SetJoystickEnable(false);
  EXPECT_THAT(Vector3(stick->JoystickAxis), IsNear({}));
  Finger(1, TouchPhase::Moved, StickAt() + Vector2(50, 0));
  RunFrames();
  EXPECT_THAT(Vector3(stick->JoystickAxis), IsNear({})) << "off";
  hub->SetJoystickEnable(true);
  Finger(1, TouchPhase::Ended, StickAt());
  RunFrames();
  EXPECT_THAT(stick->bg->get_transform()->get_localPosition(), IsNear({}));
}

TEST_F(TouchControls, ADirectionIndicatorTurnsWithinItsCone) {
  struct Case {
    ETowardDirection facing;
    float cone;
    Vector2 stick;
    float angle;
    Vector2 dir;
  };
  const float c30 = std::cos(std::numbers::pi_v<float> / 6);
  // The cone is centred on 180 degrees facing left and on 0 facing right, with half its width to
  // each side. Beyond it the angle stops at the edge and the direction is a unit vector; inside it
  // the stick is passed on unscaled, as (1, 0.5), whose 26.565 degrees lie within 50.
  const Case cases[] = {
      {ETowardDirection::E_LEFT, 60, {0, 1}, 150, {-c30, 0.5f}},
      {ETowardDirection::E_LEFT, 60, {0, -1}, -150, {-c30, -0.5f}},
      {ETowardDirection::E_RIGHT, 60, {0, 1}, 30, {c30, 0.5f}},
      {ETowardDirection::E_RIGHT, 60, {0, -1}, -30, {c30, -0.5f}},
      {ETowardDirection::E_RIGHT, 100, {1, 0.5f}, 26.565f, {1, 0.5f}},
      {ETowardDirection::E_RIGHT, 200, {}, 90, {0, 1}},  // At rest it points up.
  };
  const Handle<DirSkillFilter> filter =
      Place("Scene/SkillFilter/DirSkillFilter")->GetComponent<DirSkillFilter>();
  for (const Case& c : cases) {
    filter->SetUp({1, 6, c.cone, 0, 0}, c.facing);
    filter->UpdateInfo({}, {}, c.stick);
    const float shown = filter->FrontSpr->get_transform()->get_localEulerAngles().z;
    // An Euler angle may read back a full turn away, -150 as 210, so whole turns are taken out of
    // the difference.
    EXPECT_NEAR(std::remainder(shown - c.angle, 360.0f), 0, 1e-3) << c.stick.x << " " << c.cone;
    EXPECT_THAT(Vector3(filter->SkillCastDir), IsNear(c.dir, 1e-4f));
  }
  filter->SetUp({1, 6}, ETowardDirection::E_RIGHT);
  EXPECT_EQ(log.TakeErrors().size(), 1u) << "too few parameters";
}

TEST_F(TouchControls, TableParametersCanHideTheRangeRingAndTheScriptsServeOnce) {
  // The stub knows one skill, 2002, and reads the global ring when it is called, so a new ring
  // would change its answer. The final 0 in ring is what hides the range ring.
  vm.Run(R"(
    LuaNDBDataManager = {GetDataByIDWithName = function(table, id, column)
      if id ~= 2002 then return nil end
      if column == 'RangeParamArray' then return string.byte('f'), true, ring end
      return string.byte('s'), false, ''
    end}
    ring = {1, 6, 60, 0, 0, 0})");
  const auto press_throw = [&] {
    Finger(1, TouchPhase::Began, ButtonAt(1));
    Frame();
    Finger(1, TouchPhase::Ended, ButtonAt(1));
    Frame();
    return hub->NowSkillFilter;
  };
  EXPECT_FALSE(press_throw()->BackSpr->get_gameObject()->get_activeSelf());
  EXPECT_EQ(hub->NowSkillFilter->BackSpr->get_transform()->get_localScale(),
            Vector3(1.2f, 1.2f, 0));

  vm.Run("ring = {1, 6, 60, 0, 0, 1}");  // Read once a skill: still hidden.
  EXPECT_FALSE(press_throw()->BackSpr->get_gameObject()->get_activeSelf());

  vm.Run("LuaNDBDataManager = {GetDataByIDWithName = function() return nil end}");
  // A new skill id makes the hub look again. The table now has no answer, so the parameters given
  // by the scripts are used, and their final 0 does not hide the ring.
  hub->SetSkillBtn(1, 3003, PressType::UnpressCast, SkillRangeType::DirSkillFilter, false, true,
                   {});
  hub->SetSkillRangeParam(1, 6, 60, 0, 0, 0);
  EXPECT_TRUE(press_throw()->BackSpr->get_gameObject()->get_activeSelf()) << "the scripts' own";
  const auto dir = Cast<DirSkillFilter>(press_throw());
  EXPECT_EQ(dir->mLimiteAngel, 0) << "six zeros the second time";
}

TEST_F(TouchControls, ACooldownRefusesPressesButItsLastLogicFrame) {
  // A press is accepted once the remaining cooldown is down to one logic frame: 0.11 is above 0.1
  // and refused, while 0.1 passes.
  GameControl::OneFrame = 0.1f;
  const Handle<SkillBtn> attack = hub->SkillBtnList[0];
  const Handle<SkillBtn> throw_ = hub->SkillBtnList[1];
  // Only the commands of the press frame are returned, which is why the throw is set to cast on
  // press below. The release frame frees the finger for the next tap.
  const auto tap = [&](int button) {
    Finger(1, TouchPhase::Began, ButtonAt(button));
    const std::string commands = Frame();
    Finger(1, TouchPhase::Ended, ButtonAt(button));
    Frame();
    return commands;
  };
  vm.Run("hub:SetSkillBtn(1, 2002, 0, 0, false, true, Vector2.get_zero())");  // Press cast now.
  throw_->SetCD(0.11f, 3);
  EXPECT_EQ(tap(1), "");
  throw_->SetNowCD(0.1f);
  EXPECT_EQ(tap(1), "9 -1 0 0 0 2002 0");
  attack->SetCD(5, 5);
  EXPECT_EQ(tap(0), "9 -1 0 0 0 1001 0") << "the common attack is never refused";

  struct Case {
    float seconds;
    bool tenths;
    const char* shown;
  };
  // Whole seconds round up, 0.46 to 1. With tenths on, 0.46 reads 0.5, but 2.2 is still shown as a
  // whole 3.
  for (const Case& c : {Case{0.46f, false, "1"}, Case{0.46f, true, "0.5"}, Case{2.2f, true, "3"}}) {
    SkillBtn::ShowFloatCD = c.tenths;
    EXPECT_EQ(SkillBtn::CountdownText(c.seconds), c.shown);
  }
  // The switch belongs to the class, so left on it would reach later tests.
  SkillBtn::ShowFloatCD = false;
}

}  // namespace
}  // namespace client
