/*
 * Tests the components that position or space out sibling widgets: the chained line layout, the
 * centred row, the grid and the table. Tests put boxes of known size under a layout, trigger a
 * pass by activation, a direct call or a flag, and compare local positions with sums of half
 * sizes, spaces and paddings. The line layout also has a static RefreshCount that its instances
 * share, so the fixture clears it after each test.
 */
#include "support/script/script_vm.h"
#include "support/ui/ui_test.h"
#include "ui/layout/ui_center_all_children.h"
#include "ui/layout/ui_grid.h"
#include "ui/layout/ui_line_flow_layout.h"
#include "ui/layout/ui_table.h"
#include "ui/tweens/transform_tweens.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;

class FlowLayoutTest : public test::UiTest {
 protected:
  // The count is static, so refreshes left unclaimed by one test would otherwise be taken by
  // layouts of the next.
  ~FlowLayoutTest() override { UILineFlowLayout::RefreshCount = 0; }

  /// A centred widget of that size on a new child, placed somewhere out of the way.
  Handle<UIWidget> Box(Handle<GameObject> parent, float width, float height,
                       const std::string& name = "Box") {
    const auto box = NewObject(name, parent)->AddComponent<UITexture>();
    box->set_pivot(UIWidget::Pivot::Center);
    box->SetDimesions(static_cast<int>(width), static_cast<int>(height));
    // An x of 333 marks a box that no layout has moved, and z 4 shows whether a layout keeps the
    // depth.
    box->get_transform()->set_localPosition({333, -77, 4});
    return box;
  }
  static float X(Handle<Component> part) { return part->get_transform()->get_localPosition().x; }
  static float Y(Handle<Component> part) { return part->get_transform()->get_localPosition().y; }
  // The edge helpers hold for a centred pivot, which Box sets, and ignore any scale.
  static float Left(Handle<UIWidget> box) { return X(box) - box->get_width() / 2.0f; }
  static float Right(Handle<UIWidget> box) { return X(box) + box->get_width() / 2.0f; }
  static float Top(Handle<UIWidget> box) { return Y(box) + box->get_height() / 2.0f; }

  Handle<UILineFlowLayout> NewLayout() {
    const auto layout = Add<UILineFlowLayout>();
    // Handed out inactive, so that a test can add children and settings first; activating the
    // layout then causes its first pass.
    layout->get_gameObject()->SetActive(false);
    return layout;
  }
};

TEST_F(FlowLayoutTest, ARowChainsItsChildrenAroundTheFixedOneAndAddsOffsetsOnce) {
  const auto layout = NewLayout();
  const auto a = Box(layout->get_gameObject(), 100, 40);
  const auto b = Box(layout->get_gameObject(), 50, 20);
  const auto c = Box(layout->get_gameObject(), 100, 80);
  b->get_transform()->set_localPosition({0, 0, 0});
  // Each entry holds the transform, whether that child stays put, and an offset across the row.
  // The row is built outwards from b: with the default space of 5, a lands at −(25 + 5 + 50) = −80
  // and c at 80. The offset of 3 on b has no effect, since b does not move.
  layout->set_childrens(
      {{a->get_transform()}, {b->get_transform(), true, 3}, {c->get_transform(), false, 7}});
  layout->get_gameObject()->SetActive(true);
  RunFrames();
  EXPECT_THAT(a->get_transform()->get_localPosition(), IsNear({-80, 0, 4}));
  EXPECT_THAT(b->get_transform()->get_localPosition(), IsNear({0, 0, 0})) << "it stays put";
  EXPECT_THAT(c->get_transform()->get_localPosition(), IsNear({80, 7, 4}));

  // Repeated passes must start from the fixed child again and not from the last result, or c would
  // climb by 7 each time.
  for (int i = 0; i < 3; ++i) layout->RefreshNow();
  EXPECT_FLOAT_EQ(Y(b), 0);
  EXPECT_FLOAT_EQ(Y(c), 7);

  layout->set_Anchor(2);
  RunFrames();
  // Anchor 2 lines up the top edges. The top of b is at 10, so a, 40 high, is centred at −10; c
  // matches once its offset of 7 is taken off.
  EXPECT_FLOAT_EQ(Top(a), Top(b));
  EXPECT_FLOAT_EQ(Top(c) - 7, Top(b));
  layout->set_Anchor(1);
  EXPECT_EQ(layout->get_Anchor(), 2) << "not an anchor of a row";
}

