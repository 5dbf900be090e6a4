// The paged strip, the cell scale, the page dots and the centring, as a shop screen uses them.

#include "support/resources/test_pack.h"
#include "support/script/scripted_scene.h"
#include "support/ui/ui_test.h"
#include "ui/common/vexa_tools.h"
#include "ui/lists/center_multi_widget.h"
#include "ui/lists/grid_view_controller.h"
#include "ui/lists/nav_node_list_ctr.h"
#include "ui/lists/skin_cell_controller.h"
#include "ui/motion/springs.h"
#include "ui/sprites/ui_sprite.h"

namespace client {
namespace {

using namespace OrvanEngine;
using testing::ElementsAre;
using testing::HasSubstr;

// A page is 100 + 10 / 2 = 105 wide.
constexpr char kShop[] = R"({"name": "Shop", "components": [
    {"class": "LuaBehaviour", "ScriptName": "Shop"}],
  "children": [
    {"name": "Parts", "active": false, "children": [
      {"name": "Item", "components": [{"class": "LuaBehaviour", "ScriptName": "ShopItem"}]}]},
    {"name": "Pre"}, {"name": "Next"},
    {"name": "Strip", "components": [{"class": "GridViewController", "m_CellPrefab": "../Parts/Item",
      "m_PreBtn": "../Pre", "m_NextBtn": "../Next", "m_Width": 100, "m_Height": 80,
      "m_Space": 10, "Controller": ".."}]}]})";

