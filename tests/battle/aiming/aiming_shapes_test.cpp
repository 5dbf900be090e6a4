#include <cmath>

#include "battle/aiming/circle_pagoda_tip.h"
#include "battle/aiming/range_tips.h"
#include "battle/aiming/skill_filters.h"
#include "battle/joystick/skill_btn.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/sprites2d/collection_sprite.h"
#include "support/engine/engine_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;

class AimingShapes : public test::EngineTest {
 protected:
  template <class Shape>
  Handle<Shape> Make() {
    const Handle<Shape> shape = NewObject("Shape")->AddComponent<Shape>();
    const Handle<GameObject> front = NewObject("Front", shape->get_gameObject());
    shape->FrontSpr = front->AddComponent<CollectionSprite>();
    return shape;
  }
  static float Shown(const BaseSkillFilter& shape) {
    return shape.FrontSpr->get_transform()->get_localEulerAngles().z;
  }
};

TEST_F(AimingShapes, ArrowsAndFansTurnWithTheStick) {
  struct Case {
    Vector2 stick;
    float moli_hong, fan;
  };
  const Case cases[] = {
      {{0.7f, 0.7f}, 75, 45}, {{0, 1}, 90, 90},
      {{0, 0}, 180, 90},  // At rest: the arrow points left, the fan up.
      {{-1, 0}, 180, 180},    {{0, -1}, 270, 270},
  };
  const Handle<MoLiHongFilter> arrow = Make<MoLiHongFilter>();
  const Handle<FanDirNoSelectFilter> fan = Make<FanDirNoSelectFilter>();
  arrow->SetUp({6, 1}, ETowardDirection::E_RIGHT);
  fan->SetUp({3, 0, 0, 0, 0}, ETowardDirection::E_RIGHT);
  for (const Case& c : cases) {
    arrow->UpdateInfo({}, {}, c.stick);
    fan->UpdateInfo({}, {5, 5}, c.stick);
    EXPECT_NEAR(Shown(*arrow), c.moli_hong, 1e-3) << c.stick.x << ", " << c.stick.y;
    EXPECT_NEAR(Shown(*fan), c.fan, 1e-3) << c.stick.x << ", " << c.stick.y;
    EXPECT_EQ(fan->SkillCastPos, Vector2(5, 5));
  }
  EXPECT_EQ(arrow->SkillCastDir, Vector2(0, -1));
}

