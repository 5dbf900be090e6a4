/*
 * Runs the small scene effects one by one: sprite sheets, timed parts, a round trip between
 * points, a unit looking at another, and lines that bulge or fade. Each test attaches a component,
 * sets its fields, then advances the time and reads back the result. Sample times lie between the
 * effects' deadlines, so that a frame more or less does not change the outcome.
 */
#include "battle/effects/scene_effects.h"

#include "battle/effects/line_streaks.h"
#include "battle/effects/unit_motions.h"
#include "platform/engine/render/line_renderer.h"
#include "platform/engine/scene/game_object.h"
#include "support/battle/battle_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;

class SceneEffects : public test::BattleTest {};

TEST_F(SceneEffects, ASheetStepsThroughItsTilesRowByRowFromTheTopLeft) {
  const Handle<BlinkSprite> blink = NewObject("Sheet")->AddComponent<BlinkSprite>();
  blink->tiles = {4, 2};
  blink->animType = BlinkSprite::AnimType::ForwardFrame;
  std::vector<int> frames;
  // NextFrame works from mnFrameIndex without storing its result, so the loop stores it. Eight
  // tiles wrap from 7 to 0.
  for (int k = 0; k < 9; ++k) frames.push_back(blink->mnFrameIndex = blink->NextFrame());
  EXPECT_THAT(frames, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 0, 1));
  // Tile 5 is column 1 of the lower row, (1 / 4, 0). Tile 2 is column 2 of the upper row, (2 / 4,
  // 1 / 2), as the offset counts from the bottom.
  EXPECT_EQ(blink->OffsetOf(5), Vector2(0.25f, 0));
  EXPECT_EQ(blink->OffsetOf(2), Vector2(0.5f, 0.5f));
  blink->animType = BlinkSprite::AnimType::BackwardFrame;
  blink->mnFrameIndex = 0;
  EXPECT_EQ(blink->NextFrame(), 7);

  blink->animType = BlinkSprite::AnimType::RandomFrame;
  blink->set_constFrameMin(2);
  blink->set_constFrameMax(4);
  // The upper bound is exclusive: with a maximum of 4, the frame stays below 4.
  for (int k = 0; k < 50; ++k) EXPECT_LT(blink->NextFrame(), 4);
  blink->tiles = {0, 0};
  EXPECT_EQ(blink->OffsetOf(3), Vector2()) << "a sheet of no tiles";
  // The object has no material to animate, which is logged once when the component runs.
  RunFrames();
  EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{"Wrong Material Index!"});
}

TEST_F(SceneEffects, PartsComeAndGoOnScheduleAndARoundTripWobbles) {
  const Handle<NodeMgr> schedule = NewObject("Schedule")->AddComponent<NodeMgr>();
  // The first part shows from 0.1 to 0.3 s, the second from 0.2 s on. At 0.25 s both are up, at
  // 0.35 s just the second.
  for (const auto& [show, hide] : {std::pair(0.1f, 0.3f), std::pair(0.2f, 0.0f)}) {
    const auto info = MakeRef<NodeInfo>();
    info->node = NewObject("Part");
    info->node->SetActive(false);
    info->showTime = show;
    info->hideTime = hide;
    schedule->Nodes.push_back(info);
  }
  RunFor(0.25);
  EXPECT_TRUE(schedule->Nodes[0]->node->get_activeSelf());
  EXPECT_TRUE(schedule->Nodes[1]->node->get_activeSelf());
  RunFor(0.1);
  EXPECT_FALSE(schedule->Nodes[0]->node->get_activeSelf());
  RunFor(5);
  EXPECT_TRUE(schedule->Nodes[1]->node->get_activeSelf()) << "a hide time of 0 never hides";

  const Handle<RoundMove> round = NewObject("Round")->AddComponent<RoundMove>();
  // Without the wobble the position depends on the path alone.
  round->ShakeA = 0;
  round->MoveSpeed = 2;
  for (const float x : {0.0f, 4.0f}) {
    round->trans.push_back(NewObject("Point")->get_transform());
    round->trans.back()->set_position({x, 0, 0});
  }
  // A leg of 4 units takes 0.5 s here, so 0.25 s is halfway out and 0.75 s is halfway back.
  RunFor(0.25);
  EXPECT_NEAR(round->get_transform()->get_position().x, 2, 0.1f);
  RunFor(0.5);
  EXPECT_NEAR(round->get_transform()->get_position().x, 2, 0.1f) << "on its way back";
  EXPECT_EQ(round->index, 1);
}

