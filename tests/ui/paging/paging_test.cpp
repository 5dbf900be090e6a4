// A gallery of six pages, authored as a game would, turned by drags, flings and its page dots.

#include "platform/engine/input/input.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/scene/time.h"
#include "support/resources/test_pack.h"
#include "support/script/scripted_scene.h"
#include "ui/common/vexa_tools.h"
#include "ui/controls/ui_radio_button.h"
#include "ui/input/ui_camera.h"
#include "ui/paging/ui_add_page.h"
#include "ui/paging/ui_drag_x_page.h"
#include "ui/paging/ui_page_controller.h"

namespace client {
namespace {

using namespace OrvanEngine;

// Writes the prefab's JSON: six pages 500 apart, a dot for each, and a handle 720 by 400 whose
// drags move Pages. Doubled braces are fmt's escape for single ones. The comma is empty for the
// first entry, so no list begins with one.
std::string Gallery() {
  std::string pages, dots, page_paths, dot_paths;
  for (int i = 0; i < 6; ++i) {
    const char* comma = i ? ", " : "";
    pages += fmt::format(R"({}{{"name": "P{}", "position": [{}, 0, 0]}})", comma, i, 500 * i);
    page_paths += fmt::format(R"({}"./P{}")", comma, i);
    dot_paths += fmt::format(R"({}"../Dots/D{}")", comma, i);
    // The dots stand at 50 * i - 125, so dot 5 is at x 125. fmt writes i == 0 as true or false,
    // which is JSON as it stands, and dot 0 starts chosen.
    dots += fmt::format(R"({}{{"template": "UI/Prefab/Dot.prefab", "name": "D{}",
        "position": [{}, -300, -1], "components": [{{"class": "UITurnButtonController",
        "pageBtnID": {}, "ctrl": "/Pages"}}, {{"class": "UIRadioButton", "Startstate": {}}}]}})",
                        comma, i, 50 * i - 125, i, i == 0);
  }
  return fmt::format(R"({{"name": "Gallery", "children": [
      {{"name": "Handle", "components": [{{"class": "BoxCollider", "size": [720, 400, 0]}},
         {{"class": "UIDragXPage", "pageSize": 500, "pageCount": 6, "target": "../Pages"}}]}},
      {{"name": "Pages", "components": [{{"class": "UIPageController", "pages": [{}],
         "pageCell0": "../Handle", "pageBtns": [{}]}}], "children": [{}]}},
      {{"name": "Dots", "children": [{}]}}]}})",
                     page_paths, dot_paths, pages, dots);
}

constexpr char kDot[] = R"({"components": [{"class": "BoxCollider", "size": [40, 40, 0]},
    {"class": "UIRadioButton", "ActiveSprite": "on", "UnactiveSprite": "off"}],
  "children": [{"name": "Mark", "components": [{"class": "UISprite"}]}]})";

class Paging : public test::ScriptedScene {
 protected:
  Paging() {
    Input::Reset();  // A touch that an earlier test left held would hide ours.
    camera->set_orthographic(true);
    // Half the screen's height makes one world unit one pixel, so the tests can give finger
    // positions in the prefab's units.
    camera->set_orthographicSize(Screen::get_height() / 2.0f);
    camera->get_transform()->set_position({0, 0, -100});
    camera->get_gameObject()->AddComponent<UICamera>()->useMouse = false;  // As on a phone.
    vm.Run("Client = {OnlickNotice = function() end}");
    gallery = VEXATools::AddChildByPath("Gallery", nullptr);
    controller = GameObject::Find("Pages")->GetComponent<UIPageController>();
    RunFrames();
  }
  // The time scale is static and outlives the fixture, and one test sets it to 0.
  ~Paging() override { Time::set_timeScale(1); }

  // Each event gets a frame of its own, whose length sets the finger's speed: the same path in
  // longer frames is a slower drag.
  void Finger(TouchPhase phase, Vector2 at, double seconds = kFrameSeconds) {
    Input::Post(TouchEvent{.phase = phase, .position = camera->WorldToScreenPoint(at)});
    RunFrames(1, seconds);
  }
  /// Drags from x to x + dx in steps of `seconds`, and lets the spring settle.
  void Drag(float x, float dx, int steps, double seconds) {
    // Returns right after the frame of the release, so a test that wants the resting place runs on
    // for some seconds.
    Finger(TouchPhase::Began, {x, 0}, seconds);
    for (int i = 1; i <= steps; ++i) Finger(TouchPhase::Moved, {x + dx * i / steps, 0}, seconds);
    Finger(TouchPhase::Ended, {x + dx, 0}, seconds);
  }
  std::string Active() const {
    // One digit per page from page 0 on, 1 for an active one: 001000 means that page 2 alone is
    // shown.
    std::string shown;
    for (const auto& page : controller->pages) shown += page->get_activeSelf() ? '1' : '0';
    return shown;
  }
  float X() const { return controller->get_transform()->get_localPosition().x; }
  bool Chosen(int dot) const {
    return controller->pageBtns[dot]->GetComponent<UIRadioButton>()->bActice;
  }

