// The virtual list as a hero screen uses it: authored in a template, filled from its script.

#include "resources/settings/game_settings.h"
#include "support/resources/test_pack.h"
#include "support/script/scripted_scene.h"
#include "ui/common/vexa_tools.h"
#include "ui/layout/ui_line_flow_layout.h"
#include "ui/lists/skin_cell_controller.h"
#include "ui/lists/table_view_controller.h"
#include "ui/tweens/transform_tweens.h"

namespace client {
namespace {

using namespace OrvanEngine;
using testing::ElementsAre;
using testing::HasSubstr;

// The clip is 400 high, a row 95 and the gap 5: a cell's extent is 100.
constexpr char kHeroes[] = R"({"name": "Heroes", "components": [
    {"class": "LuaBehaviour", "ScriptName": "Heroes",
     "lua_params": [["./Clip/List", "./Clip/List:TableViewController", "list"]]}],
  "children": [
    {"name": "Parts", "active": false, "children": [
      {"name": "Row", "components": [{"class": "LuaBehaviour", "ScriptName": "HeroRow",
        "lua_params": [[".", ".", "me"]]}], "children": [
        {"name": "Back", "components": [{"class": "UISprite", "mWidth": 400, "mHeight": 95}]}]}]},
    {"name": "Pre"}, {"name": "Next"},
    {"name": "Clip", "components": [{"class": "UIPanel", "mClipping": "SoftClip",
      "mClipRange": [0, 0, 400, 400], "mClipSoftness": [0, 0]}], "children": [
      {"name": "List", "components": [{"class": "TableViewController",
        "CellPrefab": "../../Parts/Row", "ClipPanel": "..", "Controller": "../..",
        "PreBtn": "../../Pre", "NextBtn": "../../Next",
        "TableViewName": "Hero", "isNeedPlayComeInTween": false}]}]}]})";

