// A scrolled list and rich text, authored and filled as a game would, drawn with the project's
// own shaders and font.

#include "script-host/vm/lua_instance.h"
#include "support/render/render_test.h"
#include "support/resources/test_pack.h"
#include "support/script/script_vm.h"
#include "support/ui/ui_test.h"
#include "ui/common/vexa_tools.h"
#include "ui/lists/table_view_dynamic_height_controller.h"
#include "ui/rich-text/ui_hyper_label.h"
#include "ui/sprites/ui_sprite.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::PngFile;
using test::Shows;

// Has to stay equal to the backgroundColor of the camera in kRoot, against which empty places are
// checked.
constexpr Color kBackground = {0, 0, 0.4f};
constexpr Color kRed = Color::get_red();
constexpr Color kGreen = Color::get_green();
constexpr Color kWhite = Color::get_white();

constexpr char kAtlas[] = R"({"components": [{"class": "UIAtlas",
  "material": {"shader": "Shader/VEXA/Shaders/Unlit - Transparent Colored.shader",
               "textures": {"_MainTex": "UI/Skin.png"}},
  "sprites": [{"name": "white", "outer": [0, 0, 8, 8], "inner": [2, 2, 4, 4]}]}]})";

constexpr char kRoot[] = R"({"layer": "UI", "components": [{"class": "UIRoot"}], "children": [
  {"layer": "UI", "components": [{"class": "Camera", "orthographic": true, "orthographicSize": 1,
    "nearClipPlane": -2, "farClipPlane": 2, "backgroundColor": [0, 0, 0.4]}]}]})";

// A clip of 400 x 300 with soft edges of 40 above and below; every row is 80 high, with a gap.
constexpr char kChat[] = R"({"name": "Chat", "components": [
    {"class": "LuaBehaviour", "ScriptName": "Chat"}],
  "children": [
    {"name": "Parts", "active": false, "children": [
      {"name": "Line", "components": [{"class": "LuaBehaviour", "ScriptName": "ChatLine",
        "lua_params": [["./Bar", "./Bar:UISlicedSprite", "bar"]]}], "children": [
        {"name": "Bar", "position": [-180, 0, 0], "components": [{"class": "UISlicedSprite",
          "mAtlas": "UI/Atlas.prefab", "mSpriteName": "white", "mWidth": 360, "mHeight": 70,
          "mPivot": "TopLeft"}]}]}]},
    {"name": "Clip", "components": [{"class": "UIPanel", "mClipping": "SoftClip",
      "mClipRange": [0, 0, 400, 300], "mClipSoftness": [0, 40]}], "children": [
      {"name": "List", "components": [{"class": "TableViewDynamicHeightController",
        "cellPrefab": "../../Parts/Line", "clipPanel": "..", "controller": "../..",
        "tableViewName": "Talk", "isNeedPlayComeInTween": false}]}]}]})";

constexpr char kNews[] = R"({"name": "News", "components": [
    {"class": "UIPanel"}, {"class": "LuaBehaviour", "ScriptName": "News"}],
  "children": [
    {"name": "Parts", "active": false, "children": [
      {"name": "Text", "components": [{"class": "UILabel", "mFontSize": 40, "mWidth": 40,
        "mHeight": 40, "mPivot": "TopLeft"}]},
      {"name": "Icon", "components": [{"class": "UISprite", "mAtlas": "UI/Atlas.prefab",
        "mSpriteName": "white", "mWidth": 40, "mHeight": 40, "mPivot": "TopLeft",
        "mColor": [1, 0.8, 0]}]}]},
    {"name": "Line", "position": [-300, 100, 0], "components": [{"class": "UIHyperLabel",
      "Contoller": "..", "LblPrefab": "../Parts/Text", "SprPrefab": "../Parts/Icon",
      "LenLimit": 600, "HeightSpace": 60}]}]})";

class ListPictures : public test::RenderTest {
 protected:
  // The script tables carry the names used as ScriptName in the prefabs, and must exist before a
  // test loads those prefabs. The root is loaded earlier, as a member, but has no scripts. The
  // list's tableViewName "Talk" ends the names SetCellDataTalk and CellsTalk; cells count from 0
  // and Lua tables from 1, hence cell + 1. Even rows are red and odd ones green, so a colour tells
  // which row stands at a place.
  ListPictures() : RenderTest(720, 1280) {
    vm.Publish<Color, UISprite, UISlicedSprite>();
    vm.Run(R"(
      ChatLine = {}
      Chat = {}
      function Chat.SetCellDataTalk(self, cell, row)
        local bar = self.CellsTalk[cell + 1].bar
        bar:set_color(row % 2 == 0 and Color.get_red() or Color.get_green())
      end
      News = {})");
    LuaInstance::instance().table_table_ref = LuaRef::Global("table");
  }
  // Static state, put back so that the next test starts afresh.
  ~ListPictures() override { UIPanel::ReOrderFrame = 0; }

