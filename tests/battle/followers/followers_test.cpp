/*
 * Exercises the flying effects that chase a target: the one-phase kind, the two-phase kind, and
 * the units and flower beds that launch them. Each kind comes from its own singleton factory,
 * which hands out followers by prefab path, counts the live ones and takes them back on arrival.
 * The tests set a follower's fields after taking it, run frames, then read its position, its
 * active flag and the factory's live count. Factories, launch hooks and the pool-clear event
 * outlive a test, so whatever a test sets there has to be undone.
 */
#include "animation/scene-decoration/flower_control.h"
#include "battle/followers/follow_control.h"
#include "battle/followers/follow_factory.h"
#include "battle/followers/follower_launch.h"
#include "battle/followers/new_follow_control.h"
#include "platform/engine/scene/game_object.h"
#include "resources/pool/obj_cache_mgr.h"
#include "support/battle/battle_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;

// Supplies the two prefab paths, so that a test can tell reuse within a path from reuse across
// paths.
class Followers : public test::BattleTest {
 protected:
  Followers()
      : BattleTest({{"Effects/Spark.prefab.json", R"({"name": "Spark"})"},
                    {"Effects/Star.prefab.json", R"({"name": "Star"})"}}) {}
  // The factories are singletons: without this the next test would start with this one's live
  // count and with handles to its objects.
  ~Followers() override {
    FollowFactory::ForgetInstance();
    NewFollowFactory::ForgetInstance();
  }

  /// A one-phase follower at `from`, aimed at `target` at `speed`.
  static Handle<FollowControl> Launch(Handle<GameObject> target, Vector3 from, float speed = 10,
                                      const std::string& path = "Effects/Spark") {
    // Null when the factory is at its cap; it is passed on, so that tests can check for a refusal.
    const Handle<FollowControl> follower = FollowFactory::Instance().GetFollow(path);
    if (!follower) return nullptr;
    // The follower may be a reused one, so everything a test depends on is written after it is
    // taken.
    follower->get_transform()->set_position(from);
    follower->target_ = target;
    follower->speed = speed;
    follower->offset = 0;
    return follower;
  }

  // An arrived follower is switched off, not destroyed, so its handle can still be asked after the
  // flight.
  static bool Flies(const Handle<FollowControl>& follower) {
    return follower->get_gameObject()->get_activeSelf();
  }

  const Handle<GameObject> target = NewObject("Target");
};

TEST_F(Followers, TenFlyAtOnceAndAnArrivedOneIsReusedForItsPath) {
  std::vector<Handle<FollowControl>> flying;
  // At speed 0 and 100 units away none can arrive, so the live count stays at ten.
  for (int k = 0; k < 10; ++k) flying.push_back(Launch(target, {100, 0, 0}, 0));
  EXPECT_FALSE(Launch(target, {100, 0, 0}));
  // Moved by hand, as it has no speed. At 0.5 from the aim it counts as arrived, and it stays
  // there without snapping to the target.
  flying[3]->get_transform()->set_position({0.5f, 0, 0});
  RunFrames();
  EXPECT_FALSE(Flies(flying[3])) << "within 0.71 of its aim: it has arrived";
  EXPECT_THAT(flying[3]->get_transform()->get_position(), IsNear({0.5f, 0, 0}));
  const Handle<FollowControl> star = Launch(target, {1, 1, 0}, 0, "Effects/Star");
  EXPECT_NE(star, flying[3]) << "paths share nothing";
  EXPECT_FALSE(Launch(target, {100, 0, 0})) << "at the cap again";
  // Hands its place back, leaving nine live. The next launch for the Spark path then gets the idle
  // Spark, not a new object.
  star->DestorySelf();
  EXPECT_EQ(Launch(target, {100, 0, 0}), flying[3]);
  // Ten are live again and a Star lies idle, yet a cap of 5 refuses: the check has to hold above
  // the cap, not just exactly at it.
  FollowFactory::MaxFollow = 5;
  EXPECT_FALSE(Launch(target, {100, 0, 0}, 0, "Effects/Star")) << "below the live count";
  // The cap is static and is not reset with the factory, so it is put back for later tests.
  FollowFactory::MaxFollow = 10;
}

TEST_F(Followers, AStepEndsAtTheAimPointAndAHandBackCountsOnce) {
  // A frame is 1/60 s, so this speed covers about 16.7 units a frame, while the aim is only about
  // 3.6 away. The step has to be cut short there.
  const Handle<FollowControl> follower = Launch(target, {-3, 0, 0}, 1000);
  // Raises the aim point above the target: (0, 0, 0) becomes (0, 2, 0).
  follower->offset = 2;
  RunFrames();
  EXPECT_THAT(follower->get_transform()->get_position(), IsNear({0, 2, 0}));
  EXPECT_FALSE(Flies(follower));
  // It was already handed back on arrival. Two more returns, one by each route, must not push the
  // count below 0, which would let more than the cap fly.
  follower->DestorySelf();
  FollowFactory::Instance().Recycle(follower);
  EXPECT_EQ(FollowFactory::Instance().live(), 0);

  // 60 a second is one unit a frame, so one frame takes it from -3 to -2.
  const Handle<FollowControl> slow = Launch(target, {-3, 0, 0}, 60);
  RunFrames();
  EXPECT_THAT(slow->get_transform()->get_position(), IsNear({-2, 0, 0}));
  GameObject::DestroyImmediate(target);
  RunFrames();
  EXPECT_FALSE(Flies(slow)) << "its target is gone";

  const Handle<FollowControl> lost = Launch(NewObject("Other"), {9, 9, 0});
  // Sets the count to 0 while this follower is still out, so its later return must not take it to
  // -1.
  FollowFactory::Instance().Clear();
  lost->DestorySelf();
  EXPECT_FALSE(Flies(lost)) << "handed back after a clear: not pooled, but put away";
  EXPECT_EQ(FollowFactory::Instance().live(), 0);
}

