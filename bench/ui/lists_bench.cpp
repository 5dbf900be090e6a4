// The lists and the rich-text label: what a row or a run costs as the data grows.

#include "platform/engine/scene/frame_loop.h"
#include "script-host/behaviours/lua_behaviour.h"
#include "script-host/vm/lua_instance.h"
#include "support/bench.h"
#include "support/script/script_vm.h"
#include "support/ui/block_font.h"
#include "ui/common/vexa_tools.h"
#include "ui/lists/table_view_dynamic_height_controller.h"
#include "ui/panels/ui_panel.h"
#include "ui/rich-text/ui_hyper_label.h"
#include "ui/sprites/ui_sprite.h"
#include "ui/text/ui_font.h"
#include "ui/text/ui_label.h"

namespace {

using namespace client;
using namespace OrvanEngine;

// Each timed loop makes 300 calls whatever the list's size. Appending takes the short list from
// 100 rows to 400 and the long one from 10,000 to 10,300, so the two stay far apart.
constexpr float kRowHeight = 40;
constexpr int kAppends = 300;
constexpr int kPlacements = 300;

/// An inactive object, for fields to be set before it wakes.
Handle<GameObject> NewAsleep(const std::string& name, Handle<GameObject> parent = nullptr) {
  const Handle<GameObject> object = VEXATools::AddChildWithName(parent, name);
  object->SetActive(false);
  return object;
}

Handle<LuaBehaviour> NewScreen(const std::string& script_class) {
  const Handle<GameObject> object = NewAsleep(script_class);
  const auto screen = object->AddComponent<LuaBehaviour>();
  // The name is set while the object sleeps, so it is there when the behaviour wakes. It must be a
  // table that the benchmark's script has defined.
  screen->ScriptName = script_class;
  object->SetActive(true);
  return screen;
}

/// A chat list of that many rows, 300 high, shown at its end.
Handle<TableViewDynamicHeightController> NewChat(int rows) {
  const Handle<GameObject> clip = VEXATools::AddChildWithName(nullptr, "Clip");
  const auto panel = clip->AddComponent<UIPanel>();
  panel->set_clipping(UIDrawCall::Clipping::SoftClip);
  panel->set_clipRange({0, 0, 400, 300});
  const Handle<GameObject> line = NewAsleep("Line");
  // The row's prefab is never woken itself; the list only takes it as its cellPrefab.
  line->AddComponent<LuaBehaviour>()->ScriptName = "Line";

  const Handle<GameObject> object = NewAsleep("List", clip);
  const auto list = object->AddComponent<TableViewDynamicHeightController>();
  list->cellPrefab = line;
  list->clipPanel = panel;
  // The controller is made and woken here, before the list itself wakes below. The list's name
  // "Talk" matches the ending of the script's SetCellDataTalk.
  list->controller = NewScreen("Chat");
  list->tableViewName = "Talk";
  list->isNeedPlayComeInTween = false;
  object->SetActive(true);
  // Every row's height is given before the start row is placed, since the placement depends on the
  // heights above it.
  for (int row = 0; row < rows; ++row) list->SetDataSourceHight(kRowHeight);
  list->SetPreHightDataSources(rows);
  return list;
}

double SecondsPerAppend(int rows) {
  const auto list = NewChat(rows);
  const double seconds = bench::Seconds([&] {
    for (int i = 0; i < kAppends; ++i) list->AddDataSource(kRowHeight);
  });
  FrameLoop::Shutdown();
  return seconds / kAppends;
}

double SecondsPerPlacement(int rows) {
  const auto list = NewChat(rows);
  const double seconds = bench::Seconds([&] {
    // The step shares no factor with 100 or 10,000, so the start rows jump about and do not repeat
    // early. Among 10,000 they go 0, 7919, 5838, 3757, and among 100 they go 0, 19, 38, 57. The
    // largest product, 299 * 7919, fits an int.
    for (int i = 0; i < kPlacements; ++i) list->SetPreHightDataSources(i * 7919 % rows);
  });
  FrameLoop::Shutdown();
  return seconds / kPlacements;
}

SK_BENCHMARK(ListsWithHeights) {
  test::ScriptVm vm;
  // The row callback does nothing, so that the figures show the lists' cost and not a script's.
  vm.Run("Line = {} Chat = {SetCellDataTalk = function(self, cell, row) end}");
  LuaInstance::instance().table_table_ref = LuaRef::Global("table");
  bench::ReportCostRatio(
      "lists: appending a row to 10,000 of their own heights, against to 100", 2,
      [] { return SecondsPerAppend(10'000); }, [] { return SecondsPerAppend(100); });
  bench::ReportCostRatio(
      "lists: placing a start row among 10,000 heights, against among 100", 2,
      [] { return SecondsPerPlacement(10'000); }, [] { return SecondsPerPlacement(100); });

  const auto list = NewChat(10'000);
  // The position is kept outside the work, so each run scrolls on from where the last one stopped.
  // A run moves 60 steps of a third of a row, which is 800 or 20 rows. The three warm-up runs and
  // the counted one so pass 80 rows, far fewer than the 10,000.
  float y = list->get_transform()->get_localPosition().y;
  bench::ReportAllocations("lists: scrolling 10,000 rows of their own heights", [&] {
    for (int frame = 0; frame < 60; ++frame) {
      y -= kRowHeight / 3;
      list->get_transform()->set_localPosition({0, y, 0});
      FrameLoop::Step();
    }
  });
  FrameLoop::Shutdown();
}

/// A rich-text label whose parts print in the block font: 10 wide a letter, 30 an icon.
Handle<UIHyperLabel> NewRichText() {
  // The label and the icon are patterns for the rich text's parts, and their parent stays asleep.
  const Handle<GameObject> parts = NewAsleep("Parts");
  const auto text = VEXATools::AddChild<UILabel>(parts);
  text->set_FontSize(20);
  const auto icon = VEXATools::AddChild<UISprite>(parts);
  icon->SetDimesions(30, 20);

  const Handle<GameObject> object =
      NewAsleep("News", VEXATools::AddChild<UIPanel>(nullptr)->get_gameObject());
  const auto label = object->AddComponent<UIHyperLabel>();
  label->Contoller = NewScreen("News");
  label->LblPrefab = text;
  label->SprPrefab = icon;
  // A pair of runs is 80 wide, counting the space as a letter: five letters and an icon. The
  // 40-run text is thus 1,600 wide and passes this limit, while the 4-run text is 160 and does
  // not.
  label->LenLimit = 400;
  object->SetActive(true);
  return label;
}

// Each pair makes two runs, a text and an icon, so 20 pairs are the 40 runs that the ratio divides
// by.
std::string RunsOf(int pairs) {
  std::string text;
  for (int i = 0; i < pairs; ++i) text += "gold {1icon}";
  return text;
}

SK_BENCHMARK(RichText) {
  test::ScriptVm vm;
  vm.Run("News = {}");
  UIFont::CreateInstance()->set_TrueTypeFont(test::MakeBlockFont());
  const auto label = NewRichText(), short_label = NewRichText();
  // The other text also has 40 runs, but it starts with a different word and icon. It is therefore
  // a real change of text that needs no more parts than the first.
  const std::string forty = RunsOf(20), four = RunsOf(2), other = "silver {1gem} " + RunsOf(19);
  bench::ReportRatio("rich text: a run of a 40-run text, against of a 4-run one", 1.3,
                     {[&] { label->SetText(forty); }, 40},
                     {[&] { short_label->SetText(four); }, 4});

  label->SetText(forty);
  const int parts = label->get_transform()->get_childCount();
  label->SetText(other);
  bench::Report("rich text: objects made by a second text of no more runs",
                label->get_transform()->get_childCount() - parts, 0);
  // The font is shared, so the block font is taken out again for the benchmarks that run after
  // this one.
  UIFont::CreateInstance()->set_TrueTypeFont(nullptr);
  FrameLoop::Shutdown();
}

}  // namespace
