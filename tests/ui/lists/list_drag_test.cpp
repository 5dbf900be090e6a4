// Lists moved by the finger: a hero list dragged by its cells with its scroll bar, a snapping
// list, and a shop strip swiped a page at a time.

#include "platform/engine/input/input.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/scene/frame_loop.h"
#include "support/resources/test_pack.h"
#include "support/script/scripted_scene.h"
#include "support/ui/block_font.h"
#include "ui/common/vexa_tools.h"
#include "ui/input/ui_camera.h"
#include "ui/lists/grid_view_controller.h"
#include "ui/lists/table_view_controller.h"
#include "ui/lists/table_view_dynamic_height_controller.h"
#include "ui/motion/springs.h"
#include "ui/paging/ui_drag_item.h"
#include "ui/paging/ui_drag_object.h"
#include "ui/paging/ui_drag_page.h"
#include "ui/sprites/ui_sliced_sprite.h"
#include "ui/sprites/ui_sprite.h"
#include "ui/text/ui_font.h"
#include "ui/text/ui_label.h"

namespace client {
namespace {

using namespace OrvanEngine;

// The clip is 400 high around the origin, a row 95 and the gap 5: the list rests at y 200 and
// row i sits at world y 200 − 100 i. The scroll bar lies outside the clip.
constexpr char kHeroes[] = R"({"name": "Heroes", "components": [
    {"class": "LuaBehaviour", "ScriptName": "Heroes"}],
  "children": [
    {"name": "Parts", "active": false, "children": [
      {"name": "Row", "components": [{"class": "LuaBehaviour", "ScriptName": "HeroRow"},
        {"class": "BoxCollider", "size": [400, 95, 0]}, {"class": "UIDragObject"}],
       "children": [
        {"name": "Back", "components": [{"class": "UISprite", "mWidth": 400, "mHeight": 95}]}]}]},
    {"name": "Bar", "position": [300, 0, 0]},
    {"name": "Clip", "components": [{"class": "UIPanel", "mClipping": "SoftClip",
      "mClipRange": [0, 0, 400, 400], "mClipSoftness": [0, 0]}], "children": [
      {"name": "List", "components": [{"class": "TableViewController",
        "CellPrefab": "../../Parts/Row", "ClipPanel": "..", "Controller": "../..",
        "SrollBtn": "../../Bar", "TableViewName": "Hero", "isNeedPlayComeInTween": false}]}]}]})";

// A page is 100 + 10 / 2 = 105 wide.
constexpr char kShop[] = R"({"name": "Shop", "components": [
    {"class": "LuaBehaviour", "ScriptName": "Shop"}],
  "children": [
    {"name": "Parts", "active": false, "children": [
      {"name": "Item", "components": [{"class": "LuaBehaviour", "ScriptName": "ShopItem"},
        {"class": "BoxCollider", "size": [100, 80, 0]}]}]},
    {"name": "Strip", "components": [{"class": "GridViewController", "m_CellPrefab": "../Parts/Item",
      "m_Width": 100, "m_Height": 80, "m_Space": 10, "Controller": ".."}]}]})";

// Two rows of items that change places, as a team screen orders its heroes; the rows stand as
// in the hero list.
constexpr char kTeam[] = R"({"name": "Team", "components": [
    {"class": "LuaBehaviour", "ScriptName": "Team"}],
  "children": [
    {"name": "Parts", "active": false, "children": [
      {"name": "Row", "components": [{"class": "LuaBehaviour", "ScriptName": "TeamRow"}],
       "children": [
        {"name": "Item", "components": [{"class": "BoxCollider", "size": [400, 95, 0]},
          {"class": "UIDragItem", "target": ".", "isChangeItem": true, "label": "./Label",
           "index": "./Index", "itemBg": "./Bg", "dragTriggerBg": "lit"}],
         "children": [
          {"name": "Bg", "components": [{"class": "UISlicedSprite", "mWidth": 400, "mHeight": 95}]},
          {"name": "Label", "components": [{"class": "UILabel"}]},
          {"name": "Index", "components": [{"class": "UILabel"}]}]}]}]},
    {"name": "Clip", "components": [{"class": "UIPanel", "mClipping": "SoftClip",
      "mClipRange": [0, 0, 400, 400], "mClipSoftness": [0, 0]}], "children": [
      {"name": "List", "components": [{"class": "TableViewController",
        "CellPrefab": "../../Parts/Row", "ClipPanel": "..", "Controller": "../..",
        "TableViewName": "Team", "isNeedPlayComeInTween": false}]}]}]})";

