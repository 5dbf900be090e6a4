// The damage chart as the result screen draws it, and the window that a finger held on a segment
// opens over it.

#include <algorithm>

#include "battle/hud/dps_line_behaviour.h"
#include "battle/hud/dps_mgr.h"
#include "platform/engine/gui/gui.h"
#include "platform/engine/input/input.h"
#include "platform/engine/math/mathf.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/layer_mask.h"
#include "support/battle/battle_test.h"
#include "support/render/render_test.h"
#include "support/ui/ui_test.h"
#include "ui/common/vexa_tools.h"
#include "ui/sprites/ui_sprite.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::Shows;

constexpr Color kGround = {0.4f, 0.6f, 0.4f, 1};
constexpr Color kLine = Color::get_red();

constexpr char kAtlas[] = R"({"components": [{"class": "UIAtlas",
  "material": {"shader": "Shader/VEXA/Shaders/Unlit - Transparent Colored.shader",
               "textures": {"_MainTex": "UI/White.png"}},
  "sprites": [{"name": "line", "outer": [0, 0, 4, 4]}]}]})";

/// A segment stands on its centre, so that the chart is a line through the points, half a step to
/// the left.
constexpr char kSegment[] = R"({"name": "Line", "layer": "UI", "components": [
  {"class": "UISprite", "mAtlas": "UI/Chart.prefab", "mSpriteName": "line"},
  {"class": "BoxCollider"}, {"class": "DpsLineBehaviour"}]})";

constexpr char kRoot[] = R"({"layer": "UI",
  "components": [{"class": "UIRoot"}], "children": [
  {"layer": "UI", "components": [{"class": "Camera", "orthographic": true, "orthographicSize": 1,
    "nearClipPlane": -2, "farClipPlane": 2, "clearFlags": "Depth", "depth": 1},
    {"class": "UICamera"}]},
  {"name": "Panel", "layer": "UI", "components": [{"class": "UIPanel"}]}]})";

class DpsChartPicture : public test::BattleTest {
 protected:
  DpsChartPicture()
      : BattleTest(
            {{"UI/White.png", test::PngFile(4, 4, [](int, int) { return Color::get_white(); })},
             {"UI/Chart.prefab.json", kAtlas},
             {"UI/Prefab/DpsLine.prefab.json", kSegment},
             {"UI/Prefab/ChartRoot.prefab.json", kRoot}},
            test::Content::kWith) {
    const Handle<Camera> battle = AddCamera()->GetComponent<Camera>();
    battle->set_backgroundColor(kGround);
    battle->set_cullingMask(~(1 << LayerMask::NameToLayer("UI")));  // The interface's own.
    GUI::set_font(test::LoadTestFont());
    root = VEXATools::AddChildByPath("ChartRoot", nullptr);
    ui = root->GetComponentInChildren<Camera>();
    chart = VEXATools::AddChild(root->get_transform()->Find("Panel")->get_gameObject());
    // The root fits 1280 units into 400 pixels; at three times that, a unit is nearly a pixel.
    chart->get_transform()->set_localPosition({-900, -400, 0});
    chart->get_transform()->set_localScale({3, 3, 1});
    vm.Publish<DpsMgr, DpsLineBehaviour, Color>();
    vm.SetGlobal("chart", chart);
    vm.Run("Client = {OnlickNotice = function() end}");
    RunFrames();
  }
  ~DpsChartPicture() override {
    GUI::set_font(nullptr);
    DpsMgr::ForgetInstance();
  }

  /// The pixel under a point of a segment: so far along it from its centre, so far off it.
  Vector2 PixelOn(int segment, float along, float off = 0) const {
    const Transform& line = *chart->get_transform()->GetChild(segment);
    const float width = static_cast<float>(line.GetComponent<UISprite>()->get_width());
    const Vector3 pixel = ui->WorldToScreenPoint(line.TransformPoint({along * width, off, 0}));
    return {pixel.x, pixel.y};
  }
  Color32 At(Vector2 pixel) const {
    return window.Pixel(Mathf::FloorToInt(pixel.x), Mathf::FloorToInt(pixel.y));
  }
  /// Pixels of the name's red within the box of a window, from its top left in GUI places.
  int RedIn(Rect box) const {
    int red = 0;
    const int right = std::min(static_cast<int>(box.x + box.width), kWidth);
    const int bottom = std::min(static_cast<int>(box.y + box.height), kHeight);
    for (int x = static_cast<int>(box.x); x < right; ++x) {
      for (int y = static_cast<int>(box.y); y < bottom; ++y) {
        const Color32 pixel = window.Pixel(x, kHeight - 1 - y);
        red += pixel.r > 200 && pixel.g < 90 && pixel.b < 90;
      }
    }
    return red;
  }

  static constexpr int kWidth = 640;
  static constexpr int kHeight = 400;
  test::OffscreenWindow window{kWidth, kHeight};
  Handle<GameObject> root;
  Handle<Camera> ui;
  Handle<GameObject> chart;
};

TEST_F(DpsChartPicture, SegmentsJoinThePointsAndAHeldOneShowsItsValue) {
  vm.Run(R"(
    dps = DpsMgr.get_Instance()
    dps:set_positionX(100)
    for index, y in ipairs({0, 120, 60, 200, 160}) do dps:SetPositionY(index, y) end
    dps:AddCurveLine(1, 'UI/Prefab/DpsLine', 5, chart, 1, 1, Color.get_red()))");
  RunFrames(5);
  window.Keep("dps-chart");
  ASSERT_EQ(chart->get_transform()->get_childCount(), 4);
  for (int k = 0; k < 4; ++k) {
    EXPECT_THAT(At(PixelOn(k, 0.4f)), Shows(kLine)) << k;
    EXPECT_THAT(At(PixelOn(k, -0.4f)), Shows(kLine)) << k;
    EXPECT_THAT(At(PixelOn(k, 0, 20)), Shows(kGround)) << k;
  }
  const int line_red = RedIn(Rect(0, 0, 640, 400));

  // A finger held on the second segment, named after point 2's value.
  const Transform& second = *chart->get_transform()->GetChild(1);
  ASSERT_EQ(second.get_name(), "DPS:120");
  const Vector2 finger = PixelOn(1, 0.25f);
  Input::Post(TouchEvent{.finger = 1, .phase = TouchPhase::Began, .position = finger});
  RunFrames(2);
  window.Keep("dps-chart-held");
  const Rect tip(finger.x, 400 - finger.y, 400, 100);
  const Color box = Color::Lerp(kGround, GUI::backgroundColor, GUI::backgroundColor.a);
  EXPECT_THAT(window.Pixel(Mathf::FloorToInt(finger.x) + 380, Mathf::FloorToInt(finger.y) - 90),
              Shows(Color(box.r, box.g, box.b, 1), 3));
  EXPECT_GT(RedIn(Rect(tip.x + 10, tip.y + 24, 200, 70)), 100) << "the name, large and red";

  Input::Post(TouchEvent{.finger = 1, .phase = TouchPhase::Ended, .position = finger});
  RunFrames(2);
  EXPECT_EQ(RedIn(Rect(0, 0, 640, 400)), line_red) << "the window went with the finger";

  vm.SetGlobal("first", chart->get_transform()->GetChild(0)->GetComponent<DpsLineBehaviour>());
  vm.Run("first:set_WindowShow(true)");
  RunFrames();
  window.Keep("dps-chart-fixed");
  EXPECT_GT(RedIn(Rect(40, 54, 180, 70)), 100) << "the first segment's name, DPS:0";
}

}  // namespace
}  // namespace client
