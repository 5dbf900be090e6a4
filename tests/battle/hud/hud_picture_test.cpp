// What the head-up display draws over the battle: bars that ride their units, and a row of digits.

#include "battle/hud/hud_ctr_in_ui.h"
#include "battle/hud/scene_ui_mgr.h"
#include "platform/engine/math/mathf.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/layer_mask.h"
#include "resources/loader/res_loader.h"
#include "support/battle/battle_test.h"
#include "support/render/render_test.h"
#include "support/ui/ui_test.h"
#include "ui/common/vexa_tools.h"
#include "ui/panels/ui_panel.h"
#include "ui/sprites/ui_atlas.h"
#include "ui/sprites/ui_sprite.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::Shows;

// The battle camera clears to this colour, so a pixel that shows it has nothing drawn over it.
constexpr Color kGround = {0.4f, 0.6f, 0.4f, 1};
constexpr Color kRed = Color::get_red();
constexpr Color kWhite = Color::get_white();

/// A cell 32 wide whose right quarter is clear, so that cells in a row stand apart.
Color PaintAtlas(int x, int /*y*/) { return x < 24 ? kWhite : Color(0, 0, 0, 0); }

// Builds the atlas prefab as JSON. The ten digits share one cell of the texture, so the picture
// can show how many digits stand in a row but not which. The doubled braces are fmt's way of
// writing a single one.
std::string Atlas() {
  std::string sprites;
  for (char digit = '0'; digit <= '9'; ++digit) {
    // The comma after each entry is valid only because the bar always follows the last digit.
    sprites += fmt::format(R"({{"name": "shuzi_pg_{}", "outer": [0, 0, 32, 32]}}, )", digit);
  }
  // The bar uses just the left 16 pixels of the cell, which are solid, so it has no clear part.
  return fmt::format(R"({{"components": [{{"class": "UIAtlas",
    "material": {{"shader": "Shader/VEXA/Shaders/Unlit - Transparent Colored.shader",
                 "textures": {{"_MainTex": "UI/Numbers.png"}}}},
    "sprites": [{}{{"name": "bar", "outer": [0, 0, 16, 32]}}]}}]}})",
                     sprites);
}

/// Drawn over the battle camera's view.
constexpr char kRoot[] = R"({"layer": "UI",
  "components": [{"class": "UIRoot"}], "children": [
  {"layer": "UI", "components": [{"class": "Camera", "orthographic": true, "orthographicSize": 1,
    "nearClipPlane": -2, "farClipPlane": 2, "clearFlags": "Depth", "depth": 1},
    {"class": "UICamera"}]},
  {"name": "Panel", "layer": "UI", "components": [{"class": "UIPanel"}]}]})";

/// The item keeps its world scale under the panel: that of the interface root.
constexpr char kItem[] = R"({"name": "HpRise", "scale": [0.0015625, 0.0015625, 0.0015625],
  "components": [
    {"class": "HpRiseBehaviour", "mTweenPos": ".", "mLableArt": "./Art"},
    {"class": "TweenPosition", "duration": 10}],
  "children": [{"name": "Art", "components": [{"class": "UILabelArt"}],
                "children": [{"name": "Cell", "components": [{"class": "UISprite"}]}]}]})";

// Draws the battle and the interface with two cameras into one offscreen window, then checks
// single pixels.
class HudPicture : public test::BattleTest {
 protected:
  HudPicture()
      : BattleTest({{"UI/Numbers.png", test::PngFile(32, 32, &PaintAtlas)},
                    {"UI/Numbers.png.json", R"({"filterMode": "Point"})"},
                    {"UI/Numbers.prefab.json", Atlas()},
                    {"UI/Prefab/HudRoot.prefab.json", kRoot},
                    {"UI/Prefab/KZFightObj/HpRise.prefab.json", kItem}},
                   test::Content::kWith) {
    const Handle<Camera> battle = AddCamera()->GetComponent<Camera>();
    battle->set_backgroundColor(kGround);
    battle->set_cullingMask(~(1 << LayerMask::NameToLayer("UI")));  // The interface's own.
    // Bars convert their unit's place with this camera, so it must be the one that draws the
    // battle.
    HUDCtrInUI::SetCam(Camera::get_main());
    root = VEXATools::AddChildByPath("HudRoot", nullptr);
    panel = root->get_transform()->Find("Panel")->get_gameObject();
    atlas = ResLoader::Load<GameObject>("UI/Numbers")->GetComponent<UIAtlas>();
    vm.Publish<HUDCtrInUI, SceneUIMgr>();
    // Lets the interface root and its camera start before a bar or a number is placed through
    // them.
    RunFrames();
  }
  // The camera, the manager and the panel's reorder frame are static, so they are reset for the
  // next test.
  ~HudPicture() override {
    HUDCtrInUI::SetCam(nullptr);
    SceneUIMgr::ForgetInstance();
    UIPanel::ReOrderFrame = 0;
  }