// Runs whole gestures: touches given in world coordinates go through the camera and UICamera to
// the colliders of cells built from the prefabs. The scripts log what the lists report, and
// TakeCalls returns that log, so many tests call it first to drop the rows of the initial fill.
class ListDrag : public test::ScriptedScene {
 protected:
  ListDrag() {
    Input::Reset();  // A touch that an earlier test left held would hide ours.
    UIFont::CreateInstance()->set_TrueTypeFont(test::MakeBlockFont());
    camera->set_orthographic(true);
    // Half the screen height makes one world unit one pixel, so a finger's travel equals the
    // travel expected of a list.
    camera->set_orthographicSize(Screen::get_height() / 2.0f);
    camera->get_transform()->set_position({0, 0, -100});
    camera->get_gameObject()->AddComponent<UICamera>()->useMouse = false;  // As on a phone.
    vm.Publish<TableViewController>();
    // Defined before the prefabs that name these tables are instantiated. The handlers log in
    // different forms: a bare number is a row being filled, "end" a cell the list settled on, and
    // "drop" a finished item drag.
    vm.Run(R"(
      Client = {OnlickNotice = function() end}
      HeroRow = {}
      Heroes = {}
      function Heroes.SetCellDataHero(self, row) calls[#calls + 1] = tostring(row) end
      function Heroes.DragEndClick(self, cell) calls[#calls + 1] = "end " .. cell end
      Shop = {}
      TeamRow = {}
      Team = {SetCellDataTeam = function() end}
      function Team.OnDragMsgItemEvent(self, kind, same, from, to)
        calls[#calls + 1] = string.format("drop %d %d %d %d", kind, same, from, to)
      end
      ShopItem = {SetCellData = function() end})");
    const Handle<GameObject> screen = VEXATools::AddChildByPath("Heroes", nullptr);
    list = screen->transform().Find("Clip/List")->GetComponent<TableViewController>();
    bar = screen->transform().Find("Bar")->get_gameObject();
    vm.SetGlobal("list", list);
  }
  ~ListDrag() override {
    FrameLoop::Shutdown();  // Its labels would look for the default font, which is not there.
    UIFont::CreateInstance()->set_TrueTypeFont(nullptr);
  }

  void Finger(TouchPhase phase, float x, float y, double seconds = kFrameSeconds) {
    // One event per frame, so each phase is handled before the next is posted. The length of the
    // frame sets the speed of the gesture.
    Input::Post(TouchEvent{.phase = phase, .position = camera->WorldToScreenPoint({x, y})});
    RunFrames(1, seconds);
  }
  /// Drags straight up or down from y by dy in `steps` frames of `seconds`.
  void DragUp(float y, float dy, int steps = 4, double seconds = kFrameSeconds, float x = 0) {
    Finger(TouchPhase::Began, x, y, seconds);
    // Positions are counted from the start, so the last step lands exactly on y + dy and the
    // release adds no movement.
    for (int i = 1; i <= steps; ++i) Finger(TouchPhase::Moved, x, y + dy * i / steps, seconds);
    Finger(TouchPhase::Ended, x, y + dy, seconds);
  }
  // A list at rest reads 200, the top of the clip, so scrolling by d reads 200 + d.
  float ListY() const { return list->get_transform()->get_localPosition().y; }

  test::TestPack pack{{{"UI/Prefab/Heroes.prefab.json", kHeroes},
                       {"UI/Prefab/Shop.prefab.json", kShop},
                       {"UI/Prefab/Team.prefab.json", kTeam}}};
  const Handle<Camera> camera = NewObject("Camera")->AddComponent<Camera>();
  Handle<TableViewController> list;
  Handle<GameObject> bar;
};

TEST_F(ListDrag, AFingerOnACellScrollsTheListAndItsBar) {
  list->SetDataSources(100, false);
  TakeCalls();
  // The finger goes down at y 100, the middle of row 1, which it needs because the cells' own
  // colliders take the touch.
  DragUp(100, 250);
  EXPECT_NEAR(ListY(), 450, 0.01);
  // 250 is two and a half rows of 100, so two rows have left at the top and their cells were
  // filled again with rows 5 and 6.
  EXPECT_EQ(list->moveBottomCount, 2) << "rows 2 to 6 show";
  EXPECT_EQ(TakeCalls(), "5 6");
  // The drag object applies its axis filter to a step twice, so the bar's negative scale cancels
  // out and the bar follows the finger.
  EXPECT_NEAR(bar->transform().get_localPosition().y, 250, 0.01);
  EXPECT_NEAR(bar->transform().get_localPosition().x, 300, 0.01);

  list->SetDataSources(100, false);
  // One UIDragObject comes with the Row template and the other moves the bar. Setting the data
  // again reuses the cells and must not add a third.
  EXPECT_EQ(list->mCellList[0]->GetComponents<UIDragObject>().size(), 2u)
      << "a recycled cell keeps the one bar drag it was given";
  TakeCalls();
}

TEST_F(ListDrag, StoppingTheListEndsTheDragUnderWay) {
  list->SetDataSources(100, false);
  Finger(TouchPhase::Began, 0, 100);
  Finger(TouchPhase::Moved, 0, 150);
  ASSERT_NEAR(ListY(), 250, 0.01);
  vm.Run("list:StopScroll()");
  // The finger is still down, so without the stop these 150 units would carry the list on to 400.
  Finger(TouchPhase::Moved, 0, 300);
  Finger(TouchPhase::Ended, 0, 300);
  EXPECT_NEAR(ListY(), 250, 0.01);
  TakeCalls();
}

TEST_F(ListDrag, ASnappingListReportsTheCellItSettlesOnOnceTheFingerLetsGo) {
  list->SkinEffect = true;
  list->SetDataSources(100, false);
  TakeCalls();
  Finger(TouchPhase::Began, 0, 100);
  // The two moves add up to 130, which takes the list from 200 to 330. One row leaves at the top,
  // hence the single fill of row 5.
  Finger(TouchPhase::Moved, 0, 170);
  Finger(TouchPhase::Moved, 0, 230);
  EXPECT_EQ(TakeCalls(), "5") << "no cell is reported while the finger holds the list";
  Finger(TouchPhase::Ended, 0, 230);
  RunFrames();
  EXPECT_EQ(TakeCalls(), "end 3") << "330 is 3.3 cells of 100";
  // The list's own MAXCOUNT sets how long to wait for the snap, which ends on a whole number of
  // rows, 3 * 100.
  RunFrames(list->MAXCOUNT + 1);
  EXPECT_THAT(list->get_transform()->get_localPosition(), test::IsNear({0, 300, 0}));
}

TEST_F(ListDrag, CellsThatGrowPastTheClipBecomeDraggable) {
  list->isCellHeighChange = true;
  list->SetDataSources(3, false);
  RunFrames();
  DragUp(100, 100);
  // Three rows need 300 of the clip's 400, so the drag must leave the list at rest.
  EXPECT_NEAR(ListY(), 200, 0.01) << "three rows of 100 fit";

  for (const auto& cell : list->mCellList) {
    // With the gap of 5 each row now takes 200, so three need 600. The sprite is what grows; the
    // collider keeps its height of 95, so the list has to measure the content.
    cell->transform().Find("Back")->GetComponent<UISprite>()->SetDimesions(400, 195);
  }
  // Gives the list a frame to notice the new heights before the next touch.
  RunFrames();
  DragUp(100, 100);
  EXPECT_NEAR(ListY(), 300, 0.01);
  TakeCalls();
}

TEST_F(ListDrag, AShopStripFollowsASwipeAndTurnsAPageOnlyOnAModerateFling) {
  const Handle<GameObject> shop = VEXATools::AddChildByPath("Shop", nullptr);
  const auto grid = shop->transform().Find("Strip")->GetComponent<GridViewController>();
  const auto x = [&] { return grid->get_transform()->get_localPosition().x; };
  grid->SetDataSource(2);
  // Cells get a UIDragPage when there are pages to turn, so a strip that fits has none to react to
  // a finger.
  EXPECT_FALSE(grid->m_GoCacheList[0]->GetComponent<UIDragPage>()) << "two rows do not page";

  grid->SetDataSource(10);
  RunFrames();  // The new cells' colliders join the scene.
  struct Swipe {
    float dx;
    double seconds;  // Of each of the four steps.
    float page_x;
  };
  // Both swipes cover 45, less than the half page of 52.5, so distance alone cannot turn the page.
  // Four steps of 0.25 s make about 45 units a second, too slow; steps of 0.03 s make about 375, a
  // moderate fling that goes on to −105.
  for (const Swipe& swipe : {Swipe{-45, 0.25, 0}, Swipe{-45, 0.03, -105}}) {
    grid->get_transform()->set_localPosition({});
    Finger(TouchPhase::Began, 20, 0, swipe.seconds);
    for (int i = 1; i <= 4; ++i) Finger(TouchPhase::Moved, 20 + swipe.dx * i / 4, 0, swipe.seconds);
    // Checked before the release: while held, the strip follows the finger one to one.
    EXPECT_NEAR(x(), swipe.dx, 0.01);
    Finger(TouchPhase::Ended, 20 + swipe.dx, 0, swipe.seconds);
    // Time for the spring to bring the strip to its page; the tolerance of 0.5 allows for the last
    // bit of its approach.
    RunFor(2);
    EXPECT_NEAR(x(), swipe.page_x, 0.5) << swipe.seconds;
  }
}

TEST_F(ListDrag, AnItemDraggedOnAnotherChangesPlacesWithItAndTheListHearsOfIt) {
  const Handle<GameObject> screen = VEXATools::AddChildByPath("Team", nullptr);
  const auto team = screen->transform().Find("Clip/List")->GetComponent<TableViewController>();
  team->SetDataSources(2, false);
  std::vector<Handle<UIDragItem>> items;
  for (const auto& cell : team->mCellList) {
    items.push_back(cell->GetComponentInChildren<UIDragItem>());
    items.back()->GetComponent<BoxCollider>()->set_isTrigger(true);
    // Numbers the items 1 and 2 in list order, so that the swap can be read from the labels later;
    // listIndex itself counts from 0.
    items.back()->index->set_text(std::to_string(items.size()));
  }
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1]->listIndex, 1);
  EXPECT_EQ(items[1]->parentTableController, team);
  // Noted before the drag, as the swap moves the cells themselves.
  const Vector3 first_place = team->mCellList[0]->transform().get_localPosition();
  RunFrames();

  Finger(TouchPhase::Began, 0, 200);
  Finger(TouchPhase::Moved, 0, 170);
  // At rest the rows are 100 apart and the boxes 95 high, so they do not touch. Dragged down by
  // 60, the held item overlaps the second, which makes that one its colliderDragItem.
  Finger(TouchPhase::Moved, 0, 140);
  RunFrames();
  EXPECT_EQ(items[0]->colliderDragItem, items[1]);
  EXPECT_THAT(team->mCellList[1]->transform().get_localPosition(), test::IsNear(first_place))
      << "the other row takes the held row's place";
  EXPECT_EQ(items[0]->index->get_text(), "2");
  EXPECT_EQ(items[1]->index->get_text(), "1");
  EXPECT_EQ(items[1]->itemBg->get_spriteName(), "lit");
  EXPECT_EQ(items[0]->itemBg->get_depth(), 9) << "a held item draws above the rest";
  Finger(TouchPhase::Ended, 0, 140);
  // The last two numbers are from and to: they count from 1, as the labels did before the swap.
  EXPECT_EQ(TakeCalls(), "drop 2 2 1 2");
  EXPECT_EQ(items[0]->itemBg->get_spriteName(), "");
  // Letting go undoes the marks of the drag: the other item loses its highlight and the held one
  // returns from depth 9.
  EXPECT_EQ(items[0]->itemBg->get_depth(), 6);

  // One that may not change places, let go on nothing, reports so.
  items[0]->isChangeItem = false;
  // Puts the second item 300 below its row, clear of the first. The frame that follows lets the
  // overlap end, which clears isItemTrigger before the new drag.
  items[1]->get_transform()->set_localPosition({0, -300, 0});
  RunFrames();
  EXPECT_FALSE(items[0]->isItemTrigger);
  Finger(TouchPhase::Began, 0, 140);
  Finger(TouchPhase::Moved, 0, 180);
  Finger(TouchPhase::Ended, 0, 180);
  // A drop on nothing still reaches the script, with all four numbers 0, so the handler has to
  // expect an event without a target.
  EXPECT_EQ(TakeCalls(), "drop 0 0 0 0");
}

}  // namespace
}  // namespace client
