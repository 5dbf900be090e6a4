/*
 * Lets tweens, springs, curve movers and number rolls run for a set time and checks how far they
 * have got. Most tests move one box, and scripts in the fixture's VM take the messages that
 * motions send; the last two work on labels instead. Where a motion should be over, the time runs
 * a little long, such as 1.1 s for 1 s, so that its last step falls inside.
 */
#include "platform/engine/scene/time.h"
#include "script-host/behaviours/message_receivers.h"
#include "support/script/scripted_scene.h"
#include "support/ui/ui_test.h"
#include "ui/motion/curve_rotate.h"
#include "ui/motion/path_movers.h"
#include "ui/motion/springs.h"
#include "ui/tweens/color_tweens.h"
#include "ui/tweens/transform_tweens.h"
#include "ui/tweens/tween_num_roll.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;

class Tweens : public test::ScriptedScene {
 protected:
  Handle<TweenPosition> Slide(float seconds) {
    return TweenPosition::Begin(object, seconds, {100, 0, 0}, 0);
  }
  float x() const { return object->transform().get_localPosition().x; }

  const Handle<GameObject> object = NewObject("Box");
};

TEST_F(Tweens, TakeTheirDurationInRealTimeAndBeginForward) {
  // Scaled time stands still, so whatever moves here goes by real time.
  Time::set_timeScale(0);
  const auto tween = Slide(2);
  RunFor(1);
  EXPECT_NEAR(x(), 50, 1);

  tween->Play(false);
  RunFor(0.5);
  EXPECT_NEAR(x(), 25, 1);
  Slide(2);
  RunFor(2.1);
  EXPECT_EQ(x(), 100);
  EXPECT_FALSE(tween->get_enabled());
}

TEST_F(Tweens, StylesDecideWhatHappensAtTheEnds) {
  using enum UITweener::Style;
  // Read at 1.25 s and 2.25 s of a 1 s slide. PingPong is first on its way back, at 75, and then
  // at rest at 0; PingPongLoop has turned once more by then and is at 25.
  const std::tuple<UITweener::Style, float, float, bool> kCases[] = {{Once, 100, 100, false},
                                                                     {Loop, 25, 25, true},
                                                                     {PingPong, 75, 0, false},
                                                                     {PingPongLoop, 75, 25, true}};
  for (const auto& [style, in_second_pass, in_third_pass, goes_on] : kCases) {
    // A slide begins where the box stands, so a box left at 100 by the case before would have no
    // way to go.
    object->transform().set_localPosition({});
    const auto tween = Slide(1);
    tween->style = style;
    RunFor(1.25);
    EXPECT_NEAR(x(), in_second_pass, 2);
    RunFor(1);
    EXPECT_NEAR(x(), in_third_pass, 2);
    EXPECT_EQ(tween->get_enabled(), goes_on);
  }
}

TEST_F(Tweens, WaitAndThenReportToAScriptThatMayTurnThemRound) {
  vm.Publish<TweenPosition>();
  vm.Run(R"(Menu = class('Box_TweenWait')
            function Menu:Box_TweenEnd(tween) ends = (ends or 0) + 1 tween:Play(false) end)");
  const auto menu = Author("Menu", "Menu");
  menu->get_gameObject()->AddComponent<LuaMessageReceiver>();
  Wake(menu);
  const auto tween = Slide(1);
  tween->eventReceiver = menu->get_gameObject();
  // Both reports go to the same receiver method; the script tells them apart by name, as
  // Box_TweenWait and Box_TweenEnd.
  tween->callWhenWait = tween->callWhenFinished = "OnEventWithMessage";
  tween->waitTime = 2;

  RunFor(2.9);
  EXPECT_EQ(TakeCalls(), "Box_TweenWait(self,@Box)");
  EXPECT_EQ(vm.Eval<int>("ends"), 0);
  // At 3.5 s: 2 s of waiting, a 1 s slide to 100, and half of the way back that the script asked
  // for at the end.
  RunFor(0.6);
  EXPECT_NEAR(x(), 50, 5);
  RunFor(1);
  EXPECT_EQ(vm.Eval<int>("ends"), 2);
  EXPECT_FALSE(tween->get_enabled());
}

TEST_F(Tweens, ASpringTurnsTowardsASmallerAngleAllTheWay) {
  object->transform().set_localEulerAngles({0, 0, 90});
  const auto spring = SpringRotation::Begin(*object, {0, 0, 30}, 10);
  RunFrames(3);
  // From 90 to 30 the distance is negative, and a spring that held it with its sign against a
  // small limit would stop at once.
  EXPECT_TRUE(spring->get_enabled());
  RunFor(2);
  EXPECT_FALSE(spring->get_enabled());
  EXPECT_NEAR(object->transform().get_localEulerAngles().z, 30, 0.5f);

  SpringPosition::Begin(*object, {7, 0, 0}, 10);
  RunFor(2);
  EXPECT_EQ(x(), 7);
}

TEST_F(Tweens, ACurveIsFittedBetweenNewEnds) {
  const auto mover = object->AddComponent<TweenPositionBezier>();
  mover->SetParams(1, 0, {0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}, {0, 4});
  mover->Play();
  RunFor(0.5);
  // The middle of the curve as given is (0.5, 0.75), between ends (0, 0) and (1, 0). Fitting these
  // to (0, 0) and (0, 4) turns it by 90 degrees and scales it by 4, to (-0.75 * 4, 0.5 * 4).
  EXPECT_THAT(object->transform().get_localPosition(), IsNear({-3, 2, 0}, 0.01f));
  RunFor(0.6);
  EXPECT_THAT(object->transform().get_localPosition(), IsNear({0, 4, 0}));
}

TEST_F(Tweens, AWheelSpinsOnlyTheFirstTime) {
  vm.Run("KZSoloPveMgr = class('OnLuckDrawFinish')");
  const auto wheel = object->AddComponent<CurveRotate>();
  wheel->curve = AnimationCurve::Linear(0, 0, 1, 1);
  wheel->totalTime = 1;
  wheel->Play(90, 2);
  RunFor(1.1);
  EXPECT_EQ(TakeCalls(), "OnLuckDrawFinish()");
  EXPECT_NEAR(object->transform().get_localEulerAngles().z, 270, 0.01f);
  wheel->Play(90, 2);
  // No time has run since the call: the second play reports its end at once.
  EXPECT_EQ(TakeCalls(), "OnLuckDrawFinish()");
}

using WidgetTweens = test::UiTest;

TEST_F(WidgetTweens, ANumberRollsOnFromItsLastTarget) {
  const auto label = NewLabel("");
  const auto roll = TweenNumRoll::Begin(*label->get_gameObject(), 1, 100, 0, 0);
  RunFor(1.1);
  EXPECT_EQ(label->get_text(), "100");

  roll->SetNumFromLast(150);
  roll->Reset();
  roll->SetEnable(true);
  RunFrames(1, 0.51);
  EXPECT_EQ(label->get_text(), "125");
}

TEST_F(WidgetTweens, AFadeScalesEachWidgetsOwnAlpha) {
  const auto label = NewLabel("a");
  label->set_color({1, 0, 0, 0.5f});
  TweenColorAlpha::Begin(*panel->get_gameObject(), 1, 1, 0.5f, true, 0, true);
  RunFor(1.1);
  // The tween on the panel's object ends at 0.5, which multiplies the label's own 0.5 and leaves
  // its red alone.
  EXPECT_EQ(label->get_color(), Color(1, 0, 0, 0.25f));
}

}  // namespace
}  // namespace client
