/*
 * Covers how units move for show and how they leave: paths that bounce off the view's borders,
 * body shakes, the flight out of view, and the delayed return of bullets to the pool. The border
 * paths are pure geometry and need no battle. The rest go through AvatarControl, whose static
 * hooks lead to the effect code and have to be set first.
 */
#include "battle/effects/unit_motions.h"

#include "battle/effects/body_shake.h"
#include "battle/effects/delayed_recycle.h"
#include "battle/effects/npc_rebound.h"
#include "platform/engine/scene/game_object.h"
#include "resources/pool/obj_cache_mgr.h"
#include "support/battle/battle_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;

TEST(BorderPaths, ARayLeavesByTheBorderItHeadsFor) {
  struct Case {
    Vector3 from, direction, point;
  };
  // A view from (-4, -3) to (4, 3), and one that lies right of x = 0.
  const Case cases[] = {
      {{0, 0, 0}, {1, 0, 0}, {4, 0, 0}},     {{0, 0, 0}, {0, -1, 0}, {0, -3, 0}},
      {{0, 0, 0}, {1, 1, 0}, {3, 3, 0}},     {{0, 0, 0}, {-2, 1, 0}, {-4, 2, 0}},
      {{0, 0, 0}, {-1, -1, 0}, {-3, -3, 0}}, {{2, 0, 0}, {1, 2, 0}, {3.5f, 3, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_THAT(NPCRebound::GetBorderPoint({-4, -3, 0}, {4, 3, 0}, c.from, c.direction),
                IsNear(c.point))
        << c.direction.x << ", " << c.direction.y;
  }
  // Off to the right of x = 0 the borders' signs do not tell the way; the direction does.
  EXPECT_THAT(NPCRebound::GetBorderPoint({2, -3, 0}, {10, 3, 0}, {6, 0, 0}, {-1, 1, 0}),
              IsNear({3, 3, 0}));
  // Without a direction no border is ever reached, so the call throws.
  EXPECT_THROW(NPCRebound::GetBorderPoint({-4, -3, 0}, {4, 3, 0}, {}, {}), base::Error);

  const std::vector<Vector3> path =
      NPCRebound::GetBorderPaths({-4, -3, 0}, {4, 3, 0}, {0, 0, 0}, {1, 1, 0}, 3);
  ASSERT_EQ(path.size(), 3u);
  EXPECT_THAT(path[0], IsNear({3, 3, 0}));  // The top: y turns.
  EXPECT_THAT(path[1], IsNear({4, 2, 0}));  // The right side: x turns.
  // From (4, 2) the way is (-1, -1) and meets the bottom at (-1, -3). The last point lies 5
  // further on both axes.
  EXPECT_THAT(path[2], IsNear({-6, -8, 0})) << "out of view, 5 beyond the bottom";
  // A count of 0 still yields one point, so a caller has somewhere to go.
  EXPECT_EQ(NPCRebound::GetBorderPaths({-4, -3, 0}, {4, 3, 0}, {}, {1, 0, 0}, 0).size(), 1u);
}

class UnitMotions : public test::BattleTest {
 protected:
  UnitMotions()
      : BattleTest({{"Shakes/Body.asset.json", R"({"class": "BodyShakeAsset", "mTotalTime": 0.5,
                     "mXCurve": {"keys": [[0, 0.1], [1, 0.1]]}})"},
                    {"Effects/Bullet.prefab.json",
                     R"({"name": "Bullet", "components": [
                          {"class": "BulletDelayDestroy", "DelayTime": 0.2, "RecycleTime": 0.5,
                           "HideObjList": ["./Trail"]}],
                        "children": [{"name": "Trail"}]})"}}) {
    // The hooks are static and would outlive the fixture, so the destructor clears them.
    AvatarControl::body_shake = &ShakeBody;
    AvatarControl::end_move = &PlayEndMove;
    AvatarControl::start_bullet_countdown = &StartBulletCountdown;
  }
  ~UnitMotions() override {
    AvatarControl::body_shake = nullptr;
    AvatarControl::end_move = nullptr;
    AvatarControl::start_bullet_countdown = nullptr;
  }

  const Ref<AvatarControl> hero = SpawnHero();
};

