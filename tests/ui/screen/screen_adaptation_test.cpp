/*
 * Changes the size or type of a simulated screen and checks where the root, anchors, scalers and
 * view controller then put things. A test sets up its components, runs frames so that they can
 * adjust, and compares world places and scales with worked numbers. The number of frames matters,
 * because anchors adjust over several frames and some offsets add up with each adjustment. Display
 * and screen type are state shared by all components, so the fixture sets the one at its start and
 * resets the other at its end.
 */
#include "platform/engine/render/screen.h"
#include "resources/settings/game_settings.h"
#include "support/ui/ui_test.h"
#include "ui/screen/scene_change_tools.h"
#include "ui/screen/ui_anchor.h"
#include "ui/screen/ui_equal_ratio_scale.h"
#include "ui/screen/ui_root.h"
#include "ui/screen/ui_view_ctr.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;
using Side = UIAnchor::Side;

/// A screen of 800 x 600, whose pixels are the world's units about the origin.
class ScreenAdaptationTest : public test::UiTest {
 protected:
  // Half of 600 is 300, so the corners lie at 400 and 300. The camera keeps this height when a
  // test changes the display: at 600 x 800 the half width becomes 300 * 600 / 800 = 225.
  ScreenAdaptationTest() {
    Screen::SetDisplay(800, 600);
    const auto camera = NewObject("Camera")->AddComponent<Camera>();
    camera->set_orthographic(true);
    camera->set_orthographicSize(300);
  }
  ~ScreenAdaptationTest() override { GameSettings::Instance().SetScreenType(0, false); }

  static Vector3 PlaceOf(Handle<Component> part) { return part->get_transform()->get_position(); }
};

// 1080 / 2400 is 0.45, which is 0.8 of 9 / 16, hence the factor 0.8. At 800 x 600 the screen is
// wider than that and the factor stays 1.
TEST_F(ScreenAdaptationTest, TheRootShrinksOnlyForScreensNarrowerThanTheDesign) {
  const auto old_root = NewObject("Old")->AddComponent<UIRoot>();
  const auto root = NewObject("Root")->AddComponent<UIRoot>();
  EXPECT_FLOAT_EQ(root->get_transform()->get_localScale().x, 1.127f / 720);
  Screen::SetDisplay(1080, 2400);
  // Destroying the older root must not clear mSelf, which already points to the newer one.
  Object::Destroy(old_root->get_gameObject());
  RunFrames();
  EXPECT_FLOAT_EQ(root->get_transform()->get_localScale().y, 1.127f / 720 * 0.8f);
  EXPECT_EQ(UIRoot::mSelf, root);

  const auto hero = NewObject("Hero");
  const auto mover = Add<UISceneChangePosTool>();
  // The null entry has no place to go with it, and the tool has to pass over it.
  mover->gameObj = {hero, nullptr};
  mover->pos = {{10, 10}};
  mover->Init();
  mover->ChangeSize();
  // The x is simply 10 * 0.8. The y is first lowered by 3.435 times 0.25, which is 1 / 0.8 - 1,
  // and then scaled, giving about 7.31.
  EXPECT_THAT(hero->transform().get_position(), IsNear({8, 0.8f * (10 - 0.25f * 3.435f)}));
  EXPECT_THAT(hero->transform().get_localScale(), IsNear({0.8f, 0.8f, 0.8f}));
  Screen::SetDisplay(800, 600);
  EXPECT_EQ(Add<UISceneChangeTool>()->GetChangeSizeValue(), 1);
}

// An anchor that adapts drops by 46 for types 1 and 2, one that does not only for type 2, and both
// only at the top; the sides and the bottom stay put.
TEST_F(ScreenAdaptationTest, AnchorsGoToTheirSidesAndMakeWayForANotch) {
  const struct {
    Side side;
    bool adapts;
    Vector3 place;
    float drop[3];  // By screen type.
  } cases[] = {
      {Side::TopRight, false, {400, 300}, {0, 0, 46}},
      {Side::Top, true, {0, 300}, {0, 46, 46}},
      {Side::Left, true, {-400, 0}, {}},
      {Side::BottomRight, true, {400, -300}, {}},
  };
  for (const auto& [side, adapts, place, drop] : cases) {
    const auto anchor = Add<UIAnchor>();
    anchor->side = side;
    anchor->bAdaptFullScreen = adapts;
    // Going from 2 to 1 and back to 0 shows that a drop is taken back and does not pile up.
    for (const int type : {0, 2, 1, 0}) {
      GameSettings::Instance().SetScreenType(type, false);
      RunFrames(3);
      EXPECT_THAT(PlaceOf(anchor), IsNear(place - Vector3(0, drop[type]), 0.01f)) << type;
    }
  }

  // The answer keeps the screen's proportions, not its pixels: 480 to 360 is 800 to 600, and 568.9
  // is 320 * 1920 / 1080.
  EXPECT_THAT(UIAnchor::GetAnchorScreenPosition(Side::TopRight), IsNear({480, 360}));
  Screen::SetDisplay(1920, 1080);
  EXPECT_THAT(UIAnchor::GetAnchorScreenPosition(Side::Left), IsNear({-568.9f, 0}, 0.1f));
}