// Builds the shop from its prefab, with script tables that record which row each cell is asked to
// show. Tests move the strip by setting its position, then check the page index, the cells' places
// and the recorded rows.
class GridView : public test::ScriptedScene {
 protected:
  GridView() {
    // The tables must exist before the prefab is instantiated, since its LuaBehaviours refer to
    // them by ScriptName. The assert checks that a cell receives the shop's script table, not a
    // component, and that it is not the cell itself.
    vm.Run(R"(Shop = {}
              ShopItem = {SetCellData = function(cell, shop, row)
                calls[#calls + 1] = tostring(row)
                assert(shop.gameObject == nil and cell ~= shop)
              end})");
    const Handle<GameObject> shop = VEXATools::AddChildByPath("Shop", nullptr);
    grid = shop->transform().Find("Strip")->GetComponent<GridViewController>();
    previous = shop->transform().Find("Pre")->get_gameObject();
    next = shop->transform().Find("Next")->get_gameObject();
  }

  /// The cells' x, in the order they were made.
  std::vector<float> Xs() const {
    std::vector<float> xs;
    // A recycled cell keeps its index in this list, so a large x at the front means that the first
    // cell has moved to the far end.
    for (const auto& cell : grid->m_GoCacheList)
      xs.push_back(cell->transform().get_localPosition().x);
    return xs;
  }

  void SwipeTo(float x) {
    grid->get_transform()->set_localPosition({x, 0, 0});
    // The controller notices the new position in its own update, so nothing has turned before this
    // frame.
    RunFrames();
  }

  test::TestPack pack{{{"UI/Prefab/Shop.prefab.json", kShop}}};
  Handle<GridViewController> grid;
  Handle<GameObject> previous, next;
};

TEST_F(GridView, AFewRowsMakeAStillStripWithoutButtons) {
  grid->SetDataSource(2);
  EXPECT_EQ(TakeCalls(), "0 1");
  EXPECT_THAT(Xs(), ElementsAre(0, 105));
  EXPECT_FALSE(previous->get_activeSelf() || next->get_activeSelf());
  // With two rows there is nowhere to go: the button must not start a spring, and the swipe must
  // not turn a page.
  grid->OnNextBtn();
  SwipeTo(-300);
  EXPECT_FALSE(grid->GetComponent<SpringPosition>());
  EXPECT_EQ(grid->m_CurrtGridIndex, 0);
  EXPECT_THAT(grid->GetGirdPos(4), test::IsNear({0, 0, 0})) << "with fewer rows than cells";
}

TEST_F(GridView, PassingHalfAPageTurnsItAndMovesTheCellThatLeft) {
  grid->SetDataSource(10);
  EXPECT_EQ(TakeCalls(), "0 1 2 3");
  EXPECT_TRUE(next->get_activeSelf());
  EXPECT_FALSE(previous->get_activeSelf());

  // That is −157.5, exactly between pages 1 and 2.
  SwipeTo(-1.5f * 105);
  EXPECT_EQ(grid->m_CurrtGridIndex, 2) << "halves round to even";
  EXPECT_THAT(log.TakeMessages(), ElementsAre("current grid: 2"));
  // Page 2 needs rows 2 to 5. The first cell goes to the end, at 5 * 105 = 525; the page advanced
  // by two while one cell changed ends, so the other three also move on by one step and are filled
  // again.
  EXPECT_THAT(Xs(), ElementsAre(525, 210, 315, 420));
  EXPECT_EQ(TakeCalls(), "5 2 3 4");
  EXPECT_TRUE(previous->get_activeSelf() && next->get_activeSelf());

  SwipeTo(-2000);
  // The last page of ten rows is 7, which leaves rows 7, 8 and 9 in view.
  EXPECT_FLOAT_EQ(grid->get_transform()->get_localPosition().x, -7 * 105) << "held at the end";
  EXPECT_EQ(grid->m_CurrtGridIndex, 7);
  EXPECT_FALSE(next->get_activeSelf());
  log.TakeMessages();

  SwipeTo(-6 * 105);
  EXPECT_THAT(Xs(), ElementsAre(945, 630, 735, 840)) << "back: the rightmost goes to the left";
  log.TakeMessages();
}

TEST_F(GridView, AReleaseSpringsOnOnlyAfterAModerateFlingOnwards) {
  grid->SetDataSource(10);
  for (const auto& [speed, page] :
       {std::pair(500.0f, 1), {1500.0f, 0}, {-500.0f, 0}, {150.0f, 0}}) {
    // No frame runs between the cases, so the strip stays on page 0 and each call only sets the
    // target anew. A positive speed leads onwards: 500 turns the page, 1500 is too fast, 150 too
    // slow, and −500 points back.
    grid->OnUnPressCell(speed);
    EXPECT_THAT(grid->GetComponent<SpringPosition>()->target, test::IsNear({-105.0f * page, 0, 0}))
        << speed;
  }
}

TEST_F(GridView, NewRowCountsRefillFromThePageOrRebuild) {
  grid->SetDataSource(10);
  SwipeTo(-105);
  TakeCalls();
  log.TakeMessages();
  grid->RefreshDataSources(12);
  // After the swipe the first cell stands rightmost with row 4, so filling in list order would
  // have given 4 1 2 3.
  EXPECT_EQ(TakeCalls(), "1 2 3 4") << "leftmost first";
  grid->RefreshDataSources(2);
  // Two rows need fewer cells than the four there are, so the strip is rebuilt and starts from
  // page 0.
  EXPECT_EQ(grid->m_GoCacheList.size(), 2);
  EXPECT_EQ(grid->m_CurrtGridIndex, 0);
}

TEST_F(GridView, AStripWithoutAStepDoesNotPage) {
  grid->m_Width = 0;
  // The step is 0 + 1 / 2, which is 0 in whole numbers, so a position cannot be turned into a
  // page.
  grid->m_Space = 1;
  grid->SetDataSource(10);
  SwipeTo(-50);
  EXPECT_EQ(grid->m_CurrtGridIndex, 0);
  EXPECT_TRUE(log.TakeMessages().empty());
}

class ListHelpers : public test::UiTest {};

TEST_F(ListHelpers, ACellShrinksAwayFromTheMiddleLine) {
  const auto cell = Add<SkinCellController>();
  cell->Scale = 0.5f;
  // The scale falls from 1 at the middle line to Scale at a distance of 1 and stays there beyond:
  // 0.5 away gives 1 − 0.5 * 0.5 = 0.75. The sign of y does not matter.
  for (const auto& [y, scale] : {std::pair(0.5f, 0.75f), {2.0f, 0.5f}, {-0.25f, 0.875f}}) {
    cell->get_transform()->set_position({0, y, 0});
    RunFrames();
    EXPECT_THAT(cell->get_transform()->get_localScale(), test::IsNear({scale, scale, scale}));
  }
}

TEST_F(ListHelpers, DotsShowTheirCountCentredAndHighlightTheFirst) {
  const Ref<UIAtlas> atlas = NewAtlas();
  const auto row = Add<NavNodeListCtr>();
  row->CenterComp = row->get_gameObject()->AddComponent<CenterMultiWidget>();
  row->ActiveSprName = "frame";
  row->UnactiveSprName = "plain";
  for (int i = 0; i < 5; ++i) {
    const auto dot = NewSprite<UISprite>(atlas);
    dot->get_transform()->SetParent(row->get_transform(), false);
    // Dots 40 apart put the third at 80; with a dot 100 wide, the three span 180, and half of that
    // is the expected −90. Counting the two hidden dots would give a wider row.
    dot->get_transform()->set_localPosition({40.0f * i, 0, 0});
    row->NavNodeList.push_back(dot);
  }
  RunFrames();
  row->Init(3);
  RunFrames();
  std::vector<std::string> shown;
  for (const auto& dot : row->NavNodeList) {
    shown.push_back(dot->get_gameObject()->get_activeSelf() ? dot->get_spriteName() : "-");
  }
  EXPECT_THAT(shown, ElementsAre("frame", "plain", "plain", "-", "-"));
  EXPECT_NEAR(row->NavNodeList[0]->get_transform()->get_localPosition().x, -90, 0.01)
      << "the three dots, 180 wide, about the row's origin";
}

}  // namespace
}  // namespace client
