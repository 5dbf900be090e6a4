/*
 * Checks route finding on a polygon map read from a script table, the agent that walks the routes,
 * and obstacles that change the map. The first polygon of a table is the room and the next one a
 * hole in it. Much of the work happens within the calls themselves, so many checks need no frame;
 * walking and noticing a moved obstacle do.
 */
#include "avatars/paths/vandrel_2d.h"
#include "avatars/paths/vandrel_agent.h"
#include "avatars/paths/vandrel_obstacle.h"
#include "platform/engine/physics/polygon_collider_2d.h"
#include "support/battle/battle_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using testing::ElementsAre;
using testing::IsEmpty;

// A room of 10 x 10 with a square hole of 2 x 2 in its middle.
constexpr const char* kRoom = R"(LevelNavConfig = {
  {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
  {{4, 4}, {4, 6}, {6, 6}, {6, 4}},
})";

class VandrelTest : public test::BattleTest {
 protected:
  Handle<Vandrel2D> NewMap(std::string_view text) {
    // The text has to be in the package and the collider on the object before Vandrel2D is added:
    // adding it loads the table and disables the collider, before any frame runs.
    pack.package.Write("assets/Script/GameConfig/Level1Nav2D.txt", text);
    const Handle<GameObject> object = NewObject("Map");
    object->AddComponent<PolygonCollider2D>();
    return object->AddComponent<Vandrel2D>();
  }

  static float Length(const std::vector<Vector2>& path) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += Vector2::Distance(path[i - 1], path[i]);
    return length;
  }
};

TEST_F(VandrelTest, APathSeesItsWayRoundTheHoleAndLeavesTheGraphAsItWas) {
  const Handle<Vandrel2D> map = NewMap(kRoom);
  EXPECT_FALSE(map->GetComponent<PolygonCollider2D>()->get_enabled());
  EXPECT_EQ(map->get_nodesCount(), 4);  // The hole's corners; the room's own are convex inward.
  EXPECT_TRUE(vm.Eval<bool>("LevelNavConfig == nil"));  // The game's VM never saw the file.

  // The links are copied before the first search, so the comparison at the end catches a node or
  // link that a search leaves behind.
  const std::vector<std::vector<int>> links = [&] {
    std::vector<std::vector<int>> all;
    for (const PathNode& node : map->nodes) all.push_back(node.links);
    return all;
  }();
  EXPECT_THAT(map->FindPath({1, 1}, {3, 8}), ElementsAre(Vector2(1, 1), Vector2(3, 8)));

  const std::vector<Vector2> round = map->FindPath({1, 5}, {9, 5});
  ASSERT_EQ(round.size(), 4);
  // A corner is moved outward by 0.05 along its diagonal, about 0.035 on each axis: x 4 becomes
  // 3.965 and x 6 becomes 6.035.
  EXPECT_NEAR(round[1].x, 4 - 0.05f / std::sqrt(2.f), 1e-4);
  EXPECT_NEAR(round[2].x, 6 + 0.05f / std::sqrt(2.f), 1e-4);
  // The ways above and below the hole are equally long, so either is accepted, provided both
  // corners lie on the same side.
  EXPECT_EQ(round[1].y, round[2].y);
  // From (1, 5) to a corner is 3 across and 1 up or down, the root of 10; twice that and the
  // hole's side of 2 make about 8.32. The tolerance takes up the moved corners.
  EXPECT_NEAR(Length(round), 2 * std::sqrt(9.f + 1) + 2, 0.1f);
  for (std::size_t i = 1; i < round.size(); ++i) EXPECT_TRUE(map->CheckLOS(round[i - 1], round[i]));

  EXPECT_EQ(map->get_nodesCount(), 4);
  for (std::size_t i = 0; i < links.size(); ++i) EXPECT_EQ(map->nodes[i].links, links[i]);
}