  /// In the interface's units, which are pixels from the centre within a fifth of a percent.
  Color32 At(int x, int y) const { return window.Pixel(360 + x, 640 + y); }

  // Declared first and so destroyed last: the script state outlives the pack and the handle
  // declared after it.
  test::ScriptVm vm;
  test::TestPack pack{{{"UI/Skin.png", PngFile(8, 8, kWhite)},
                       {"UI/Atlas.prefab.json", kAtlas},
                       {"UI/Prefab/Root.prefab.json", kRoot},
                       {"UI/Prefab/Chat.prefab.json", kChat},
                       {"UI/Prefab/News.prefab.json", kNews}},
                      test::Content::kWith};
  Handle<GameObject> root = VEXATools::AddChildByPath("Root", nullptr);
};

TEST_F(ListPictures, AScrolledListFadesOutAtTheSoftEdgesOfItsClip) {
  const Handle<GameObject> chat = VEXATools::AddChildByPath("Chat", root);
  const auto list =
      chat->transform().Find("Clip/List")->GetComponent<TableViewDynamicHeightController>();
  // The list takes its heights one row at a time. At 80 a row, with bars of 70, a gap of 10 is
  // left under each bar.
  for (int row = 0; row < 12; ++row) list->SetDataSourceHight(80);
  list->SetPreHightDataSources(3);
  // Row n has its top at 200 - 80 n, so row 0 covers 200 to 130, row 1 covers 120 to 50 and row 2
  // covers 40 to -30.
  list->get_transform()->set_localPosition({0, 200, 0});  // Row 1 from 120 down to 50.
  RunFrames(2);
  window.Keep("ui_scrolled_list");

  EXPECT_THAT(At(0, 0), Shows(kRed)) << "row 2, whole";
  EXPECT_THAT(At(0, 70), Shows(kGreen)) << "row 1, inside the edge";
  // The clip ends at 150 and its soft edge begins at 110. At 140 a quarter of the red remains,
  // about 64 of 255, and the wide limits allow for how it is blended.
  const Color32 fading = At(0, 140);
  EXPECT_GT(fading.r, 40);
  EXPECT_LT(fading.r, 160) << "row 0, a quarter into the soft edge";
  EXPECT_THAT(At(0, 170), Shows(kBackground)) << "row 0, above the clip";
  // The bars end at 180 and the clip at 200, so this point is empty for want of a row, not because
  // it is cut.
  EXPECT_THAT(At(195, 0), Shows(kBackground)) << "beside the rows";
  EXPECT_THAT(At(0, -35), Shows(kBackground)) << "the gap below row 2";
}

TEST_F(ListPictures, RichTextWrapsItsTextAndSpritesOntoTwoLines) {
  const Handle<GameObject> news = VEXATools::AddChildByPath("News", root);
  const auto line = news->transform().Find("Line")->GetComponent<UIHyperLabel>();
  // The two marks that begin with 1 name a sprite and become icons; the one that begins with 2
  // stays text.
  line->SetText("Gold {1white} and gems {1white,80} for the {2winners,7} of the week");
  RunFrames(2);
  window.Keep("ui_rich_text");

  // Lines count from 0, so a MaxLine of 1 means two lines.
  ASSERT_EQ(line->MaxLine, 1);
  int icons = 0;
  // The pool mixes labels and sprites, and the cast picks out the icons.
  for (const Handle<Component>& part : line->mUsingWidgetPool) {
    const auto icon = Cast<UISprite>(part);
    if (!icon) continue;
    ++icons;
    // The icon's position is relative to the line, so the line's own place is added. The pivot is
    // the top left corner, hence half the width to the right and 20 down for the middle.
    const Vector3 at = icon->get_transform()->get_localPosition() + Vector3(-300, 100, 0);
    EXPECT_THAT(At(at.x + icon->get_width() / 2, at.y - 20), Shows({1, 0.8f, 0}, 4));
  }
  EXPECT_EQ(icons, 2);
  // Samples every fourth row of a line's 40 pixels. Letters are high in both red and blue, which
  // leaves out the icons, without blue, and the background, without red.
  const auto letters_in_line = [&](int line) {
    int lit = 0;
    for (int y = 100 - 60 * line - 40; y < 100 - 60 * line; y += 4) {
      for (int x = -300; x < 300; ++x) lit += At(x, y).r > 200 && At(x, y).b > 200;
    }
    return lit;
  };
  EXPECT_GT(letters_in_line(1), 200);
  EXPECT_EQ(letters_in_line(2), 0);
}

}  // namespace
}  // namespace client