TEST_F(AimingShapes, GroundTargetsLieWithinTheRange) {
  const Handle<CircleSkillFilter> circle = Make<CircleSkillFilter>();
  std::vector<float> heard;
  circle->CircleSkillSelectBullet.Add([&](float radius, int id, float, float) {
    heard = {radius, static_cast<float>(id)};
  });
  circle->SetUp({8, 1.5f, 7, 0.2f}, ETowardDirection::E_LEFT);
  EXPECT_EQ(circle->FrontSpr->scale, Vector3(3, 3, 0));
  circle->lineTip = NewObject("Line")->AddComponent<CollectionSprite>();
  circle->SetUp({8, 1.5f, 7, 0.2f}, ETowardDirection::E_LEFT);
  EXPECT_EQ(heard, (std::vector<float>{8, 7})) << "with a line, the bullet is reported";
  circle->UpdateInfo({1, 2, 0}, {10, 20}, {0.5f, -0.5f});
  EXPECT_EQ(circle->SkillCastPos, Vector2(14, 16));
  EXPECT_THAT(circle->FrontSpr->get_transform()->get_localPosition(), IsNear({5, -2, 0}));

  const Handle<SegmentSkillFilter> segment = Make<SegmentSkillFilter>();
  segment->SetUp({4, 2, 6, 1, 0}, ETowardDirection::E_RIGHT);
  segment->UpdateInfo({1, 0, 0}, {}, {1, 0});
  EXPECT_THAT(segment->FrontSpr->get_transform()->get_localPosition(), IsNear({7, 1, 0}));
  segment->SetUp({4, 2}, ETowardDirection::E_RIGHT);
  EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(AimingShapes, ReportingShapesSpeakOnlyOfTurnsOfADegreeOrMore) {
  const Handle<BulletDirFilter> arrow = Make<BulletDirFilter>();
  int reports = 0;
  arrow->SkillTipDirMove.Add([&](float radius, int id, float, float) {
    EXPECT_EQ(radius, 5);
    EXPECT_EQ(id, 9);
    ++reports;
  });
  arrow->SetUp({5, 9, 1}, ETowardDirection::E_RIGHT);
  for (const float degrees : {0.0f, 0.5f, 1.2f, 1.4f, 30.0f}) {
    const float r = degrees / 57.29578f;
    arrow->UpdateInfo({}, {}, {std::cos(r), std::sin(r)});
  }
  EXPECT_EQ(reports, 1) << "the last angle follows every frame: only the turn to 30 counts";
  EXPECT_NEAR(Shown(*arrow), 30, 1e-3);

  const Handle<FanDirSkillFilter> fan = Make<FanDirSkillFilter>();
  int fans = 0;
  fan->SkillTipDirMove.Add([&](float, float, float, float, float) { ++fans; });
  fan->SetUp({4, 0, 0, 0, 0}, ETowardDirection::E_RIGHT);
  fan->UpdateInfo({}, {}, {});
  EXPECT_EQ(fans, 0) << "the fan shows only once the stick moves";
  fan->UpdateInfo({}, {}, {1, 0});
  EXPECT_EQ(fans, 1);
}

TEST_F(AimingShapes, APointTriggerCountsOnePressATurnAndReportsTheTotals) {
  const Handle<CirclePointTriggerFilter> trigger = Make<CirclePointTriggerFilter>();
  trigger->effectPos = NewObject("Point", trigger->get_gameObject());
  trigger->SetUp({2, 10, 2, 5, 11, 22, 3}, ETowardDirection::E_RIGHT);  // Turns of 1 s.
  std::vector<std::string> heard;
  trigger->ChildrenSkillTriggerCast.Add([&](int first, int index, bool hit, float, float) {
    heard.push_back(fmt::format("{} {} {}", first, index, hit));
  });
  trigger->SkillCirclePointTriggerCast.Add([&](int skill, int h1, int m1, int h2, int m2) {
    heard.push_back(fmt::format("end {} {} {} {} {}", skill, h1, m1, h2, m2));
  });
  trigger->SetOwnerBtn(NewObject("Button")->AddComponent<SkillBtn>());
  trigger->ownerBtn->SkillID = 7;

  RunFor(1.3);  // A second's lead-in, then 0.3 s into the first turn: inside the window.
  const Vector3 point = trigger->effectPos->get_transform()->get_localPosition();
  EXPECT_NEAR(point.get_magnitude(), 3, 1e-4) << "on its circle";
  EXPECT_TRUE(point.x > 2.8f && point.y < 0) << "a little clockwise past three o'clock";
  trigger->SetSkillTriggerTimes(11);
  trigger->SetSkillTriggerTimes(22);  // The turn is used up.
  RunFor(0.5);
  trigger->SetSkillTriggerTimes(22);
  RunFor(0.25);
  trigger->SetSkillTriggerTimes(22);  // Early in the second turn: a miss.
  RunFor(1.2);
  EXPECT_THAT(heard, testing::ElementsAre("11 1 true", "11 2 false", "end 7 1 0 0 1"));
  EXPECT_FALSE(trigger->get_gameObject()->get_activeSelf());
}

TEST_F(AimingShapes, ATowersRingSpansItsDiameterOverTheTower) {
  const Handle<CirclePagodaTip> tip = NewObject("Tower")->AddComponent<CirclePagodaTip>();
  tip->BackSpr = NewObject("Ring", tip->get_gameObject())->AddComponent<CollectionSprite>();
  tip->SetUp(2.5f);
  EXPECT_EQ(tip->BackSpr->scale, Vector3(5, 5, 0));
  tip->UpdateInfo({3, -4, 0}, {30, -40}, {1, 0});
  EXPECT_EQ(tip->BackSpr->get_transform()->get_position(), Vector3(3, -4, 0));

  tip->BackSpr = nullptr;  // Without its sprite it only keeps the radius.
  tip->SetUp(1);
  tip->UpdateInfo({}, {}, {});
  EXPECT_EQ(tip->mRadius, 1);
}

}  // namespace
}  // namespace client
