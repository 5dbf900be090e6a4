// A gallery of six pages, authored as a game would, turned by drags, flings and its page dots.

#include "platform/engine/input/input.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/scene/time.h"
#include "script-host/behaviours/message_receivers.h"
#include "support/resources/test_pack.h"
#include "support/script/scripted_scene.h"
#include "ui/common/vexa_tools.h"
#include "ui/controls/ui_radio_button.h"
#include "ui/input/ui_camera.h"
#include "ui/paging/ui_add_page.h"
#include "ui/paging/ui_drag_object.h"
#include "ui/paging/ui_drag_page.h"
#include "ui/paging/ui_drag_page_ex.h"
#include "ui/paging/ui_drag_refresh.h"
#include "ui/paging/ui_drag_rotation.h"
#include "ui/paging/ui_drag_x_page.h"
#include "ui/paging/ui_page_controller.h"
#include "ui/paging/ui_page_controller_ex.h"
#include "ui/panels/ui_panel.h"
#include "ui/textures/ui_texture.h"

namespace client {
namespace {

using namespace OrvanEngine;

std::string Gallery() {
  std::string pages, dots, page_paths, dot_paths;
  for (int i = 0; i < 6; ++i) {
    const char* comma = i ? ", " : "";
    pages += fmt::format(R"({}{{"name": "P{}", "position": [{}, 0, 0]}})", comma, i, 500 * i);
    page_paths += fmt::format(R"({}"./P{}")", comma, i);
    dot_paths += fmt::format(R"({}"../Dots/D{}")", comma, i);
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
    camera->set_orthographicSize(Screen::get_height() / 2.0f);
    camera->get_transform()->set_position({0, 0, -100});
    camera->get_gameObject()->AddComponent<UICamera>()->useMouse = false;  // As on a phone.
    vm.Run("Client = {OnlickNotice = function() end}");
    gallery = VEXATools::AddChildByPath("Gallery", nullptr);
    controller = GameObject::Find("Pages")->GetComponent<UIPageController>();
    RunFrames();
  }
  ~Paging() override { Time::set_timeScale(1); }

  void Finger(TouchPhase phase, Vector2 at, double seconds = kFrameSeconds) {
    Input::Post(TouchEvent{.phase = phase, .position = camera->WorldToScreenPoint(at)});
    RunFrames(1, seconds);
  }
  /// Drags from x to x + dx in steps of `seconds`, and lets the spring settle.
  void Drag(float x, float dx, int steps, double seconds) {
    Finger(TouchPhase::Began, {x, 0}, seconds);
    for (int i = 1; i <= steps; ++i) Finger(TouchPhase::Moved, {x + dx * i / steps, 0}, seconds);
    Finger(TouchPhase::Ended, {x + dx, 0}, seconds);
  }
  std::string Active() const {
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

  Drag(200, -1240, 40, 0.2);
  EXPECT_EQ(controller->page, 2) << "-2.48 pages, slowly";
  EXPECT_TRUE(Chosen(2) && !Chosen(0));
  EXPECT_EQ(Active(), "110001") << "while it moves, those that the press opened";
  RunFor(3);
  EXPECT_FLOAT_EQ(X(), -1000);
  EXPECT_EQ(Active(), "001000");

  Drag(0, -100, 2, kFrameSeconds);
  EXPECT_EQ(controller->page, 3) << "-2.2 pages, fast";
  RunFor(3);
  EXPECT_FLOAT_EQ(X(), -1500);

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
  Drag(0, 100, 2, kFrameSeconds);
  RunFor(3);
  EXPECT_EQ(controller->page, 5) << "no time passed, so it springs back";
}

TEST_F(Paging, EndlessPagingWrapsFromTheFirstPageToTheLast) {
  GameObject::Find("Handle")->GetComponent<UIDragXPage>()->set_Loop(true);
  RunFrames();
  Drag(0, 100, 2, kFrameSeconds);
  EXPECT_EQ(controller->page, 5);
  EXPECT_FLOAT_EQ(controller->pages[0]->transform().get_localPosition().x, 3000)
      << "after the last";
  RunFor(3);
  EXPECT_FLOAT_EQ(X(), -2500);

  Drag(0, 300, 10, 0.2);
  RunFor(3);
  EXPECT_EQ(controller->page, 4) << "slowly, back a page";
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
  position->SetActive(false);
  position->transform().set_localPosition({-650, 0, 0});
  const auto chooser = position->AddComponent<UIPageControllerPosition>();
  chooser->PageController = shelf;
  chooser->PageSize = 300;
  position->SetActive(true);
  EXPECT_TRUE(shelf->pages[2]->get_activeSelf());
  EXPECT_FALSE(shelf->pages[0]->get_activeSelf());
}

TEST_F(Paging, APulledListSpringsBackUntilItFillsItsView) {
  const auto view = NewObject("View")->AddComponent<UIPanel>();
  view->set_clipping(UIDrawCall::Clipping::SoftClip);
  view->set_clipRange({0, 0, 720, 600});
  const auto list = NewObject("List", view->get_gameObject());
  const auto handle = NewObject("Pull", view->get_gameObject());
  handle->transform().set_position({0, 0, -2});
  handle->AddComponent<BoxCollider>()->set_size({720, 600, 0});
  const auto pull = handle->AddComponent<UIDragRefresh>();
  pull->target = list->get_transform();
  pull->scale = {0, 1, 0};
  pull->cellHeight = 100;
  for (int i = 0; i < 3; ++i) NewObject("Cell", list);
  const auto y = [&] { return list->transform().get_localPosition().y; };
  const auto pull_by = [&](float dy) {
    Finger(TouchPhase::Began, {0, 0});
    for (int i = 1; i <= 4; ++i) Finger(TouchPhase::Moved, {0, dy * i / 4});
    Finger(TouchPhase::Ended, {0, dy});
  };

  pull_by(-150);
  RunFor(3);
  EXPECT_NEAR(y(), 300, 1) << "a short list goes to the top";

  for (int i = 0; i < 7; ++i) NewObject("Cell", list);
  const std::pair<float, float> pulls[] = {{200, 500}, {300, 700}, {-600, 300}};
  for (const auto& [by, settles] : pulls) {
    pull_by(by);
    RunFor(3);
    EXPECT_NEAR(y(), settles, 1) << by;
  }
}

TEST_F(Paging, ADialSettlesOnTheSectorThatItsMomentumReaches) {
  const std::pair<float, int> sectors[] = {{44, 2}, {350, 1}, {400, 1},
                                           {15, 1}, {16, 2},  {330, 12}};
  for (const auto& [z, index] : sectors)
    EXPECT_EQ(UIDragRotation::GetIndexByRotationZ(z), index) << z;
  EXPECT_FLOAT_EQ(UIDragRotation::GetStarRightRotation(3), 60);

  const auto dial = NewObject("Dial");
  dial->transform().set_position({0, 0, -2});
  dial->transform().set_localEulerAngles({0, 0, 44});
  dial->AddComponent<BoxCollider>()->set_size({300, 300, 0});
  dial->AddComponent<UIDragRotation>()->target = dial->get_transform();
  Drag(100, 0, 1, kFrameSeconds);
  RunFor(1);
  EXPECT_NEAR(dial->transform().get_localEulerAngles().z, 30, 0.01);
}

TEST_F(Paging, ACellDragKeepsToItsAxis) {
  const auto cell = NewObject("Cell");
  cell->transform().set_position({0, 0, -2});
  cell->AddComponent<BoxCollider>()->set_size({300, 300, 0});
  const auto drag = cell->AddComponent<UIDragPage>();
  drag->m_Target = cell->get_transform();
  Input::Post(TouchEvent{.phase = TouchPhase::Began, .position = camera->WorldToScreenPoint({})});
  RunFrames();
  Finger(TouchPhase::Moved, {-80, 30});
  Finger(TouchPhase::Ended, {-80, 30});
  EXPECT_NEAR(cell->transform().get_position().x, -80, 0.01);
  EXPECT_NEAR(cell->transform().get_position().y, 0, 0.01);
}

TEST_F(Paging, AScrolledListRunsOnAndStaysWithinItsPanel) {
  vm.Publish<UIDragObject>();
  vm.Run("News = class('Scroll_OnDragEnd')");
  const auto news = Author("News", "News");
  news->get_gameObject()->AddComponent<LuaMessageReceiver>();
  Wake(news);
  const auto view = NewObject("View")->AddComponent<UIPanel>();
  view->set_clipping(UIDrawCall::Clipping::SoftClip);
  view->set_clipRange({0, 0, 400, 300});
  const auto content = NewObject("Content", view->get_gameObject());
  const auto page = NewObject("Text", content)->AddComponent<UITexture>();
  page->set_pivot(UIWidget::Pivot::Top);
  page->SetDimesions(400, 900);
  page->get_transform()->set_localPosition({0, 150, 0});
  const auto handle = NewObject("Scroll", view->get_gameObject());
  handle->SetActive(false);
  handle->transform().set_position({0, 0, -2});
  handle->AddComponent<BoxCollider>()->set_size({400, 300, 0});
  const auto scroll = handle->AddComponent<UIDragObject>();
  scroll->target = content->get_transform();
  scroll->scale = {0, 1, 0};
  scroll->restrictWithinPanel = true;
  scroll->SetDragMsg(news->get_gameObject());
  Wake(scroll);
  const auto y = [&] { return content->transform().get_localPosition().y; };

  Finger(TouchPhase::Began, {0, -100});
  Finger(TouchPhase::Moved, {30, -40});
  Finger(TouchPhase::Moved, {60, 20});
  const float let_go = y();
  EXPECT_NEAR(let_go, 120, 1);
  EXPECT_FLOAT_EQ(content->transform().get_localPosition().x, 0);
  Finger(TouchPhase::Ended, {60, 20});
  EXPECT_EQ(TakeCalls(), "Scroll_OnDragEnd(self,@Scroll)");
  RunFor(2);
  EXPECT_GT(y(), let_go + 50) << "its momentum carries it on";
  EXPECT_LE(y(), 600 + 1) << "but no farther than its end";

  Finger(TouchPhase::Began, {0, 0});
  Finger(TouchPhase::Moved, {0, -400});
  Finger(TouchPhase::Moved, {0, -1200});
  Finger(TouchPhase::Ended, {0, -1200});
  RunFor(2);
  EXPECT_NEAR(y(), -1, 0.01) << "pulled past its top, it springs back within the soft edge";
}

TEST_F(Paging, AVerticalViewShowsPagesAsTheyComeIntoSightAndSettlesOnOne) {
  const auto view = NewObject("Feed")->AddComponent<UIPanel>();
  view->set_clipping(UIDrawCall::Clipping::SoftClip);
  view->set_clipRange({0, 0, 400, 300});
  const auto column = NewObject("Column", view->get_gameObject());
  column->SetActive(false);
  const auto feed = column->AddComponent<UIPageControllerEx>();
  feed->ClipPanel = view;
  feed->bVertical = true;
  for (int i = 0; i < 4; ++i) {
    const auto page = NewObject(fmt::format("F{}", i), column);
    page->transform().set_localPosition({0, -300.0f * i, -2});
    page->AddComponent<BoxCollider>()->set_size({400, 300, 0});
    page->AddComponent<UIDragPageEx>();
    page->SetActive(i == 0);
    feed->pages.push_back(page);
  }
  feed->SetPageInformation(300);
  column->SetActive(true);
  RunFrames();
  const auto active = [&] {
    std::string shown;
    for (const auto& page : feed->pages) shown += page->get_activeSelf() ? '1' : '0';
    return shown;
  };
  const auto y = [&] { return column->transform().get_localPosition().y; };
  EXPECT_EQ(active(), "1000");

  Finger(TouchPhase::Began, {0, 0}, 0.3);
  for (int i = 1; i <= 8; ++i) Finger(TouchPhase::Moved, {0, 50.0f * i}, 0.3);
  EXPECT_EQ(active(), "1100") << "the next page comes into sight";
  Finger(TouchPhase::Ended, {0, 400}, 0.3);
  EXPECT_EQ(feed->get_CurPage(), 1);
  RunFor(3);
  EXPECT_FLOAT_EQ(y(), 300);
  EXPECT_EQ(active(), "0100");

  feed->SimulatorTurnPageImmediately(3);
  EXPECT_FLOAT_EQ(y(), 900);
  EXPECT_EQ(active(), "0001");

  vm.Publish<UIAddPage, UIPageControllerEx, GameObject>();
  vm.SetGlobal("feed", feed);
  vm.SetGlobal("page", feed->pages[0]);
  vm.Run("UIAddPage.AddOnePageEx(feed, page)");
  ASSERT_EQ(feed->GetPagesCount(), 5);
  EXPECT_FLOAT_EQ(feed->pages[4]->transform().get_localPosition().y, -1200) << "a clip's height on";
  EXPECT_EQ(feed->pages[4]->GetComponent<UIDragPageEx>()->pageCount, 5);
}

TEST_F(Paging, AnEndlessRowOfPagesWrapsFromTheFirstToTheLast) {
  const auto view = NewObject("Shelf")->AddComponent<UIPanel>();
  view->set_clipping(UIDrawCall::Clipping::SoftClip);
  view->set_clipRange({0, 0, 400, 300});
  const auto row = NewObject("Row", view->get_gameObject());
  row->SetActive(false);
  const auto shelf = row->AddComponent<UIPageControllerEx>();
  shelf->ClipPanel = view;
  for (int i = 0; i < 3; ++i) {
    const auto page = NewObject(fmt::format("S{}", i), row);
    page->transform().set_localPosition({400.0f * i, 0, -2});
    page->AddComponent<BoxCollider>()->set_size({400, 300, 0});
    page->AddComponent<UIDragPageEx>()->mLoop = true;
    shelf->pages.push_back(page);
  }
  shelf->SetPageInformation(400);
  row->SetActive(true);
  RunFrames();

  Drag(0, 100, 2, kFrameSeconds);
  EXPECT_EQ(shelf->get_CurPage(), 2) << "a fling past the first page";
  EXPECT_FLOAT_EQ(shelf->pages[0]->transform().get_localPosition().x, 1200);
  RunFor(3);
  EXPECT_FLOAT_EQ(row->transform().get_localPosition().x, -800);
}

}  // namespace
}  // namespace client