  test::TestPack pack{
      {{"UI/Prefab/Gallery.prefab.json", Gallery()}, {"UI/Prefab/Dot.prefab.json", kDot}}};
  const Handle<Camera> camera = NewObject("Camera")->AddComponent<Camera>();
  Handle<GameObject> gallery;
  Handle<UIPageController> controller;
};

TEST_F(Paging, ADragSettlesOnTheNearestPageAndAFlingOnTheNextOne) {
  EXPECT_EQ(Active(), "100000");
  EXPECT_TRUE(Chosen(0));

  // -1240 / 500 is -2.48, and the nearest page is 2. At 31 units in 0.2 seconds the finger is too
  // slow for a fling.
  Drag(200, -1240, 40, 0.2);
  EXPECT_EQ(controller->page, 2) << "-2.48 pages, slowly";
  EXPECT_TRUE(Chosen(2) && !Chosen(0));
  // From page 0 the press opened both neighbours, and the one before it is page 5, round the end.
  EXPECT_EQ(Active(), "110001") << "while it moves, those that the press opened";
  RunFor(3);
  EXPECT_FLOAT_EQ(X(), -1000);
  EXPECT_EQ(Active(), "001000");

  // -1000 - 100 is -2.2 pages, which would round to 2, but the speed carries it on to 3.
  Drag(0, -100, 2, kFrameSeconds);
  EXPECT_EQ(controller->page, 3) << "-2.2 pages, fast";
  RunFor(3);
  EXPECT_FLOAT_EQ(X(), -1500);

  // -1500 - 2000 would be page 7, so the result is held at the last page, 5.
  Drag(0, -2000, 40, 0.2);
  RunFor(3);
  EXPECT_EQ(controller->page, 5) << "past the last page";
  EXPECT_FLOAT_EQ(X(), -2500);
}

TEST_F(Paging, ADotTurnsToItsPageAndAFlingInAStillGameIsNoFling) {
  Finger(TouchPhase::Began, {125, -300});
  Finger(TouchPhase::Ended, {125, -300});
  RunFor(3);
  EXPECT_EQ(controller->page, 5);
  EXPECT_FLOAT_EQ(X(), -2500);
  EXPECT_EQ(Active(), "000001");
  EXPECT_TRUE(Chosen(5));

  Time::set_timeScale(0);
  // -2500 + 100 is -4.8 pages, nearest to 5. A fling in this direction would have gone to page 4.
  Drag(0, 100, 2, kFrameSeconds);
  RunFor(3);
  EXPECT_EQ(controller->page, 5) << "no time passed, so it springs back";
}

TEST_F(Paging, ScriptsAddPagesAndButtonsInACentredRow) {
  vm.Publish<UIAddPage, UIPageController, GameObject>();
  const auto empty = NewObject("Shelf");
  const auto shelf = empty->AddComponent<UIPageController>();
  const auto dots = NewObject("Row");
  vm.SetGlobal("shelf", shelf);
  vm.SetGlobal("page", NewObject("Page"));
  vm.SetGlobal("dot", controller->pageBtns[0]);
  vm.SetGlobal("row", dots);
  // Each page goes 300 after the one before, so the fourth is at 900. The row of buttons is
  // centred as a whole: four of them 40 apart run from -60 to 60.
  vm.Run("for i = 1, 4 do UIAddPage.AddOnePage1(shelf, page, dot, row, 300, 40) end");
  ASSERT_EQ(shelf->pages.size(), 4u);
  EXPECT_FLOAT_EQ(shelf->pages[3]->transform().get_localPosition().x, 900);
  std::vector<float> xs;
  for (const auto& button : shelf->pageBtns)
    xs.push_back(button->transform().get_localPosition().x);
  EXPECT_THAT(xs, testing::ElementsAre(-60, -20, 20, 60));
  EXPECT_EQ(shelf->pageBtns[3]->GetComponent<UITurnButtonController>()->pageBtnID, 3);
  EXPECT_EQ(shelf->pageCell0, shelf->pages[0]);

  const auto position = NewObject("Position");
  // Kept inactive while its fields are set, so that it is switched on with them in place. -650 /
  // 300 is -2.17, which opens page 2.
  position->SetActive(false);
  position->transform().set_localPosition({-650, 0, 0});
  const auto chooser = position->AddComponent<UIPageControllerPosition>();
  chooser->PageController = shelf;
  chooser->PageSize = 300;
  position->SetActive(true);
  EXPECT_TRUE(shelf->pages[2]->get_activeSelf());
  EXPECT_FALSE(shelf->pages[0]->get_activeSelf());
}

}  // namespace
}  // namespace client
