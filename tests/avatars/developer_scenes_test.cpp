/*
 * Runs the small demo scenes as a user would: a test adds the scene's component to an object,
 * posts mouse events, steps frames and looks at what appeared, moved or vanished. The formulas
 * behind the scenes are static functions, and most tests call one directly before the scene
 * starts. The camera shows 10 units on a square window of 256 pixels, so a world point converts to
 * a screen position by one factor. Buttons are hit by pixel position, so moving a control in a
 * scene breaks its test.
 */
#include "avatars/developer/bezier_test.h"
#include "avatars/developer/move_to_rotate_test.h"
#include "avatars/developer/parabola_test.h"
#include "avatars/developer/random_points_scene_script.h"
#include "avatars/developer/rebound_test.h"
#include "avatars/developer/test.h"
#include "base/error.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/gui/gui.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/world.h"
#include "support/render/render_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kSide = 256;
// 25.6 pixels to the unit. It holds only while the camera's orthographic size, half the visible
// height, is 5.
constexpr float kPixelsPerUnit = kSide / 10.f;

// Each scene on a screen of 256 pixels that sees the world from -5 to 5.
class DeveloperScenesTest : public test::EngineTest {
 protected:
  DeveloperScenesTest() {
    const Handle<GameObject> eye = NewObject("Camera");
    eye->set_tag("MainCamera");
    eye->transform().set_position({0, 0, -10});
    const Handle<Camera> camera = eye->AddComponent<Camera>();
    camera->set_orthographic(true);
    camera->set_orthographicSize(5);
    GUI::set_font(test::LoadTestFont());
  }
  // The font is static in GUI and would otherwise outlive the test that loaded it.
  ~DeveloperScenesTest() override { GUI::set_font(nullptr); }

  // Pixels from the top left, as the controls take them.
  static void Press(Vector2 at, bool down) {
    // Input counts y from the bottom, the controls from the top: (60, 55) is posted as (60, 201).
    Input::Post(MouseMoveEvent{{at.x, kSide - at.y}});
    Input::Post(KeyEvent{KeyCode::Mouse0, down});
    // A frame after each event keeps the press and the release of a click in separate frames.
    RunFrames();
  }
  static void Click(Vector2 at) {
    Press(at, true);
    Press(at, false);
  }
  static Vector2 OnScreen(Vector3 world) {
    return {kSide / 2.f + world.x * kPixelsPerUnit, kSide / 2.f - world.y * kPixelsPerUnit};
  }

  test::OffscreenWindow window{kSide, kSide};
};

TEST_F(DeveloperScenesTest, AShotBouncesOffTheBordersAndACubeFliesAlongIt) {
  // From (0, 0) along (1, 2) the shot meets the top at x 2.5, goes down along (1, -2) to the right
  // border at y 0, and then along (-1, -2) to the bottom at x 2.5.
  const std::vector<Vector3> path =
      ReboundTest::ReboundPath({0, 0, 0}, {1, 2, 0}, {-5, -5, 0}, {5, 5, 0}, 3);
  EXPECT_THAT(path, ElementsAre(IsNear({2.5f, 5, 0}), IsNear({5, 0, 0}), IsNear({2.5f, -5, 0})));
  EXPECT_THAT(ReboundTest::ReboundPath({1, 1, 0}, {0, -1, 0}, {-5, -5, 0}, {5, 5, 0}, 2),
              ElementsAre(IsNear({1, -5, 0}), IsNear({1, 5, 0})));
  try {
    // A direction of zero never meets a border, so it has to be refused. The catch is there to
    // look at the message.
    ReboundTest::ReboundPath({}, {}, {-5, -5, 0}, {5, 5, 0}, 1);
    ADD_FAILURE();
  } catch (const base::Error& error) {
    EXPECT_THAT(error.what(), HasSubstr("方向参数错误:"));
  }

  const Handle<ReboundTest> scene = NewObject("Scene")->AddComponent<ReboundTest>();
  RunFrames(2);
  EXPECT_EQ(scene->GetComponent<LineRenderer>()->get_positionCount(), 2 + 5);
  Click({60, 55});  // "播放"
  const Handle<GameObject> cube = GameObject::Find("Cube");
  ASSERT_TRUE(cube);
  RunFor(2.5);
  window.Keep("rebound_test");
  // The handle turns false once its object is destroyed, so this says that the cube is still
  // flying after 2.5 seconds.
  EXPECT_TRUE(cube);
  RunFor(3);
  EXPECT_FALSE(cube);
}