TEST_F(VandrelTest, SightStopsAtEdgesAndAtCornersThatItPassesInside) {
  const Handle<Vandrel2D> map = NewMap(kRoom);
  // The point (5, 5) lies in the hole and still sees itself, as equal ends count as in sight.
  const struct {
    Vector2 a, b;
    bool sees;
  } cases[] = {
      {{1, 1}, {9, 9}, false},                          // Through the hole, from corner to corner.
      {{1, 5}, {9, 5}, false}, {{2, 4}, {8, 4}, true},  // Along its edge.
      {{2, 6}, {6, 2}, true},                           // Touching a corner from outside.
      {{5, 5}, {5, 5}, true},  {{1, 1}, {11, 1}, false},  // Out of the room.
  };
  for (const auto& [a, b, sees] : cases)
    EXPECT_EQ(map->CheckLOS(a, b), sees) << a.ToString() << b.ToString();
}

TEST_F(VandrelTest, ACornerOnTheLevelOfAPointCountsOnce) {
  const Handle<Vandrel2D> map = NewMap(R"(LevelNavConfig = {
    {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
    {{5, 3}, {3, 5}, {5, 7}, {7, 5}},
  })");
  // The point is level with the diamond's corners (3, 5) and (7, 5), where two edges meet.
  // Counting both edges at a corner would give an even number of crossings and put the point
  // outside the hole.
  EXPECT_FALSE(map->PointIsValid({6, 5}));
  EXPECT_TRUE(map->PointIsValid({8, 5}));
  EXPECT_TRUE(map->PointIsValid({2, 5}));
}

TEST_F(VandrelTest, AGoalInAHoleMovesToItsNearestEdge) {
  const Handle<Vandrel2D> map = NewMap(kRoom);
  // The edge nearest to y 4.4 is the one at y 4; the goal is put 0.007 beyond it, at 3.993, and so
  // outside the hole.
  const std::vector<Vector2> path = map->FindPath({5, 1}, {5, 4.4f});
  ASSERT_EQ(path.size(), 2);
  EXPECT_NEAR(path[1].x, 5, 1e-4);
  EXPECT_NEAR(path[1].y, 4 - 0.01f / std::sqrt(2.f), 1e-4);  // Corners move along their middle.
}

TEST_F(VandrelTest, AScriptedAgentWalksRoundTheHoleAndIsCalledBack) {
  NewMap(kRoom);
  const Handle<GameObject> sheep = NewObject("Sheep");
  sheep->transform().set_position({1, 5, 0});
  const Handle<VandrelAgent> agent = sheep->AddComponent<VandrelAgent>();
  vm.Run("Register.RegisterClass('VandrelAgent')");
  vm.SetGlobal("agent", agent);
  EXPECT_TRUE(vm.Eval<bool>("agent:SetDestination(Vector2.new(3, 2))"));
  EXPECT_THAT(log.TakeMessages(), ElementsAre("passs:2"));

  std::optional<bool> arrived;
  int points = 0;
  agent->OnNavigationPointReached.Add([&](Vector2) { ++points; });
  // No frame has run since the first goal, so the agent still stands at (1, 5). The start, two
  // corners of the hole and the goal are the four points logged.
  EXPECT_TRUE(agent->SetDestination({9, 5}, [&](bool ok) { arrived = ok; }));
  EXPECT_THAT(log.TakeMessages(), ElementsAre("passs:4"));

  bool inside_hole = false;
  EXPECT_TRUE(RunUntil(
      [&] {
        const Vector3 at = sheep->transform().get_position();
        // Strict comparisons let the agent touch the hole's edge; a single position inside sets
        // the flag for good.
        inside_hole |= at.x > 4 && at.x < 6 && at.y > 4 && at.y < 6;
        return arrived.has_value();
      },
      5));
  EXPECT_TRUE(*arrived);
  EXPECT_GE(points, 2);
  EXPECT_FALSE(inside_hole);
  EXPECT_LT((Vector2(sheep->transform().get_position()) - Vector2(9, 5)).get_magnitude(), 0.4f);
  EXPECT_FALSE(agent->get_hasPath());
}