TEST_F(UnitMotions, ABodyShakeBuildsUpAndTheNextTakesItBack) {
  const Vector3 at = hero->game_object->transform().get_position();
  vm.Run("hero:BodyShake('Shakes/Body')");
  RunFrames(3);
  // The curve is a constant 0.1 and each frame adds it to the position: 3 x 0.1.
  EXPECT_NEAR(hero->game_object->transform().get_position().x - at.x, 0.3f, 1e-4);
  // No frame runs before the check, so the call itself takes back the 0.3 of the unfinished shake.
  hero->BodyShake("Shakes/Body");
  EXPECT_THAT(hero->game_object->transform().get_position(), IsNear(at));
  hero->BodyShake("Shakes/Nothing");
  EXPECT_EQ(log.TakeErrors().size(), 1u) << "the loader's own";
}

TEST_F(UnitMotions, AnEndMoveFliesOutOfViewAndRemovesTheUnit) {
  AddCamera();
  hero->PlayEndMove(2, 0.5f, 10, 0, 0, 0, 0);
  // Held apart from the hero, whose own handle may be empty once the flight is over.
  const Handle<GameObject> model = hero->game_object;
  RunFrames(3);
  EXPECT_GT(model->transform().get_position().get_magnitude(), 0.1f) << "it flies";
  RunFor(0.6);
  // Passes whether the model was destroyed or detached, or merely switched off in the pool.
  EXPECT_FALSE(hero->game_object && hero->game_object->get_activeInHierarchy());
}

TEST_F(UnitMotions, ABulletFadesAndGoesBackToThePoolRestored) {
  const Handle<GameObject> bullet = ObjCacheMgr::Instance().GetGameObject("Effects/Bullet");
  const Handle<BulletDelayDestroy> fade = bullet->GetComponent<BulletDelayDestroy>();
  RunFrames();
  fade->StartCoundown();
  EXPECT_FALSE(fade->HideObjList[0]->get_activeSelf());
  // At 0.3 s the delay of 0.2 is over but the recycling at 0.5 is not; the next 0.3 s pass that
  // too.
  RunFor(0.3);
  EXPECT_TRUE(fade->setActive) << "its particles have stopped";
  EXPECT_TRUE(bullet->get_activeSelf());
  RunFor(0.3);
  EXPECT_FALSE(bullet->get_activeSelf()) << "back in the pool";
  // Pooled objects are used again, so the trail must be visible and the delay whole for the next
  // shot.
  EXPECT_TRUE(fade->HideObjList[0]->get_activeSelf());
  EXPECT_FLOAT_EQ(fade->DelayTime, 0.2f);
}

TEST_F(UnitMotions, ABulletsHandleEndsAtOnceAndItsModelFadesFirst) {
  vm.Run("bullet = Spawn('Effects/Bullet')");
  const auto bullet = vm.Eval<Ref<AvatarControl>>("bullet");
  const Handle<GameObject> model = bullet->game_object;
  bullet->DelayDestroy();
  // The script's side ends at once, with no object and a reference of -1, while the model lives on
  // until its 0.5 s are over.
  EXPECT_FALSE(bullet->game_object);
  EXPECT_EQ(bullet->get_ObjRef(), -1);
  EXPECT_TRUE(model->get_activeSelf()) << "still fading";
  RunFor(0.6);
  EXPECT_FALSE(model->get_activeSelf());

  vm.Run("hero:DelayDestroy()");  // No countdown: back to the pool at once.
  EXPECT_FALSE(hero->game_object);
}

}  // namespace
}  // namespace client
