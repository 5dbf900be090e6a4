// A chat list whose lines have heights of their own, authored and filled as a game would.

#include "support/resources/test_pack.h"
#include "support/script/scripted_scene.h"
#include "ui/common/vexa_tools.h"
#include "ui/lists/table_view_dynamic_height_controller.h"
#include "ui/paging/ui_drag_object.h"
#include "ui/tweens/color_tweens.h"

namespace client {
namespace {

using namespace OrvanEngine;
using testing::ElementsAre;
using testing::HasSubstr;

// The clip is 300 high around the middle of the screen.
constexpr char kChat[] = R"({"name": "Chat", "components": [
    {"class": "LuaBehaviour", "ScriptName": "Chat"}],
  "children": [
    {"name": "Parts", "active": false, "children": [
      {"name": "Line", "components": [{"class": "LuaBehaviour", "ScriptName": "ChatLine",
        "lua_params": [[".", ".", "me"]]}]}]},
    {"name": "Clip", "components": [{"class": "UIPanel", "mClipping": "SoftClip",
      "mClipRange": [0, 0, 400, 300], "mClipSoftness": [0, 10]}], "children": [
      {"name": "List", "components": [{"class": "TableViewDynamicHeightController",
        "cellPrefab": "../../Parts/Line", "clipPanel": "..", "controller": "../..",
        "tableViewName": "Talk", "isNeedPlayComeInTween": false}]}]}]})";

