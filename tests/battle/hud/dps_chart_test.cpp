// The damage chart of the result screen, as its scripts build it.

#include <fmt/format.h>

#include "battle/hud/dps_line_behaviour.h"
#include "battle/hud/dps_mgr.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/scene/game_object.h"
#include "support/battle/battle_test.h"
#include "support/ui/block_font.h"
#include "ui/sprites/ui_sprite.h"
#include "ui/text/ui_font.h"
#include "ui/text/ui_label.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;
using testing::ElementsAre;

// The segment carries the three components that the chart code fills in: the drawn line, its touch
// area and the behaviour. A label needs only its text.
test::Sources ChartTemplates() {
  return {{"UI/Prefab/DpsLine.prefab.json", R"({"name": "Line", "components": [
             {"class": "UISprite"}, {"class": "BoxCollider"}, {"class": "DpsLineBehaviour"}]})"},
          {"UI/Prefab/DpsLabel.prefab.json",
           R"({"name": "Value", "components": [{"class": "UILabel"}]})"}};
}

// Drives the chart through scripts, as the game does, and reads the built objects back from C++.
class DpsChart : public test::BattleTest {
 protected:
  DpsChart() : BattleTest(ChartTemplates()) {
    // Labels need a font to lay out their text, so one is set before any chart is built.
    UIFont::CreateInstance()->set_TrueTypeFont(test::MakeBlockFont());
    vm.Publish<DpsMgr, DpsLineBehaviour, Color, Vector3>();
    vm.SetGlobal("chart", chart);
    vm.Run("dps = DpsMgr.get_Instance()");
  }
  // The singleton keeps point values, the millions carried between texts and the marker pools, all
  // of which would leak into the next test.
  ~DpsChart() override { DpsMgr::ForgetInstance(); }

  /// Stores the y values of points 1, 2, ...
  void Points(const std::vector<float>& ys) {
    // Points count from 1, so ys[0] is stored as point 1.
    for (std::size_t k = 0; k < ys.size(); ++k) {
      vm.Run(fmt::format("dps:SetPositionY({}, {})", k + 1, ys[k]));
    }
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Transform* child : chart->get_transform()->children()) {
      // A rebuilt chart's old segments may still hang under it once destroyed; they are skipped,
      // so that only the current ones are named.
      if (!child->get_gameObject()->is_destroyed()) names.push_back(child->get_name());
    }
    return names;
  }

  const Handle<GameObject> chart = NewObject("Chart");
};

// The points lie 5 apart both ways, so the segment turns by 45 degrees and is √50, about 7.07,
// long, which the whole-number width holds as 7. Its y is the mean of 0 and 5.
TEST_F(DpsChart, ASegmentSpansTwoPoints) {
  Points({0, 5});
  // A count of 3 makes two segments, one for each neighbouring pair. The third point was never
  // stored, and its segment is still built.
  vm.Run("dps:AddCurveLine(1, 'UI/Prefab/DpsLine', 3, chart, 2, 1, Color.get_red())");
  ASSERT_EQ(chart->get_transform()->get_childCount(), 2);
  const Transform& first = *chart->get_transform()->GetChild(0);
  EXPECT_THAT(first.get_localPosition(), IsNear(Vector3(5, 2.5f, -1)));
  EXPECT_NEAR(first.get_localEulerAngles().z, 45, 1e-3);
  const Handle<UISprite> sprite = first.GetComponent<UISprite>();
  EXPECT_EQ(sprite->get_width(), 7);
  EXPECT_EQ(sprite->get_height(), 4);
  EXPECT_EQ(sprite->get_color(), Color::get_red());
  // The touch area is as long as the line but 20 high against the drawn 4, so a finger slightly
  // off the line still hits it.
  EXPECT_EQ(first.GetComponent<BoxCollider>()->get_size(), Vector3(7, 20, 1));
  EXPECT_EQ(first.GetComponent<DpsLineBehaviour>()->target, first.get_transform());
  EXPECT_EQ(first.get_name(), "DPS:0");
  // Each segment stands one unit further along z than the one before, here -1 and then -2.
  EXPECT_EQ(chart->get_transform()->GetChild(1)->get_localPosition().z, -2);
}

// The first argument picks the chart, and with it the wording of the names. In chart 2 the round
// goes from 1 to 2 at the first zero and stays there through the second zero and the 3.
TEST_F(DpsChart, SegmentsAreNamedByTheirChartAndRound) {
  Points({5, 0, 0, 3});
  vm.Run("dps:AddCurveLine(2, 'UI/Prefab/DpsLine', 5, chart, 1, 1, Color.get_white())");
  EXPECT_THAT(Names(), ElementsAre("第1轮 5", "第2轮 0", "第2轮 0", "第2轮 3"));

  // Rebuilding replaces them, at the end of the frame.
  vm.Run("dps:AddCurveLine(4, 'UI/Prefab/DpsLine', 3, chart, 1, 1, Color.get_white())");
  RunFrames();
  EXPECT_THAT(Names(), ElementsAre("场上英雄Dps:5", "场上英雄Dps:0"));
  // A count of 1 leaves no pair to join: nothing is built, but the old segments still go.
  vm.Run("dps:AddCurveLine(4, 'UI/Prefab/DpsLine', 1, chart, 1, 1, Color.get_white())");
  RunFrames();
  EXPECT_TRUE(Names().empty());
}