TEST_F(FlowLayoutTest, AColumnAlignsTheEdgesThatItsAnchorNames) {
  // In a column the anchor works across x, so each case pairs it with the edge on which boxes 100
  // and 60 wide must agree.
  const std::pair<int, std::function<float(Handle<UIWidget>)>> cases[] = {
      {1, &Left}, {-1, &Right}, {0, &X}};
  for (const auto& [anchor, edge] : cases) {
    const auto layout = NewLayout();
    const auto a = Box(layout->get_gameObject(), 100, 30);
    const auto b = Box(layout->get_gameObject(), 60, 10);
    layout->set_Style(1);
    layout->set_Anchor(anchor);
    layout->space = 10;
    layout->AddChild(a->get_gameObject(), false, false);
    layout->AddChild(b->get_gameObject(), false, false);
    layout->get_gameObject()->SetActive(true);
    RunFrames();
    EXPECT_FLOAT_EQ(edge(a), edge(b)) << anchor;
    // 15 + 10 + 5: half of a, the space, half of b.
    EXPECT_FLOAT_EQ(Y(a) - Y(b), 30) << "half of each and the space";
  }
}

TEST_F(FlowLayoutTest, ALayoutWithNothingActiveOrAStrayChildLaysNothingOut) {
  const auto layout = NewLayout();
  const auto a = Box(layout->get_gameObject(), 10, 10);
  const auto b = Box(layout->get_gameObject(), 10, 10);
  layout->set_childrens({{a->get_transform(), true}, {b->get_transform()}});
  // The child that is marked to stay put is inactive too, so there is nothing to build the row
  // from.
  a->get_gameObject()->SetActive(false);
  b->get_gameObject()->SetActive(false);
  layout->get_gameObject()->SetActive(true);
  RunFrames();
  EXPECT_FLOAT_EQ(X(b), 333);

  b->get_gameObject()->SetActive(true);
  // Passing false keeps the local position, so x still reads 333 under the new parent and a pass
  // that touched b would show.
  b->get_transform()->SetParent(panel->get_transform(), false);
  layout->RefreshNow();
  EXPECT_FLOAT_EQ(X(b), 333) << "active under another parent";

  b->get_transform()->SetParent(layout->get_transform(), false);
  layout->RefreshNow();
  EXPECT_FLOAT_EQ(X(b), 333) << "the first active one stays put";
  a->get_gameObject()->SetActive(true);
  layout->RefreshNow();
  // With a active again, it is the fixed one and b chains to it: 5 + 5 + 5 for the two halves and
  // the space.
  EXPECT_FLOAT_EQ(X(b), 333 + 15);
}

TEST_F(FlowLayoutTest, SharedRefreshesGoOneToEachLayoutThatChecks) {
  std::vector<Handle<UIWidget>> seconds;
  for (int i = 0; i < 3; ++i) {
    const auto layout = NewLayout();
    const auto first = Box(layout->get_gameObject(), 10, 10);
    seconds.push_back(Box(layout->get_gameObject(), 10, 10));
    layout->set_childrens({{first->get_transform()}, {seconds.back()->get_transform()}});
    layout->get_gameObject()->SetActive(true);
  }
  RunFrames();
  // The activation passes are over by now. Laid out, a second box stands 15 from the first, at
  // 348, so clearing it to 0 shows which layouts run again.
  for (const auto& second : seconds) second->get_transform()->set_localPosition({});
  // Two refreshes for three layouts: each layout that checks takes one from the count, so one
  // layout goes without and the count ends at 0.
  UILineFlowLayout::RefreshCount = 2;
  RunFrames();
  int moved = 0;
  for (const auto& second : seconds) moved += X(second) != 0;
  EXPECT_EQ(moved, 2);
  EXPECT_EQ(UILineFlowLayout::RefreshCount, 0);
}