TEST_F(DeveloperScenesTest, BezierPointsAreAddedDraggedAndCopied) {
  // Only x and y are written, with at most two decimals and no trailing zeros, in quotes.
  EXPECT_EQ(BezierTest::FormatPoints({{1.234f, -0.5f, 0}, {2, 0, 0}}), "\"1.23,-0.5,2,0\"");

  const Handle<BezierTest> scene = NewObject("Scene")->AddComponent<BezierTest>();
  RunFrames();
  ASSERT_EQ(scene->points().size(), 4);
  EXPECT_THAT(scene->points()[0]->transform().get_position(), IsNear({-2, 0, 0}));

  Press(OnScreen({-2, 0, 0}), true);
  Input::Post(MouseMoveEvent{{OnScreen({-2, 3, 0}).x, kSide - OnScreen({-2, 3, 0}).y}});
  RunFrames();
  Press(OnScreen({-2, 3, 0}), false);
  EXPECT_THAT(scene->points()[0]->transform().get_position(), IsNear({-2, 3, 0}, 0.05f));

  for (int i = 0; i < 7; ++i) Click({60, 25});  // "加一个点", once more than there is room for.
  EXPECT_EQ(scene->points().size(), 10);
  EXPECT_THAT(scene->points()[4]->transform().get_position(), IsNear({3, 0, 0}));
  const Handle<GameObject> last = scene->points().back();
  Click({60, 65});  // "减一个点"
  EXPECT_EQ(scene->points().size(), 9);
  // Taking a point away hides its object and does not destroy it.
  EXPECT_FALSE(last->get_activeSelf());

  std::string copied;
  // Kept in a variable because Remove needs the delegate that Add was given. It writes to a local
  // string, so it must be taken off before the test ends.
  const Delegate<void(const std::string&)> copy = [&](const std::string& text) { copied = text; };
  Application::on_copy().Add(copy);
  Click({60, 115});  // "复制所有点\r\n到剪切板"
  Application::on_copy().Remove(copy);
  window.Keep("bezier_test");
  EXPECT_THAT(copied, testing::StartsWith("\"-2,3,-1,0,0,0,1,0,3,0,"));
  EXPECT_THAT(copied, testing::EndsWith(",5,0\""));
}

TEST_F(DeveloperScenesTest, SpheresSpiralIntoTheTargetAndVanish) {
  // Half the radius is left, and the point has turned a quarter clockwise, from the right to below
  // the target.
  EXPECT_THAT(MoveToRotateTest::SpiralPoint({1, 0, 0}, {}, 0.5f, 0.5f), IsNear({0, -0.5f, 0}));
  const Handle<MoveToRotateTest> scene = NewObject("Scene")->AddComponent<MoveToRotateTest>();
  RunFrames();
  Click({60, 25});  // "播放"
  RunFor(2.5);
  window.Keep("move_to_rotate_test");
  const Transform& first = scene->spheres()[0]->transform();
  EXPECT_THAT(first.get_localScale(), IsNear(Vector3::get_one() * 0.5f, 0.02f));
  RunFor(3);
  for (const Handle<GameObject>& sphere : scene->spheres()) {
    EXPECT_THAT(sphere->transform().get_position(), IsNear({0, -1.58f, 0}));
    EXPECT_THAT(sphere->transform().get_localScale(), IsNear({0, 0, 0}));
  }
}

TEST_F(DeveloperScenesTest, TheBasePointsLaneIsLitAndARightClickSpreadsSpheresAlongIt) {
  const Handle<GameObject> scene = NewObject("Scene");
  const Handle<RandomPointsSceneScript> script = scene->AddComponent<RandomPointsSceneScript>();
  for (const Vector3 at :
       {Vector3(-4, -4, 0), Vector3(-4, 4, 0), Vector3(4, 4, 0), Vector3(4, -4, 0)}) {
    const Handle<GameObject> cube = NewObject("Cube");
    cube->transform().set_localPosition(at);
    script->cubes.push_back(cube->get_transform());
  }
  for (int i = 0; i < 3; ++i) {
    const Handle<LineRenderer> line = NewObject("Line")->AddComponent<LineRenderer>();
    line->startWidth = line->endWidth = 0.2f;
    script->lines.push_back(line);
  }
  const Handle<GameObject> base = NewObject("Base");
  // The base has a z of its own, 1, which the click further down must leave as it is while moving
  // x and y.
  base->transform().set_position({-4, 0, 1});
  script->basePoint = base->get_transform();
  RunFrames();
  EXPECT_EQ(script->lines[0]->startColor, script->selectedColor);
  EXPECT_EQ(script->lines[1]->startColor, script->unselectedColor);

  Input::Post(KeyEvent{KeyCode::Mouse1, true});
  RunFrames();
  Input::Post(KeyEvent{KeyCode::Mouse1, false});
  ASSERT_EQ(script->spheres().size(), 10);
  EXPECT_THAT(script->spheres()[0]->transform().get_position(), IsNear({-4, -4, 0}));
  // 13 along the lanes from the first sphere: 8 up the left lane and 5 along the top one.
  EXPECT_THAT(script->spheres()[9]->transform().get_position(),
              IsNear({1, 4, 0}));  // Round the corner.

  Press(OnScreen({2, 4, 0}), true);
  Press(OnScreen({2, 4, 0}), false);
  window.Keep("random_points_scene");
  EXPECT_THAT(base->transform().get_position(), IsNear({2, 4, 1}, 0.05f));
  EXPECT_EQ(script->lines[1]->startColor, script->selectedColor);
  EXPECT_EQ(script->lines[0]->startColor, script->unselectedColor);
}