// 4500000 is 4 millions (百万) and 500000. The 4 is kept between calls, so the later 100, with no
// million of its own, still reads as 4 millions and 100 until Clear drops it.
TEST_F(DpsChart, DamageTextsSplitIntoMillions) {
  EXPECT_EQ(vm.Eval<std::string>("dps:SetNewCountString(4500000, 3000000)"), "4百万+500000");
  EXPECT_EQ(vm.Eval<int>("dps:get_multCount()"), 1);
  EXPECT_EQ(vm.Eval<std::string>("dps:SetNewCountString(100, 50)"), "4百万+100");
  vm.Run("dps:Clear()");
  EXPECT_EQ(vm.Eval<std::string>("dps:SetNewCountString(100, 50)"), "100");

  // The line count is multiplied by ten before it is split: 250000 becomes 2500000, or 2 millions
  // and 500000. 99999 gives 999990, just short of a million, and 100000 gives exactly one.
  const std::vector<std::pair<double, std::string>> lines = {
      {250000, "2百万+500000"}, {99999, "999990"}, {100000, "1百万+0"}, {0, "0"}};
  for (const auto& [count, text] : lines) {
    EXPECT_EQ(vm.Eval<std::string>(fmt::format("DpsMgr.GetNewLineCount({})", count)), text);
  }
}

// The text drops the fraction, 12.7 to 12, while the height uses the full value: 12.7 divided by
// the y scale of 2 is 6.35.
TEST_F(DpsChart, LabelsShowTheWholeValueUnderEachPoint) {
  Points({12.7f, 40});
  vm.Run("dps:AddCurveLable(0, 'UI/Prefab/DpsLabel', 3, chart, 1, 2)");
  ASSERT_EQ(chart->get_transform()->get_childCount(), 2);
  const Handle<UILabel> first = chart->get_transform()->GetChild(0)->GetComponent<UILabel>();
  EXPECT_EQ(first->get_text(), "12");
  EXPECT_THAT(first->get_transform()->get_localPosition(), IsNear(Vector3(10, 6.35f, 0)));
  // This chart has no labels, but the call still removes those of the chart before.
  vm.Run("dps:AddCurveLable(2, 'UI/Prefab/DpsLabel', 3, chart, 1, 2)");
  RunFrames();
  EXPECT_TRUE(Names().empty());
}

TEST_F(DpsChart, MarkersAreTakenIdleAndPassOverOnesThatWentWithTheirParent) {
  const Handle<GameObject> marks = NewObject("Marks");
  vm.SetGlobal("marks", marks);
  // No marker is idle yet, so this first call makes one under the parent set here and lists it as
  // used.
  vm.Run(R"(
    dps:set_parent(marks)
    dps:AddHurtCurve(Vector3.new_Instance_Single_Single_Single(3, 4, 0), 16, Color.get_white(), '', 'UI/Prefab/DpsLine',
                     Vector3.get_zero(), Vector3.get_zero(), 1, 1))");
  const Handle<UISprite> marker = marks->GetComponentInChildren<UISprite>();
  ASSERT_TRUE(marker);
  EXPECT_EQ(marker->get_transform()->get_position(), Vector3(3, 4, 0));
  EXPECT_EQ(marker->get_width(), 16);
  EXPECT_TRUE(marker->get_gameObject()->get_activeSelf());
  EXPECT_EQ(DpsMgr::Instance().mUsedPool.size(), 1u);

  // An idle one whose parent went is passed over.
  const Handle<GameObject> other = NewObject("Gone");
  // Puts a copy on the idle list by hand, under an object that is then destroyed, so the list
  // holds a handle to something gone.
  DpsMgr::Instance().mObjPool[2].push_back(
      Object::Instantiate(marker->get_gameObject(), other->get_transform())
          ->GetComponent<UISprite>());
  // Destroyed at once, not at the end of the frame, so the entry is already dead when the next
  // marker is asked for.
  Object::DestroyImmediate(other);
  vm.Run(R"(dps:AddHurtCurve(Vector3.get_one(), 8, Color.get_white(), '', 'UI/Prefab/DpsLine',
                              Vector3.get_zero(), Vector3.get_zero(), 1, 1))");
  // The dead entry was skipped and a new marker made, which gives two under the parent.
  EXPECT_EQ(marks->GetComponentsInChildren<UISprite>().size(), 2u);
}

// The round is id / 80 + 1 for ids 0 to 719: 79 is still in round 1, 80 opens round 2 and 719 ends
// round 9. Anything outside that range gives 0.
TEST_F(DpsChart, SegmentIdentifiersFallIntoRoundsOfEighty) {
  const Handle<DpsLineBehaviour> line = NewObject("Line")->AddComponent<DpsLineBehaviour>();
  const std::vector<std::pair<int, int>> cases = {{0, 1},   {79, 1},  {80, 2}, {639, 8},
                                                  {719, 9}, {720, 0}, {-1, 0}};
  for (const auto& [id, round] : cases) EXPECT_EQ(line->GetCurTimes(id), round) << id;
}

}  // namespace
}  // namespace client