TEST_F(VandrelTest, AGoalCutOffFromTheAgentIsInvalid) {
  // The hole reaches past the room at both ends, from y -1 to 11, so its corners lie outside the
  // room and offer no way round from x 2 to x 8.
  NewMap(R"(LevelNavConfig = {
    {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
    {{4, -1}, {4, 11}, {6, 11}, {6, -1}},
  })");
  const Handle<GameObject> sheep = NewObject("Sheep");
  sheep->transform().set_position({2, 5, 0});
  const Handle<VandrelAgent> agent = sheep->AddComponent<VandrelAgent>();
  std::optional<bool> arrived;
  bool invalid = false;
  agent->add_OnDestinationInvalid([&] { invalid = true; });
  EXPECT_FALSE(agent->SetDestination({8, 5}, [&](bool ok) { arrived = ok; }));
  EXPECT_THAT(log.TakeMessages(), ElementsAre("passs:0"));
  // The callback gets false before SetDestination returns, as no frame has run; an empty optional
  // would mean that it was never called.
  EXPECT_EQ(arrived, false);
  EXPECT_TRUE(invalid);
}

TEST_F(VandrelTest, WithoutAMapOrItsTableThereIsNoPathAndEveryPointIsValid) {
  const Handle<GameObject> sheep = NewObject("Sheep");
  EXPECT_FALSE(sheep->AddComponent<VandrelAgent>()->SetDestination({1, 1}));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("No Vandrel2D in scene!"));

  // The file loads but doesn't define LevelNavConfig. The map then has no polygons, so nothing
  // blocks a point or a straight line.
  const Handle<Vandrel2D> map = NewMap("Other = {}");
  EXPECT_THAT(log.TakeMessages(), ElementsAre("Nil!!"));
  EXPECT_TRUE(map->PointIsValid({-100, 100}));
  EXPECT_THAT(map->FindPath({0, 0}, {3, 3}), ElementsAre(Vector2(0, 0), Vector2(3, 3)));
}

TEST_F(VandrelTest, ObstaclesMarkTheMapAndCanBecomeItsHoles) {
  pack.package.Write("assets/Script/GameConfig/Level1Nav2D.txt", "Other = {}");
  const Handle<GameObject> object = NewObject("Map");
  const Handle<BoxCollider2D> room = object->AddComponent<BoxCollider2D>();
  // The box is centred on its offset, so it spans 0 to 10 on both axes and serves as the room in
  // CreatePolyMap below.
  room->set_offset({5, 5});
  room->set_size({10, 10});
  const Handle<Vandrel2D> map = object->AddComponent<Vandrel2D>();
  log.TakeMessages();

  const Handle<GameObject> rock = NewObject("Rock");
  rock->transform().set_position({5, 5, 0});
  rock->AddComponent<BoxCollider2D>()->set_size({2, 2});
  const Handle<VandrelObstacle> obstacle = rock->AddComponent<VandrelObstacle>();
  EXPECT_THAT(map->navObstacles, ElementsAre(obstacle));
  // The points are relative to the rock: its position (5, 5) isn't in them.
  EXPECT_THAT(*obstacle->get_points(),
              ElementsAre(Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1), Vector2(-1, -1)));
  // Cleared by hand, so that the move alone accounts for the flag being set after the frame.
  map->regenerateFlag = false;
  rock->transform().set_position({5, 6, 0});
  RunFrames();
  EXPECT_TRUE(map->regenerateFlag);

  map->CreatePolyMap(true);
  EXPECT_EQ(map->map.allPolygons().size(), 2);
  EXPECT_FALSE(map->PointIsValid({5, 6}));
  EXPECT_FALSE(map->PointIsValid({6.05f, 6}));  // Pushed out by the inflate radius.
  EXPECT_TRUE(map->PointIsValid({1, 1}));
  EXPECT_FALSE(map->PointIsValid({9.95f, 1}));  // The room is pushed in by it.
  EXPECT_EQ(map->get_nodesCount(), 0);          // The graph stays the file's.

  // Deactivating the rock takes its obstacle off the list at once, without a frame.
  rock->SetActive(false);
  EXPECT_THAT(map->navObstacles, IsEmpty());
}

}  // namespace
}  // namespace client
