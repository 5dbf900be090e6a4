#include "avatars/springs/flexane.h"

#include "support/battle/battle_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;

// A unit with a cape of four bones, each a unit long, hanging from its shoulders; a sphere of the
// body stands a little behind the cape's lower half.
test::Sources CapeSources() {
  return {{"Units/Caped.prefab.json", R"({
    "name": "Caped",
    "children": [
      {"name": "Body", "position": [0, -2, 1],
       "components": [{"class": "FlexaneCollider", "m_Radius": 0.5}]},
      {"name": "Cape", "components": [
        {"class": "Flexane", "m_Root": "./Bone0", "m_Damping": 0.2, "m_Elasticity": 0.05,
         "m_Stiffness": 0.1, "m_Colliders": ["/Body"]}],
       "children": [{"name": "Bone0", "children": [
         {"name": "Bone1", "position": [0, -1, 0], "children": [
           {"name": "Bone2", "position": [0, -1, 0], "children": [
             {"name": "Bone3", "position": [0, -1, 0]}]}]}]}]}
    ]
  })"}};
}

class FlexaneTest : public test::BattleTest {
 protected:
  FlexaneTest() : BattleTest(CapeSources()) {
    vm.Publish<Flexane>();
    vm.SetGlobal("cape", chain);
  }
  ~FlexaneTest() override {
    Flexane::GlobalUpdateRate = 30;
    Flexane::GlobalLoopPerUpdate = 1;
    Flexane::reSetRate = false;
  }

  Vector3 Tip() const {
    return hero->game_object->transform().Find("Cape/Bone0/Bone1/Bone2/Bone3")->get_position();
  }
  Vector3 Bone(int index) const {
    std::string path = "Cape/Bone0";
    for (int i = 1; i <= index; ++i) path += "/Bone" + std::to_string(i);
    return hero->game_object->transform().Find(path)->get_position();
  }

  const Ref<AvatarControl> hero = SpawnHero("Units/Caped");
  const Handle<Flexane> chain = hero->game_object->GetComponentInChildren<Flexane>();
};

TEST_F(FlexaneTest, TheCapeTrailsAMoveKeepsItsLengthsAndSettlesBack) {
  RunFrames(5);
  EXPECT_THAT(Tip(), IsNear({0, -3, 0}));
  vm.Run("hero:SetPositionImmi(2, 0)");
  RunFrames(3);
  EXPECT_LT(Tip().x, 1.5f);
  for (int i = 1; i < 4; ++i) EXPECT_NEAR(Vector3::Distance(Bone(i - 1), Bone(i)), 1, 1e-3f) << i;
  RunFor(6);
  EXPECT_THAT(Tip(), IsNear({2, -3, 0}, 0.05f));
}

TEST_F(FlexaneTest, TheBodyKeepsTheSwingingCapeOut) {
  vm.Run("hero:SetPositionImmi(0, 0)");
  chain->m_Force = {0, 0, 0.03f};  // Blows the cape back into the body.
  RunFor(2);
  const Vector3 body = hero->game_object->transform().Find("Body")->get_position();
  EXPECT_GT(Tip().z, 1);
  for (int i = 1; i < 4; ++i) EXPECT_GE(Vector3::Distance(Bone(i), body), 0.45f) << i;
}

TEST_F(FlexaneTest, PassesOwedAndWithheldLeaveTheBonesAsAnimated) {
  vm.Run("hero:SetFlexaneRate(0); hero:SetPositionImmi(2, 0)");
  RunFrames(2);
  EXPECT_THAT(Tip(), IsNear({2, -3, 0}));

  // Three frames at -1 are owed back before the next pass runs.
  vm.Run("hero:SetFlexaneRate(-1)");
  RunFrames(3);
  vm.Run("hero:SetFlexaneRate(1); hero:SetPositionImmi(4, 0)");
  RunFrames(3);
  EXPECT_THAT(Tip(), IsNear({4, -3, 0}));
  RunFrames(1);
  EXPECT_LT(Tip().x, 3.9f);

  vm.Run("hero:SetFlexaneRate(2000000000)");  // Ten passes at most, and the frame goes on.
  RunFrames(1);

  vm.Run("Flexane.GlobalLoopPerUpdate(0); Flexane.reSetRate(true)");
  RunFrames(1);
  EXPECT_EQ(chain->myLoopPerUpdate, 0);
}