// Only x is anchored, so it is worked out anew each time: 5 + 0.25 * 800 = 205. The y keeps what
// it had and gains 1 with each adjustment, three for the anchor that stops and four for the other.
TEST_F(ScreenAdaptationTest, AnAnchorAddsItsOffsetOnTheFreeAxisWithEachAdjustment) {
  const auto at_first = Add<UIAnchor>(), all_the_time = Add<UIAnchor>();
  for (const auto anchor : {at_first, all_the_time}) {
    anchor->direction = UIAnchor::AnchorDirection::X;
    anchor->ExtraOffset = {5, 1};
    anchor->ViewportOffset = {0.25f, 0};
  }
  all_the_time->updateAllTheTime = true;
  all_the_time->UpdateInterval = 3;
  RunFrames(10);
  EXPECT_THAT(PlaceOf(at_first), IsNear({205, 3}, 0.01f));
  EXPECT_THAT(PlaceOf(all_the_time), IsNear({205, 4}, 0.01f)) << "frames 1, 4, 7 and 10";
}

// A fresh start places it right; so must a resize, also when its parent rescales a frame later.
TEST_F(ScreenAdaptationTest, AnAnchorFollowsAResizeToWhereAFreshOneWouldStand) {
  const Handle<GameObject> parent = NewObject("Parent");
  const auto make = [&] {
    const auto anchor = Add<UIAnchor>(parent);
    anchor->side = Side::TopRight;
    anchor->ExtraOffset = {-90, -110};
    anchor->ViewportOffset = {0.1f, 0};
    return anchor;
  };
  const auto early = make();
  RunFrames(3);
  EXPECT_THAT(PlaceOf(early), IsNear({400 - 90 + 80, 300 - 110}, 0.01f));

  Screen::SetDisplay(600, 800);
  RunFrames(1);
  // The parent's scale halves the extra offset to -45 and -55, but not the viewport offset, a
  // tenth of the 450 wide view. The early anchor has already seen the resize by now and must still
  // take in the new scale.
  parent->transform().set_localScale({0.5f, 0.5f, 0.5f});
  RunFrames(2);
  const auto fresh = make();
  RunFrames(3);
  EXPECT_THAT(PlaceOf(fresh), IsNear({225 - 45 + 45, 300 - 55}, 0.01f));
  EXPECT_THAT(PlaceOf(early), IsNear(PlaceOf(fresh), 0.01f));
}

// Covering 800 takes a scale of 4, and covering the 600 less the offset of 100 takes 5; the larger
// wins. The picture is then 500 high and centred at 50, so it spans -200 to 300. The scaler
// removes itself afterwards, which is why the object's handle is fetched first.
TEST_F(ScreenAdaptationTest, RatioScaleCoversTheScreenOnce) {
  const auto scaler = Add<UIEqualRatioScale>();
  scaler->direction = UIEqualRatioScale::Direction::Auto;
  scaler->offset = {0, 100, 0, 0};
  const Handle<GameObject> object = scaler->get_gameObject();
  Add<UITexture>(object)->SetDimesions(200, 100);
  RunFrames(2);
  EXPECT_FALSE(scaler);
  EXPECT_THAT(object->transform().get_localScale(), IsNear({5, 5, 5}));
  EXPECT_THAT(object->transform().get_position(), IsNear({0, 50}, 0.01f));
}

// A pause drops the pending turn for good: resuming does not start it again, and only a new call
// does.
TEST_F(ScreenAdaptationTest, TheViewTurnsToLandscapeAfterASecondUnlessPaused) {
  const auto view = Add<UIViewCtr>();
  Screen::set_orientation(ScreenOrientation::Portrait);
  view->WaitToSetAutoRotation();
  FrameLoop::SetPaused(true);
  FrameLoop::SetPaused(false);
  RunFor(1.5);
  EXPECT_EQ(Screen::get_orientation(), ScreenOrientation::Portrait);

  view->WaitToSetAutoRotation();
  RunFor(1.5);
  EXPECT_EQ(Screen::get_orientation(), ScreenOrientation::LandscapeLeft);
  EXPECT_FALSE(Screen::autorotateToPortrait);
}

}  // namespace
}  // namespace client