// Puts the Chat prefab into a scene and has its script record what the list asks for. The prefab's
// tableViewName is Talk, which is where the Lua names SetCellDataTalk and CellsTalk come from.
// Tests feed row heights, then compare the recorded calls with the cells.
class DynamicHeightList : public test::ScriptedScene {
 protected:
  DynamicHeightList() {
    vm.Publish<TableViewDynamicHeightController>();
    // The tables are defined before the prefab is created, since its LuaBehaviours refer to them
    // by name. A recorded 2:4 means that cell 2 was filled with row 4. The assert checks that the
    // cell is already in CellsTalk, which counts from 1, and bears its row's name when the call
    // comes.
    vm.Run(R"(
      ChatLine = {}
      Chat = {}
      function Chat.SetCellDataTalk(self, cell, row)
        calls[#calls + 1] = cell .. ':' .. row
        assert(self.CellsTalk[cell + 1].me:get_name() == 'Cell' .. row)
      end)");
    const Handle<GameObject> chat = VEXATools::AddChildByPath("Chat", nullptr);
    list = chat->transform().Find("Clip/List")->GetComponent<TableViewDynamicHeightController>();
    vm.SetGlobal("list", list);
    vm.SetGlobal("chat", chat->GetComponent<LuaBehaviour>()->Object_ref());
  }

  /// The rows that have cells, by the cells' names and places.
  std::vector<std::string> Cells() const {
    std::vector<std::string> cells;
    for (const Handle<GameObject>& cell : list->cellList) {
      cells.push_back(
          fmt::format("{}@{}", cell->get_name(), cell->transform().get_localPosition().y));
    }
    return cells;
  }

  // Moves the list itself; the frames that follow let it exchange cells. The clip reaches 150
  // either way from the middle, so at y it shows y - 150 to y + 150, measured down from the list's
  // top.
  void ScrollTo(float y) {
    list->get_transform()->set_localPosition({0, y, 0});
    RunFrames();
  }

  test::TestPack pack{{{"UI/Prefab/Chat.prefab.json", kChat}}};
  Handle<TableViewDynamicHeightController> list;
};

TEST_F(DynamicHeightList, ShowsOnlyTheRowsThatMeetTheClipAndRecyclesAsItScrolls) {
  // The rows start at 0, 100, 150, 350, 430 and 550, and the last ends at 610. Rows 0 to 2 add up
  // to 350, so the list goes to 350 - 150 = 200 and shows 50 to 350. Row 3 begins exactly at 350
  // and still gets a cell.
  vm.Run(
      "for _, h in ipairs{100, 50, 200, 80, 120, 60} do list:SetDataSourceHight(h) end "
      "list:SetPreHightDataSources(3)");
  EXPECT_FLOAT_EQ(list->get_transform()->get_localPosition().y, 200)
      << "the rows before row 3 end at the clip's lower edge";
  EXPECT_EQ(TakeCalls(), "0:0 1:1 2:2 3:3");
  EXPECT_THAT(Cells(), ElementsAre("Cell0@0", "Cell1@-100", "Cell2@-150", "Cell3@-350"));
  EXPECT_TRUE(list->IsRoll());

  ScrollTo(450);  // The clip shows 300 to 600 below the list's top.
  EXPECT_EQ(TakeCalls(), "2:4 3:5");
  EXPECT_THAT(Cells(), ElementsAre("Cell2@-150", "Cell3@-350", "Cell4@-430", "Cell5@-550"));
  EXPECT_EQ(vm.Eval<int>("#chat.CellsTalk"), 4);

  ScrollTo(100);
  // The clip now shows -50 to 250. Missing rows are added upward from row 2, each at the front,
  // which is why row 1 and then row 0 both arrive as cell 0.
  EXPECT_EQ(TakeCalls(), "0:1 0:0");
  EXPECT_THAT(Cells(), ElementsAre("Cell0@0", "Cell1@-100", "Cell2@-150"));
  EXPECT_EQ(list->GetCellIndex(2), 2);
  EXPECT_EQ(list->GetCellIndex(5), 0) << "none";

  ScrollTo(900);
  EXPECT_EQ(TakeCalls(), "") << "past the bottom the cells stay";
  EXPECT_EQ(list->get_transform()->get_childCount(), 4) << "cells are pooled";
}

TEST_F(DynamicHeightList, FindsTheVisibleRowsByTheirEdges) {
  for (const float height : {100, 50, 200}) list->SetDataSourceHight(height);
  const auto range = [&](float offset) {
    // The offset is the list's y. At 260 the clip shows 110 to 410, which leaves out row 0, ending
    // at 100. At -1000 no row meets the clip, yet the range keeps one.
    const Range r = list->CalculateVisibleRowRange(offset, false);
    return std::pair(r.from, r.count);
  };
  EXPECT_EQ(range(0), std::pair(0, 3)) << "row 2 starts right at the lower edge";
  EXPECT_EQ(range(260), std::pair(1, 2));
  EXPECT_EQ(range(-1000), std::pair(0, 1));
  EXPECT_FLOAT_EQ(list->TotalHeight2(3), 150);
  EXPECT_FLOAT_EQ(list->TotalLastHeight(2), 250);
}

TEST_F(DynamicHeightList, AppendingKeepsTheEndInViewAndStaggersOnlyTheNewRows) {
  list->AddDataSource(100);
  list->AddDataSource(50);
  EXPECT_FLOAT_EQ(list->get_transform()->get_localPosition().y, -50)
      << "the end at the bottom of the clip, and no scrolling yet";
  for (int row = 2; row < 200; ++row) list->AddDataSource(40);
  EXPECT_EQ(list->dataCount, 200);
  EXPECT_FLOAT_EQ(list->get_transform()->get_localPosition().y, 150 + 40 * 198 - 150);
  EXPECT_EQ(list->cellList.back()->get_name(), "Cell199");
  EXPECT_LE(list->cellList.size(), 10);
  TakeCalls();

  list->isNeedPlayComeInTween = true;
  list->AddDataSource(40);
  const auto fade = list->cellList.back()->GetComponent<TweenColorAlpha>();
  ASSERT_TRUE(fade);
  EXPECT_LT(fade->delayTime, 0.2f) << "a new row does not wait for the rows before it";
}

TEST_F(DynamicHeightList, CellsDragTheListOnceTheLinesOverflowTheClip) {
  list->momentumAmount = 12;
  for (int row = 0; row < 4; ++row) list->AddDataSource(100);
  EXPECT_FALSE(list->cellList[0]->GetComponent<UIDragObject>())
      << "the lines had filled it exactly before the fourth came";
  // The fit is judged by the height before the append: 300 does not exceed the clip when the
  // fourth row comes, but 400 does when the fifth comes.
  list->AddDataSource(100);
  const auto drag = list->cellList[0]->GetComponent<UIDragObject>();
  ASSERT_TRUE(drag);
  EXPECT_EQ(drag->target, list->get_transform());
  EXPECT_TRUE(drag->backTop && drag->restrictWithinPanel);
  EXPECT_FLOAT_EQ(drag->momentumAmount, 12);
  list->InitDragCells();
  EXPECT_EQ(list->cellList[0]->GetComponents<UIDragObject>().size(), 1u);
  TakeCalls();
}

TEST_F(DynamicHeightList, RemovingAShownRowRefillsTheRowsAfterIt) {
  for (const float height : {100, 50, 100, 100, 100}) list->SetDataSourceHight(height);
  list->SetPreHightDataSources(2);
  EXPECT_EQ(TakeCalls(), "0:0 1:1 2:2");
  // The list stands at y 0 and the clip ends at 150, so rows 0 to 2 have cells. Row 4 has none,
  // and asking to remove it leaves the count alone.
  list->RemoveData(4);
  EXPECT_EQ(TakeCalls(), "") << "a row without a cell";
  EXPECT_EQ(list->dataCount, 5);

  list->RemoveData(1);
  EXPECT_EQ(list->dataCount, 4);
  EXPECT_EQ(TakeCalls(), "1:1 2:2");
  EXPECT_THAT(list->rowHeights, ElementsAre(100, 100, 100, 100));
}

TEST_F(DynamicHeightList, StartingFromARowPutsItAtTheTopUnlessTheRestIsShort) {
  for (int row = 0; row < 10; ++row) list->SetDataSourceHight(100);
  // The row number counts from 1: 3 puts row 2, which starts at 200, at the clip's top, 150 above
  // the middle. Row 1 ends right there and gets no cell.
  list->SetPreHightDataSourcesCommonType(3);
  EXPECT_THAT(log.TakeMessages(),
              ElementsAre(HasSubstr("InitPreHightCells2, count: 10, startIndex: 3")));
  EXPECT_FLOAT_EQ(list->get_transform()->get_localPosition().y, 200 + 150);
  EXPECT_EQ(list->cellList.front()->get_name(), "Cell2");
  // Row 8 at the top would need 800 + 150 = 950, but the rows end at 1000, so the list stops at
  // 850.
  list->SetPreHightDataSourcesCommonType(9);
  EXPECT_FLOAT_EQ(list->get_transform()->get_localPosition().y, 1000 - 150);
  log.TakeMessages();
}

}  // namespace
}  // namespace client