TEST_F(DeveloperScenesTest, TheApexMarkerSetsTheArcsHeightAndACopyFliesAlongIt) {
  // The last argument is the height of the apex in units; the scene gets that height from
  // heightRatio times the distance.
  const std::vector<Vector3> flat = ParabolaTest::ArcPoints({0, 0, 0}, {4, 0, 0}, 1);
  ASSERT_EQ(flat.size(), 40);
  EXPECT_THAT(flat[20], IsNear({2, 1, 0}));  // Halfway, at the top.
  EXPECT_THAT(flat[39], IsNear({4, 0, 0}));

  const Handle<ParabolaTest> scene = NewObject("Scene")->AddComponent<ParabolaTest>();
  RunFrames();
  const Handle<GameObject> marker = GameObject::Find("Sphere2");
  ASSERT_TRUE(marker);
  const Vector3 start(-1.67f, -3.23f, 0);
  // About 5.87, so the marker starts 0.2 * 5.87 = 1.17 above the start.
  const float distance = Vector3::Distance(start, {2.5f, 0.9f, 0});
  EXPECT_THAT(marker->transform().get_position(), IsNear(start + Vector3(0, distance * 0.2f, 0)));

  // Dragged up and aside, the marker stays above the start and sets the ratio.
  Press(OnScreen(marker->transform().get_position()), true);
  // Half the distance up, about y -0.3. The x of 1 is off the start's on purpose and has to be
  // ignored.
  const Vector2 to = OnScreen({1, start.y + distance * 0.5f, 0});
  Input::Post(MouseMoveEvent{{to.x, kSide - to.y}});
  RunFrames();
  Press(to, false);
  EXPECT_NEAR(scene->heightRatio, 0.5f, 0.02f);
  // The ratio is rounded to hundredths, and the marker then stands where the rounded ratio puts
  // it.
  EXPECT_FLOAT_EQ(scene->heightRatio * 100, std::round(scene->heightRatio * 100));
  EXPECT_THAT(marker->transform().get_position(),
              IsNear(start + Vector3(0, distance * scene->heightRatio, 0)));
  const Handle<LineRenderer> line = scene->GetComponent<LineRenderer>();
  ASSERT_EQ(line->get_positionCount(), 40);
  // The straight line between the ends is at about y -1.17 halfway, so a height above the far
  // end's 0.9 comes from the arc.
  EXPECT_GT(line->GetPosition(20).y, 0.9f);

  Click({60, 55});  // "播放"
  const Handle<GameObject> copy = GameObject::Find("Sphere1(Clone)");
  ASSERT_TRUE(copy);
  RunFrames(10);
  window.Keep("parabola_test");
  EXPECT_GT(copy->transform().get_position().y, start.y + 0.5f);
  RunFor(3);
  EXPECT_FALSE(copy);
}

TEST_F(DeveloperScenesTest, TheBareButtonMakesAHundredOfABuiltInTemplate) {
  Resources::AddBuiltIn("NPC/Chahu",
                        &GameObject::NewDormant("Chahu", GameObject::Realm::kTemplate));
  // The namespace is needed: inside a fixture, plain `Test` names the inherited testing::Test.
  const Handle<client::Test> scene = NewObject("Scene")->AddComponent<client::Test>();
  RunFrames();
  Click({150, 150});
  int made = 0;
  // Returning false keeps the search going through all objects, which turns the lookup into a
  // count.
  World::Get().FindObject([&](GameObject& object) {
    made += object.get_name() == "Chahu(Clone)";
    return false;
  });
  EXPECT_EQ(made, 100);
  scene->npcAssetPaths = {"NPC/None"};
  Click({150, 150});  // Nothing to make.
  // Clears the registration, which would otherwise stay behind for later tests.
  Resources::AddBuiltIn("NPC/Chahu", nullptr);
}

}  // namespace
}  // namespace client