TEST_F(FlexaneTest, AWeightOfNoneRestsTheBonesAndARaisedOneStartsFromThem) {
  vm.Run("hero:SetPositionImmi(3, 0)");
  RunFrames(2);
  vm.Run("cape:SetWeight(0)");
  EXPECT_THAT(Tip(), IsNear({3, -3, 0}));
  vm.Run("hero:SetPositionImmi(-3, 0)");
  RunFrames(2);
  EXPECT_THAT(Tip(), IsNear({-3, -3, 0}));
  EXPECT_EQ(vm.Eval<float>("cape:GetWeight()"), 0);

  vm.Run("cape:SetWeight(1)");
  for (const Flexane::Particle& particle : chain->particles()) {
    EXPECT_THAT(particle.m_Position, IsNear(particle.m_Transform->get_position()));
  }
}

// Three steps at most in a pass, the rest of the time dropped; or one, at a rate of none.
TEST_F(FlexaneTest, APassTakesAtMostThreeStepsOrOneAtARateOfNone) {
  float x = 0;
  const auto swing = [&](float rate, int frames, double seconds) {
    RunFor(10);  // Settled.
    x += 2;
    vm.Run(fmt::format("Flexane.GlobalUpdateRate({}); hero:SetPositionImmi({}, 0)", rate, x));
    RunFrames(frames, seconds);
    const Vector3 lag = Tip() - Vector3(x, -3, 0);
    vm.Run("Flexane.GlobalUpdateRate(30)");
    return lag;
  };
  const Vector3 long_frame = swing(30, 1, 0.2);
  EXPECT_THAT(swing(30, 3, 1.0 / 30), IsNear(long_frame, 1e-3f));
  const Vector3 one_step = swing(0, 1, 0.2);
  EXPECT_THAT(swing(30, 1, 1.0 / 30), IsNear(one_step, 1e-3f));
  EXPECT_GT(Vector3::Distance(long_frame, one_step), 0.1f);
}

// Off the battle camera's screen a checked chain hangs as animated; with no camera it swings.
TEST_F(FlexaneTest, TheOnScreenTestStopsAChainOutOfViewAndLacksNoCamera) {
  const auto trails = [&](float x) {
    vm.Run(fmt::format("cape:CheckEnable(); hero:SetPositionImmi({}, 0)", x));
    RunFrames(2);
    return Tip().x < x - 0.1f;
  };
  RunFrames(5);
  EXPECT_TRUE(trails(2));
  AddCamera();
  vm.Run("hero:SetPositionImmi(1, 0)");
  RunFor(6);
  EXPECT_TRUE(trails(3));
  EXPECT_TRUE(trails(40));  // Checked while still in view; the next check sees it gone.
  EXPECT_FALSE(trails(42));
  EXPECT_THAT(Tip(), IsNear({42, -3, 0}));
  vm.Run("hero:SetPositionImmi(0, 0); cape:CheckEnable()");
  RunFor(6);
  EXPECT_TRUE(trails(2));
}

class FlexaneColliderTest : public test::EngineTest {};

TEST_F(FlexaneColliderTest, PushesOutOfSpheresAndCapsulesOrKeepsIn) {
  struct Case {
    float radius, height;
    FlexaneCollider::Bound bound;
    Vector3 scale, point, expected;
  };
  using enum FlexaneCollider::Bound;
  const Case cases[] = {
      {1, 0, Outside, {1, 1, 1}, {0.5f, 0, 0}, {1.25f, 0, 0}},  // Out by radius + particle.
      {1, 0, Outside, {2, 1, 1}, {1.5f, 0, 0}, {2.25f, 0, 0}},  // The radius is scaled by x.
      {1, 0, Outside, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}},         // The centre has no way out.
      {1, 0, Inside, {1, 1, 1}, {3, 0, 0}, {1.25f, 0, 0}},
      {1, 2, Outside, {1, 1, 1}, {0, 0.5f, 0}, {0, 1.25f, 0}},  // Half of 2 is no more than 1.
      {1, 6, Outside, {1, 1, 1}, {1, 0.5f, 0}, {1, 1.25f, 0}},  // Beside the capsule's axis.
      {1, 6, Outside, {1, 1, 1}, {2.5f, 0, 0}, {3.25f, 0, 0}},  // Past its end.
      {1, 6, Inside, {1, 1, 1}, {0, 3, 0}, {0, 1.25f, 0}},
  };
  for (const Case& c : cases) {
    const Handle<GameObject> object = NewObject("Collider");
    object->transform().set_localScale(c.scale);
    const Handle<FlexaneCollider> collider = object->AddComponent<FlexaneCollider>();
    collider->m_Radius = c.radius;
    collider->m_Height = c.height;
    collider->m_Bound = c.bound;
    Vector3 point = c.point;
    collider->Collide(point, 0.25f);
    EXPECT_THAT(point, IsNear(c.expected)) << c.point.x << " " << c.point.y;
  }
}

}  // namespace
}  // namespace client