TEST_F(FlowLayoutTest, ScriptsAddChildrenThatAreLaidOutOnce) {
  test::ScriptVm vm;
  vm.Publish<UILineFlowLayout, GameObject>();
  const auto layout = NewLayout();
  layout->get_gameObject()->SetActive(true);
  RunFrames();
  const auto a = Box(layout->get_gameObject(), 20, 10);
  const auto b = Box(layout->get_gameObject(), 30, 10);
  vm.SetGlobal("layout", layout);
  vm.SetGlobal("a", a->get_gameObject());
  vm.SetGlobal("b", b->get_gameObject());
  vm.Run("layout:AddChild(a, true, true) layout:AddChild(b, false, true)");
  // Two calls that both ask for a refresh leave one owed, not two, and the next frame performs it
  // for both children.
  EXPECT_EQ(layout->refresh_owed(), 1);
  RunFrames();
  EXPECT_FLOAT_EQ(X(b) - X(a), 5 + 25);
}

TEST_F(FlowLayoutTest, CentredChildrenShareTheirOrigin) {
  const auto row = NewObject("Row", panel->get_gameObject());
  row->SetActive(false);
  const auto a = Box(row, 100, 10);
  const auto b = Box(row, 100, 10);
  const auto centre = row->AddComponent<UICenterAllChildren>();
  centre->centerSpaceWidth = 10;
  row->SetActive(true);
  centre->SetPos();
  // Two widths of 100 and a space of 10 make 210, which starts at −105, so the first centre is at
  // −55.
  EXPECT_FLOAT_EQ(X(a), -55);
  EXPECT_FLOAT_EQ(X(b), 55);
}

TEST_F(FlowLayoutTest, AGridPlacesItsChildrenInCellsOrCentredInARow) {
  const auto grid = Add<UIGrid>();
  for (const char* name : {"d", "b", "c", "a"}) Box(grid->get_gameObject(), 1, 1, name);
  const auto child = [&](int i) { return grid->get_transform()->GetChild(i); };
  grid->maxPerLine = 3;
  grid->cellWidth = 10;
  grid->cellHeight = 20;
  grid->sorted = true;
  grid->Reposition();
  // Sorted by name, a, b and c fill the first line of three and d wraps to the second, one cell
  // height down. The children keep their sibling order, so child(0) is still d. Unlike the line
  // layout, the grid sets z to 0.
  EXPECT_THAT(child(0)->get_localPosition(), IsNear({0, -20, 0})) << "d comes last";
  EXPECT_THAT(child(3)->get_localPosition(), IsNear({0, 0, 0}));

  grid->onCenter = true;
  grid->cellWidth = 100;
  // Hiding a leaves b, c and d for the centred row, so the middle one, c, sits at 0.
  child(3)->get_gameObject()->SetActive(false);
  grid->repositionNow = true;
  RunFrames();
  EXPECT_FLOAT_EQ(child(1)->get_localPosition().x, -100);
  EXPECT_FLOAT_EQ(child(2)->get_localPosition().x, 0);
  EXPECT_FLOAT_EQ(child(0)->get_localPosition().x, 100);
}

TEST_F(FlowLayoutTest, ATableFitsItsColumnsAndRowsAndAGrowingChildLaysItOutAgain) {
  const auto table = Add<UITable>();
  table->get_gameObject()->SetActive(false);
  table->columns = 2;
  table->padding = {1, 2};
  const auto a = Box(table->get_gameObject(), 40, 20, "a");
  const auto b = Box(table->get_gameObject(), 10, 60, "b");
  const auto c = Box(table->get_gameObject(), 20, 10, "c");
  table->get_gameObject()->SetActive(true);
  RunFrames();
  EXPECT_FLOAT_EQ(Left(a), 1);
  EXPECT_FLOAT_EQ(Left(b), 40 + 2 + 1) << "past the first column and its padding";
  // Cells centre their content: c is 20 wide in a column of 40, which leaves 10 on each side. In
  // the same way a, 20 high in a row of 60, starts 20 below the padding.
  EXPECT_FLOAT_EQ(Left(c), 1 + 10) << "its column is as wide as a";
  EXPECT_FLOAT_EQ(Top(a), -2 - 20);
  EXPECT_FLOAT_EQ(Top(b), -2);
  EXPECT_FLOAT_EQ(Top(c), -(60 + 4) - 2);

  const auto grow = TweenScale::Begin(b->get_gameObject(), 0.1f, {2, 2, 1}, 0);
  grow->updateTable = true;
  RunFor(0.3);
  // The table measures scaled sizes: b at scale 2 makes its row 120 high. With updateTable set,
  // the tween has the table laid out again as b grows.
  EXPECT_FLOAT_EQ(Top(c), -(120 + 4) - 2);
}

}  // namespace
}  // namespace client