// Follower and target both stand at the origin, so the distance from the origin is the distance
// flown: 15 / 60 = 0.25 after one frame.
TEST_F(Followers, TheTwoPhaseKindFliesOffFirstAndThenHomes) {
  const Handle<NewFollowControl> follower = NewFollowFactory::Instance().GetFollow("Effects/Spark");
  follower->target_ = target;
  follower->Play();
  RunFrames();  // Starts, and takes its outward time from its curve.
  EXPECT_FLOAT_EQ(follower->t1, 0.5f);
  const Vector3 away = follower->get_transform()->get_position();
  EXPECT_NEAR(away.get_magnitude(), 15.0f / 60, 1e-4) << "off at 15, through its target";
  // With the frame already flown, this takes it past the 0.5 s outward phase, so the next frame
  // must bring it closer.
  RunFor(0.5);
  const float homing = follower->get_transform()->get_position().get_magnitude();
  RunFrames();
  EXPECT_LT(follower->get_transform()->get_position().get_magnitude(), homing);
  RunFor(1);
  EXPECT_FALSE(follower->get_gameObject()->get_activeSelf());
  EXPECT_EQ(NewFollowFactory::Instance().live(), 0);

  const Handle<NewFollowControl> flat = NewFollowFactory::Instance().GetFollow("Effects/Spark");
  EXPECT_EQ(flat, follower);
  // This is the same object as before, whose t1 was set to 0.5 from this curve. Both are emptied,
  // so that it homes from the first frame.
  flat->speedCurve1.keys.clear();
  flat->t1 = 0;
  flat->target_ = target;
  flat->get_transform()->set_position({0.2f, 0, 0});
  RunFrames();
  EXPECT_FALSE(flat->get_gameObject()->get_activeSelf()) << "no outward phase";
}

TEST_F(Followers, AUnitInViewAimsAtHalfItsHeightAndAPoolClearForgetsThem) {
  // As the wiring does.
  AvatarControl::launch_follow = &LaunchFollow;
  AvatarControl::launch_new_follow = &LaunchNewFollow;
  // Clearing the object pools must also reset the follower count, even though the follower in
  // flight never arrived.
  const auto forget = [] { NewFollowFactory::Instance().Clear(); };
  ObjCacheMgr::on_clear().Add(forget);
  AddCamera();
  const Ref<AvatarControl> hero = SpawnHero();
  vm.Run("hero:SetPositionImmi(2, 0); hero:CheckView()");
  RunFrames();
  // 600 a second is 10 units a frame. The aim is 10 across and 1 up, about 10.05 away, so two
  // frames are enough.
  hero->SetUpFollow("Effects/Spark", 600, {-8, 0, 0});
  ASSERT_EQ(FollowFactory::Instance().live(), 1);
  RunFrames(2);
  EXPECT_EQ(FollowFactory::Instance().live(), 0);
  const Handle<GameObject> spark = GameObject::Find("Spark");
  ASSERT_TRUE(spark == nullptr || !spark->get_activeSelf());

  hero->SetUpNewFollow("Effects/Spark", {-8, 0});
  EXPECT_EQ(NewFollowFactory::Instance().live(), 1);
  ObjCacheMgr::Instance().Clear(false);
  EXPECT_EQ(NewFollowFactory::Instance().live(), 0);
  // The event and both hooks are static and would otherwise stay set for the next test.
  ObjCacheMgr::on_clear().Clear();
  AvatarControl::launch_follow = nullptr;
  AvatarControl::launch_new_follow = nullptr;
}

TEST_F(Followers, FlowersSendOneFromEachPointToAUnitInView) {
  AvatarControl::launch_follow = &LaunchFollow;  // As the wiring does.
  AddCamera();
  const Ref<AvatarControl> hero = SpawnHero();
  vm.Run("hero:SetPositionImmi(2, 0); hero:CheckView()");
  RunFrames();
  const Handle<GameObject> bed = NewObject("Flowers");
  // Moved, scaled and turned so that a wrong conversion shows: the point (0, 2, 0) would land at
  // (-10, 1, 0) if the full transform were applied, and lands at (-6, 3, 0) with the position
  // alone.
  bed->transform().set_position({-6, 1, 0});
  bed->transform().set_localScale({2, 2, 2});
  bed->transform().set_localEulerAngles({0, 0, 90});
  const Handle<FlowerControl> flowers = bed->AddComponent<FlowerControl>();
  flowers->mFlowerPos = {{1, 0, 0}, {0, 2, 0}};
  vm.Publish<FlowerControl>();
  vm.SetGlobal("flowers", flowers);

  vm.Run("flowers:SetupFlollow(hero, 'Effects/Spark', 0)");  // At rest where they start.
  std::vector<Vector3> starts;
  for (const Handle<FollowControl> follower : GameObject::FindObjectsOfType<FollowControl>()) {
    starts.push_back(follower->get_transform()->get_position());
    EXPECT_EQ(follower->target_, hero->game_object);
  }
  // Offsets from the object, neither turned nor scaled.
  EXPECT_THAT(starts, testing::UnorderedElementsAre(IsNear({-5, 1, 0}), IsNear({-6, 3, 0})));

  // Without a unit nothing is launched, so the two from before are still the only live ones.
  vm.Run("flowers:SetupFlollow(nil, 'Effects/Spark', 1)");
  EXPECT_EQ(FollowFactory::Instance().live(), 2);
  AvatarControl::launch_follow = nullptr;
}

}  // namespace
}  // namespace client
