/*
 * Draws an agent's trail and a swinging chain of bones as flat coloured lines, then checks pixels
 * of the last frame together with the positions behind them. The fixture sets an orthographic
 * camera over a square of ten units and turns world points into pixels. Both tests hand positions
 * to a line before running the frame that is to show them.
 */
#include "avatars/paths/vandrel_2d.h"
#include "avatars/paths/vandrel_agent.h"
#include "avatars/springs/flexane.h"
#include "platform/engine/render/line_renderer.h"
#include "support/battle/battle_test.h"
#include "support/render/render_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::Shows;

constexpr Color kHole = Color::get_red();
constexpr Color kTrail = Color::get_green();

// Pictures of 64 x 64 pixels of the world from (0, 0) to (10, 10).
class PicturesTest : public test::BattleTest {
 protected:
  PicturesTest()
      : BattleTest({{"Units/Caped.prefab.json", R"({"name": "Caped", "children": [
      {"name": "Cape", "components": [{"class": "Flexane", "m_Root": "./Bone0", "m_Damping": 0.1,
                                       "m_Elasticity": 0.02, "m_Stiffness": 0.05}],
       "children": [{"name": "Bone0", "children": [
         {"name": "Bone1", "position": [0, -1.5, 0], "children": [
           {"name": "Bone2", "position": [0, -1.5, 0], "children": [
             {"name": "Bone3", "position": [0, -1.5, 0]}]}]}]}]}]})"}}) {
    const Handle<Camera> camera = NewObject("Camera")->AddComponent<Camera>();
    camera->set_orthographic(true);
    // The size is half the height of the view: 5 gives ten units, and the position below centres
    // them on (5, 5).
    camera->set_orthographicSize(5);
    camera->get_transform()->set_position({5, 5, -10});
  }

  static Handle<LineRenderer> NewLine(Color color, float width) {
    const Handle<LineRenderer> line = NewObject("Line")->AddComponent<LineRenderer>();
    line->startColor = line->endColor = color;
    line->startWidth = line->endWidth = width;
    return line;
  }

  // 64 pixels over ten units are 6.4 a unit, so (5, 5) reads pixel (32, 32).
  Color32 At(float x, float y) const { return window.Pixel(x * 6.4f, y * 6.4f); }

  test::OffscreenWindow window{64, 64};
};

TEST_F(PicturesTest, ASheepWalksRoundTheHole) {
  pack.package.Write("assets/Script/GameConfig/Level1Nav2D.txt", R"(LevelNavConfig = {
    {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
    {{3, 3}, {3, 7}, {7, 7}, {7, 3}},
  })");
  NewObject("Map")->AddComponent<Vandrel2D>();
  // Four wide along y 5, the line covers y 3 to 7 and so the same square as the hole in the table;
  // at z 1 it lies behind the trail.
  const Handle<LineRenderer> hole = NewLine(kHole, 4);
  hole->SetPositions({{3, 5, 1}, {7, 5, 1}});
  const Handle<LineRenderer> trail = NewLine(kTrail, 0.3f);

  const Handle<GameObject> sheep = NewObject("Sheep");
  sheep->transform().set_position({1, 4, 0});
  const Handle<VandrelAgent> agent = sheep->AddComponent<VandrelAgent>();
  ASSERT_TRUE(agent->SetDestination({9, 6}));
  std::vector<Vector3> steps;
  // The cap ends the loop for an agent that never arrives, and the check of get_hasPath below then
  // fails.
  for (int frame = 0; frame < 600 && agent->get_hasPath(); ++frame) {
    steps.push_back(sheep->transform().get_position());
    trail->SetPositions(steps);
    RunFrames();
  }
  window.Keep("sheep_round_the_hole");
  EXPECT_FALSE(agent->get_hasPath());
  EXPECT_THAT(At(5, 5), Shows(kHole));
  EXPECT_THAT(At(1, 4), Shows(kTrail));
  // Column 32 is x 5, and rows 0 to 18 end at 19 / 6.4, just under y 3. Start and goal mirror each
  // other about the hole's centre, so both ways round are equally long; the lower one is expected.
  const auto trail_below_hole = [&] {
    for (int y = 0; y < 19; ++y) {
      if (window.Pixel(32, y) == Color32(kTrail)) return true;
    }
    return false;
  };
  EXPECT_TRUE(trail_below_hole());
  for (const Vector3& step : steps)
    EXPECT_FALSE(step.x > 3 && step.x < 7 && step.y > 3 && step.y < 7);
  log.TakeMessages();
}

TEST_F(PicturesTest, ACapeSwingsBehindItsRunningKnight) {
  const Ref<AvatarControl> knight = SpawnHero("Units/Caped");
  knight->SetPositionImmi(2, 9);
  RunFrames(5);
  const Handle<LineRenderer> cape = NewLine(kTrail, 0.4f);
  const auto draw = [&] {
    std::vector<Vector3> bones;
    Transform* bone = knight->game_object->transform().Find("Cape/Bone0").get();
    while (bone) {
      bones.push_back(bone->get_position());
      bone = bone->get_childCount() > 0 ? bone->GetChild(0).get() : nullptr;
    }
    cape->SetPositions(bones);
    RunFrames();
  };
  for (int frame = 0; frame < 30; ++frame) {
    knight->SetPositionImmi(2 + frame * 0.2f, 9);
    draw();
  }
  window.Keep("cape_swinging");
  // The knight is at x 7.8: its shoulders are there, and the hem trails far behind.
  EXPECT_THAT(At(7.8f, 8.9f), Shows(kTrail));
  // A cape at rest would hang from y 9 down to 4.5 and colour this point.
  EXPECT_THAT(At(7.8f, 4.9f), Shows(Color::get_black()));
  EXPECT_LT(knight->game_object->transform().Find("Cape/Bone0/Bone1/Bone2/Bone3")->get_position().x,
            6.5f);
}

}  // namespace
}  // namespace client