// Creates the Heroes screen and keeps handles to its list and its two paging buttons. The screen's
// lua_params hand the list to the script as heroes.list, and the TableViewName Hero shows up in
// SetCellDataHero, CellsHero and CellsCountHero.
class TableView : public test::ScriptedScene {
 protected:
  TableView() {
    // Reached by name, as a game reaches it.
    vm.Run(R"(
      HeroRow = {}
      Heroes = {}
      function Heroes.SetCellDataHero(self, row) calls[#calls + 1] = tostring(row) end)");
    const Handle<GameObject> screen = VEXATools::AddChildByPath("Heroes", nullptr);
    list = screen->transform().Find("Clip/List")->GetComponent<TableViewController>();
    previous = screen->transform().Find("Pre")->get_gameObject();
    next = screen->transform().Find("Next")->get_gameObject();
    vm.SetGlobal("list", list);
    vm.SetGlobal("heroes", screen->GetComponent<LuaBehaviour>()->Object_ref());
  }

  // The offset counts from the list's starting place, not from where it is now: ScrollBy(250)
  // followed by ScrollBy(50) ends at 50. The frames afterwards let the list exchange its cells.
  void ScrollBy(float y) {
    list->get_transform()->set_localPosition(list->mOrgPos + Vector3(0, y, 0));
    RunFrames();
  }

  /// The names of the cells in the order the layout stacks them.
  std::vector<std::string> Stack() const {
    std::vector<std::string> names;
    // These names tell slots, not rows: a recycled cell keeps its name while it shows another row.
    for (const auto& child : list->LineFlowLayout->get_childrens()) {
      names.push_back(child.tran->get_gameObject()->get_name());
    }
    return names;
  }

  test::TestPack pack{{{"UI/Prefab/Heroes.prefab.json", kHeroes}}};
  Handle<TableViewController> list;
  Handle<GameObject> previous, next;
};

TEST_F(TableView, ShowsAsManyCellsAsFitAndOneMore) {
  // 400 / 100 gives four cells that fit, and a fifth is needed when scrolling cuts a row at both
  // edges.
  vm.Run("heroes.list:SetDataSources(100, false)");
  EXPECT_EQ(TakeCalls(), "0 1 2 3 4");
  EXPECT_FLOAT_EQ(list->mCellHeight, 100);
  EXPECT_EQ(vm.Eval<int>("heroes.CellsCountHero"), 5);
  EXPECT_EQ(vm.Eval<int>("#heroes.CellsHero"), 5);
  EXPECT_EQ(vm.Eval<std::string>("heroes.CellsHero[2].me:get_name()"), "Cell1");
  EXPECT_EQ(list->get_MaxVisualCellCount(), 5);
  EXPECT_FALSE(previous->get_activeSelf());
  EXPECT_TRUE(next->get_activeSelf());

  list->SetDataSources(3, false);
  EXPECT_EQ(list->get_CellCount(), 3);
  EXPECT_FALSE(previous->get_activeSelf() || next->get_activeSelf()) << "all of it fits";
  list->SetDataSources(20, true);
  EXPECT_EQ(list->get_CellCount(), 20) << "a cell for each row";
  list->SetDataSources(0, false);
  EXPECT_EQ(list->get_CellCount(), 0);
  EXPECT_EQ(vm.Eval<int>("#heroes.CellsHero"), 0);
  EXPECT_EQ(list->get_transform()->get_childCount(), 20) << "cells are kept for reuse";
}

TEST_F(TableView, CellsThatScrollOutComeBackOnTheOtherSide) {
  list->SetDataSources(100, false);
  RunFrames();
  TakeCalls();
  ScrollBy(250);
  // 250 lets two whole rows pass, so the window runs from row 2 to row 6. Slots 0 and 1 are reused
  // for rows 5 and 6 and move to the end of the stack.
  EXPECT_EQ(TakeCalls(), "5 6");
  EXPECT_EQ(list->moveBottomCount, 2);
  EXPECT_THAT(Stack(), ElementsAre("Cell2", "Cell3", "Cell4", "Cell0", "Cell1"));
  RunFrames();
  const auto y_of = [&](int slot) {
    return list->mCellList[slot]->transform().get_localPosition().y;
  };
  EXPECT_NEAR(y_of(0) - y_of(4), -100, 0.01) << "stacked below the last";
  EXPECT_TRUE(previous->get_activeSelf() && next->get_activeSelf());

  ScrollBy(50);
  // Back at 50, row 0 is the first again. The rows return from the nearest up, row 1 before row 0.
  EXPECT_EQ(TakeCalls(), "1 0");
  EXPECT_THAT(Stack(), ElementsAre("Cell0", "Cell1", "Cell2", "Cell3", "Cell4"));
  // 9550 has 95 whole rows above it, and 100 rows less 5 cells makes 95 the highest possible first
  // row.
  ScrollBy(9550);
  EXPECT_EQ(list->moveBottomCount, 95) << "the last rows";
  EXPECT_FALSE(next->get_activeSelf());
}

TEST_F(TableView, ShrinkingAListThatIsNotAtItsEndShowsNoRowPastTheCount) {
  list->SetDataSources(100, false);
  ScrollBy(250);
  TakeCalls();
  // Six rows and five cells leave 1 as the highest possible first row, so the window comes back
  // from row 2 and its cells are filled again with rows 1 to 5.
  list->ChangeDataSources(6);
  EXPECT_EQ(list->mDataCount, 6);
  EXPECT_EQ(list->moveBottomCount, 1);
  EXPECT_EQ(TakeCalls(), "1 2 3 4 5");

  list->ChangeDataSources(50);
  EXPECT_EQ(list->mDataCount, 50);
  EXPECT_EQ(TakeCalls(), "1 2 3 4 5") << "the rows shown, again";
}

TEST_F(TableView, RowsComeAndGoAndBadIndexesAreRefused) {
  list->SetDataSources(10, false);
  TakeCalls();
  list->AddData(12);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Add Data index 12 out of range[0,10+ 1]!"));
  EXPECT_EQ(list->mDataCount, 10);

  // Rows 0 to 4 are shown. Inserting at 2 shifts row 2 and those after it, so the cells of rows 2
  // to 4 are refilled and the first two are left alone.
  list->AddData(2);
  EXPECT_EQ(list->mDataCount, 11);
  EXPECT_EQ(TakeCalls(), "2 3 4");
  list->RemoveData(1);
  EXPECT_EQ(TakeCalls(), "1 2 3 4") << "every shown row from the removed one";

  list->SetDataSources(10, false);
  ScrollBy(500);
  EXPECT_EQ(list->moveBottomCount, 5) << "at the end";
  TakeCalls();
  // The window was 5 to 9, and nine rows allow at most 4 to 8. Rows 5 to 8 keep their cells, while
  // the cell of row 9 goes to the front and is filled with row 4. The list slides from 500 to 400
  // over time, hence the wait.
  list->RemoveData(9);
  EXPECT_EQ(TakeCalls(), "4") << "the cell that comes back at the start";
  EXPECT_EQ(list->moveBottomCount, 4);
  RunFor(0.5);
  EXPECT_THAT(list->get_transform()->get_localPosition(),
              test::IsNear(list->mOrgPos + Vector3(0, 400, 0)))
      << "slid down a row";

  list->SetDataSources(0, false);
  list->RemoveData(0);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Remove Data index 0 out of range[0,0]!"));
  EXPECT_EQ(list->mDataCount, 0);
}

TEST_F(TableView, ARowNumberPutsItFirstUnlessTheEndComesSooner) {
  list->SetDataSources(100, false);
  // The number counts from 1, so 11 has ten rows of 100 above it. For 100 that would be 9900, past
  // the end at 100 * 100 - 400 = 9600, where the list stops instead.
  list->MoveDragObjToTagetCount(11);
  EXPECT_FLOAT_EQ(list->get_transform()->get_localPosition().y, list->mOrgPos.y + 1000);
  list->MoveDragObjToTagetCount(100);
  EXPECT_FLOAT_EQ(list->get_transform()->get_localPosition().y, list->GetEndLocalPos().y);
  EXPECT_FLOAT_EQ(list->GetEndLocalPos().y, list->mOrgPos.y + 100 * 100 - 400);
  list->SetDragObjToCurPos();
  list->MoveDragObjToStart();
  // The list starts with its top on the clip's upper edge, half of 400 above the middle.
  EXPECT_FLOAT_EQ(list->get_transform()->get_localPosition().y, 200);
  list->MoveDragObjToCurPos();
  EXPECT_FLOAT_EQ(list->get_transform()->get_localPosition().y, list->GetEndLocalPos().y);
  EXPECT_THAT(list->SpringDragObjToTagetCountPos(3),
              test::IsNear(list->mOrgPos + Vector3(0, 200, 0)));
  log.TakeMessages();
}

TEST_F(TableView, CellsComeInOnlyWhenAllowedAndEachAfterTheOneBefore) {
  GameSettings::Instance().SetScrollViewTweenOpen(true);
  list->isNeedPlayComeInTween = true;
  // With this off, SetShouldShowTween(true) is good for one fill: the first fill below comes
  // without permission, and the third comes after it is used up.
  list->allTimesShowTween = false;
  const auto came_in = [&] { return list->mCellList[0]->transform().get_localPosition().x == 720; };
  list->SetDataSources(10, false);
  EXPECT_FALSE(came_in());
  list->SetShouldShowTween(true);
  list->SetDataSources(10, false);
  EXPECT_TRUE(came_in());
  list->SetDataSources(10, false);
  EXPECT_FALSE(came_in()) << "once";

  list->SetShouldShowTween(true);
  list->SetDataSources(10, false);
  RunFor(0.01);
  const auto slide = list->mCellList[3]->GetComponent<TweenPosition>();
  ASSERT_TRUE(slide);
  EXPECT_NEAR(list->mCellList[3]->transform().get_localPosition().x, 50, 0.01);
  RunFor(1);
  EXPECT_NEAR(list->mCellList[3]->transform().get_localPosition().x, 0, 0.01);
  // The settings instance outlives this test, so the switch goes back for the tests that follow.
  GameSettings::Instance().SetScrollViewTweenOpen(false);
}

TEST_F(TableView, ASnappingListShrinksItsCellsAndLandsOnTheOneClicked) {
  list->SkinEffect = true;
  list->SkinMinScale = 0.25f;
  list->SetDataSources(100, false);
  EXPECT_FLOAT_EQ(list->mCellList[2]->GetComponent<SkinCellController>()->Scale, 0.25f);
  list->ClickResetPosition(3, false, false);
  // This landing is spread over frames. With true as the second argument, as in the later call,
  // the list is there at once.
  RunFrames(list->MAXCOUNT + 1);
  EXPECT_THAT(list->get_transform()->get_localPosition(), test::IsNear({0, list->mSpace * 3, 0}));
  // Were the spacing 0, the comparison above would hold even for a list resting at 0.
  EXPECT_GT(list->mSpace, 0);
  list->ClickResetPosition(1, true, false);
  EXPECT_THAT(list->get_transform()->get_localPosition(), test::IsNear({0, list->mSpace, 0}));
}

TEST_F(TableView, FillingOftenLeavesTheScriptStackAsItWas) {
  const int depth = vm.lua().GetTop();
  // The counts run through 0 to 6, which covers an empty list, fewer rows than the five cells, and
  // more. One value left on the stack per fill would make it 1000 deeper.
  for (int i = 0; i < 1000; ++i) list->SetDataSources(i % 7, false);
  EXPECT_EQ(vm.lua().GetTop(), depth);
  TakeCalls();
}

}  // namespace
}  // namespace client