TEST_F(SceneEffects, AUnitLooksAtAnotherHalfItsHeightUp) {
  // The target is 2 high and half of that is added to its place, so the look goes to (3, 1): the
  // arctangent of 1 / 3 is 18.4349 degrees.
  vm.Run("other = Spawn('Units/Hero'); other:SetPositionImmi(3, 0)");
  const Ref<AvatarControl> hero = SpawnHero();
  const auto other = vm.Eval<Ref<AvatarControl>>("other");
  RunFrames();
  LookAtUnit(*hero, *other);
  RunFrames();
  // Toward (3, 1) from the origin.
  EXPECT_NEAR(hero->game_object->transform().get_eulerAngles().z, 18.4349f, 1e-3);
  const Handle<LookAtObj> look = hero->game_object->GetComponent<LookAtObj>();
  // Disabling the component turns the unit back upright, without a frame in between.
  look->set_enabled(false);
  EXPECT_NEAR(hero->game_object->transform().get_eulerAngles().z, 0, 1e-3);
}

TEST_F(SceneEffects, ALineBulgesOnceAndAStreakFallsNarrowsAndGoes) {
  const Handle<GameObject> object = NewObject("Line");
  const Handle<LineRenderer> renderer = object->AddComponent<LineRenderer>();
  renderer->set_positionCount(2);
  renderer->SetPosition(0, {0, 0, 0});
  renderer->SetPosition(1, {14, 0, 0});
  const Handle<LineRotCtr> line = object->AddComponent<LineRotCtr>();
  line->smallDelta = 0;  // No shiver: the tent alone.
  RunFor(0.05);
  EXPECT_EQ(renderer->get_positionCount(), 2) << "not before its delay";
  RunFor(0.1);
  ASSERT_EQ(renderer->get_positionCount(), 14);
  const float peak = renderer->GetPosition(7).y;
  // The line is rebuilt with 14 points that rise evenly to the one at index 7, so index 3 has 3 /
  // 7 of the peak. The end stays at 0.
  EXPECT_NEAR(renderer->GetPosition(3).y, peak * 3 / 7, 1e-4);
  EXPECT_EQ(renderer->GetPosition(13).y, 0);
  RunFor(0.5);
  EXPECT_EQ(renderer->GetPosition(7).y, peak) << "still, without isChangeLine";

  const Handle<GameObject> holder = NewObject("Streak");
  // Inactive until the renderer and the data are in place, so that the streak starts with both.
  holder->SetActive(false);
  const Handle<QVLineRandomCtr> streak = holder->AddComponent<QVLineRandomCtr>();
  streak->lines.push_back(holder->AddComponent<LineRenderer>());
  streak->InitLineData({0, 5, 0}, {0, -5, 0}, 1, 0.8f, 0.9f, 0.1f);
  holder->SetActive(true);
  RunFor(1.25);
  EXPECT_NEAR(streak->lines[0]->startWidth, 0.1f, 1e-4) << "narrowed to its last value";
  EXPECT_NEAR(streak->lines[0]->startColor.a, 0.1f, 1e-4);
  EXPECT_TRUE(holder->get_activeSelf());
  RunFor(0.1);
  EXPECT_FALSE(holder->get_activeSelf()) << "gone 1.3 s after it came";
}

}  // namespace
}  // namespace client
