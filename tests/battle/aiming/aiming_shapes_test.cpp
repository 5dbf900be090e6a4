#include <cmath>

#include "battle/aiming/skill_filters.h"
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

}  // namespace
}  // namespace client