  /// A red bar 120 x 16 over a unit.
  void AddBar(const std::string& unit) {
    // Made under the panel, since a sprite is drawn by the panel above it.
    const Handle<GameObject> bar = VEXATools::AddChild(panel);
    const Handle<UISprite> sprite = bar->AddComponent<UISprite>();
    sprite->set_atlas(atlas);
    sprite->set_spriteName("bar");
    sprite->SetDimesions(120, 16);
    sprite->set_color(kRed);
    // Added last and handed its sprite before SetUp, which already places the bar.
    const Handle<HUDCtrInUI> anchor = bar->AddComponent<HUDCtrInUI>();
    anchor->sprite = sprite;
    vm.SetGlobal("bar", anchor);
    vm.Run("bar:SetUp(" + unit + ")");
  }

  // Takes a world point and goes through the battle camera, so the checks can be written in the
  // units' own coordinates.
  Color32 At(float x, float y) const {
    const Vector3 pixel = Camera::get_main()->WorldToScreenPoint({x, y});
    return window.Pixel(Mathf::FloorToInt(pixel.x), Mathf::FloorToInt(pixel.y));
  }

  /// The white stretches on the pixel row through a point of the interface, 40 pixels to each side.
  int WhiteRunsAcross(Vector3 at) const {
    // The point lies in interface space, so the interface camera has to convert it, not the main
    // one that At uses.
    const Vector3 centre = root->GetComponentInChildren<Camera>()->WorldToScreenPoint(at);
    int runs = 0;
    bool in_run = false;
    for (int px = Mathf::FloorToInt(centre.x) - 40; px <= Mathf::FloorToInt(centre.x) + 40; ++px) {
      // Needs exact white. Point filtering keeps the cell edges from blending, so a digit's clear
      // quarter ends the run cleanly.
      const bool white = window.Pixel(px, Mathf::FloorToInt(centre.y)) == Color32(kWhite);
      // Counts only the step from not white to white, so a digit many pixels wide adds one.
      runs += white && !in_run;
      in_run = white;
    }
    return runs;
  }

  // A member, so it exists before the constructor's body makes cameras and runs frames.
  test::OffscreenWindow window{640, 400};
  Handle<GameObject> root;
  Handle<GameObject> panel;
  Ref<UIAtlas> atlas;
};

TEST_F(HudPicture, BarsRideMovingUnitsAndDigitsStandInARow) {
  // Two units 4 apart, so that there is bare ground between their bars to check.
  vm.Run(
      "hero, unit = Spawn('Units/Hero') other = Spawn('Units/Hero') other:SetPositionImmi(4, 0)");
  AddBar("hero");
  AddBar("other");
  vm.SetGlobal("panel", panel);
  vm.Run("hud = SceneUIMgr.get_Instance() hud:set_parent(panel)");
  // Takes an item out only to give it the atlas, which the prefab does not name, and puts it back
  // so that AddDamage draws with this same one.
  const Handle<HpRiseBehaviour> item = SceneUIMgr::Instance().GetObjByType(1, 0);
  ASSERT_TRUE(item);
  item->mLableArt->SetAtlas(atlas);
  SceneUIMgr::Instance().RecileObj(1, item);
  vm.Run("hud:AddDamage(-160, -160, 0, 1250)");
  RunFrames();
  window.Keep("hud-bars");
  // The hero is 2 high and its bar is centred there; 2.05 is just inside the bar, off its exact
  // middle.
  EXPECT_THAT(At(0, 2.05f), Shows(kRed));
  EXPECT_THAT(At(4, 2.05f), Shows(kRed));
  EXPECT_THAT(At(2, 2.05f), Shows(kGround));
  // 1250 has four digits, and each one ends in its clear quarter, so the row breaks into four
  // runs.
  EXPECT_EQ(WhiteRunsAcross(item->get_transform()->get_position()), 4);

  // The unit walks there and does not jump, so it gets 20 frames of 0.05 s, one second in all.
  vm.Run("hero:SetPosition(-3, 0)");
  RunFrames(20, 0.05);
  window.Keep("hud-bars-moved");
  EXPECT_THAT(At(-3, 2.05f), Shows(kRed));
  // The bar has left its old place as well as reached the new one, so it was moved and not drawn
  // twice.
  EXPECT_THAT(At(0, 2.05f), Shows(kGround));
}

}  // namespace
}  // namespace client
