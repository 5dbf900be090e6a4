/*
 * Checks a widget that draws one picture, from the call that sets its texture to the material,
 * quad and draw call that come of it. The fixture packs pictures of widths 1, 2 and 3, so a width
 * read back from the panel tells which one was drawn. Later tests add components to the same
 * object that resize the widget or flip through pictures, or a player that switches them by time.
 */
#include "ui/textures/ui_texture.h"

#include "platform/engine/render/screen.h"
#include "resources/settings/game_settings.h"
#include "support/resources/test_pack.h"
#include "support/script/script_vm.h"
#include "support/ui/ui_test.h"
#include "ui/screen/ui_root.h"
#include "ui/textures/texture_change_size_tool.h"
#include "ui/textures/ui_texture_players.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::HasEdges;
using test::PngFile;
using testing::ElementsAre;

class UITextureTest : public test::UiTest {
 protected:
  /// The pictures are told apart by their widths. 0 while nothing is drawn.
  int DrawnAfterAFrame() const {
    RunFrames();
    // Without a draw call there may be no first material, so that case is settled before the
    // indexing.
    return panel->get_drawCall() ? MaterialsOf(*panel)[0]->get_mainTexture()->get_width() : 0;
  }
  std::string ShaderName() const { return widget->get_material()->get_shader()->get_name(); }

  // Declared before the widget, so the pack is set up before it and goes away after it.
  test::TestPack pack{{{"One.png", PngFile(1, 1, Color::get_red())},
                       {"Two.png", PngFile(2, 2, Color::get_red())},
                       {"UI/Icon/HeroIcon/Round.png", PngFile(3, 3, Color::get_white())}},
                      test::Content::kWith};
  Handle<UITexture> widget = Add<UITexture>();
};

TEST_F(UITextureTest, ShowsEachNewTextureInTheSameFrameClippedOrNot) {
  for (const auto clipping : {UIDrawCall::Clipping::None, UIDrawCall::Clipping::SoftClip}) {
    panel->set_clipping(clipping);
    EXPECT_EQ(DrawnAfterAFrame(), 0);
    widget->SetMainTextureByPath("One", false);
    EXPECT_EQ(DrawnAfterAFrame(), 1);
    widget->SetMainTextureByPath("Two", false);
    EXPECT_EQ(DrawnAfterAFrame(), 2);
    widget->SetMainTextureByPath(std::nullopt, false);
    EXPECT_EQ(DrawnAfterAFrame(), 0);
    widget->SetGrayTexture("One");
    EXPECT_EQ(DrawnAfterAFrame(), 1);
    // Takes the gray texture away again, since the second round also begins by expecting nothing
    // drawn.
    widget->ReleaseSyncLoadMaterial();
  }
}

TEST_F(UITextureTest, AnEmptyPathIsAScriptsError) {
  widget->SetCommonTexture("One");
  test::ScriptVm vm;
  vm.Run("LuaDebug = {LogError = function(text) reported = text end}");
  widget->SetMainTextureByPath("", false);
  EXPECT_EQ(vm.Show("reported"), "Set Texture name is null");
  EXPECT_FALSE(widget->IsNoLoaded());
}

TEST_F(UITextureTest, APresetKeepsItsMaterialAndCanBeGoneBackTo) {
  widget->SetGrayTexture("One");
  const Ref<Material> gray = widget->get_material();
  widget->SetGrayTexture("Two");
  EXPECT_EQ(widget->get_material(), gray);
  RunFrames();
  EXPECT_THAT(MaterialsOf(*panel), ElementsAre(gray)) << "drawn without a copy";

  widget->SetMainTextureCastScrollViewByPath("Two", "Round", 100, 20);
  EXPECT_EQ(ShaderName(), "Unlit/Masked Tex");
  EXPECT_EQ(widget->get_material()->GetTexture("_Mask")->get_width(), 3);
  // The arguments 100 and 20 give 20 - 100 / 2 = -30.
  EXPECT_EQ(widget->get_material()->GetFloat("_CastPosMinY"), -30);

  widget->SetGrayTexture("Two");
  EXPECT_EQ(ShaderName(), "Unlit/Gray");
  EXPECT_EQ(DrawnAfterAFrame(), 2);
  // The test still holds this reference, yet it tests false: the first gray material has been
  // destroyed, and going back to the preset made another.
  EXPECT_FALSE(gray);
}

TEST_F(UITextureTest, ACloneThatHasNotWokenLeavesTheOriginalsMaterialAlone) {
  widget->SetCommonTexture("One");
  widget->get_gameObject()->SetActive(false);
  Object::Instantiate(widget)->SetMainTextureByPath("Two", false);
  Object::Instantiate(widget)->ReleaseSyncLoadMaterial();
  widget->get_gameObject()->SetActive(true);
  RunFrames();
  EXPECT_EQ(DrawnAfterAFrame(), 1);
}

TEST_F(UITextureTest, FillsOneQuadWithTheOffsetWindow) {
  widget->SetDimesions(100, 40);
  widget->set_pivot(UIWidget::Pivot::TopRight);
  widget->set_drawRegion({0, 0, 0.5f, 1});
  widget->UVOffset = {10, 0, -10, 20};
  // Pivoted at its top right, the 100 x 40 widget spans -100..0 by -40..0, and the draw region
  // keeps the left half. The offsets count against the full size: 10 / 100 = 0.1, 1 - 10 / 100 =
  // 0.9 and 1 + 20 / 40 = 1.5.
  EXPECT_THAT(QuadsOf(*widget), ElementsAre(HasEdges(-100, -40, -50, 0)));
  EXPECT_THAT(UvsOf(*widget), ElementsAre(HasEdges(0.1f, 0, 0.9f, 1.5f)));
}

TEST_F(UITextureTest, BackgroundsGrowWithTheScreen) {
  Screen::SetDisplay(1080, 2520);
  widget->SetDimesions(720, 1660);
  widget->SetCommonTexture("One");
  EXPECT_EQ(widget->get_height(), 1702);

  NewObject("Root")->AddComponent<UIRoot>();
  const auto tool = widget->get_gameObject()->AddComponent<TextureChangeSizeTool>();
  tool->textureHeight = 1000;
  GameSettings::Instance().SetScreenType(1, false);
  tool->Init();
  GameSettings::Instance().SetScreenType(0, false);
  EXPECT_EQ(widget->get_height(), 1000 - 46 + 1680 - 1280);

  Screen::SetDisplay(2340, 1080);
  widget->set_MainTexture(MakeRef<Texture2D>(1280, 640));
  widget->SetPixelScreen();
  // At a height of 720 this display is 2340 * 720 / 1080 = 1560 wide. The picture grows to that
  // width and keeps its 2:1 shape, so it is 780 high.
  EXPECT_EQ(widget->get_Dimensions(), Vector2(1560, 780));
}

TEST_F(UITextureTest, AFlipBookTurnsAtItsRateAndHidesAtTheEnd) {
  widget->SetCommonTexture("One");
  const auto book = widget->get_gameObject()->AddComponent<UITextureAnimation>();
  book->m_Textures = {widget->get_MainTexture(), ResLoader::Load<Texture2D>("Two")};
  // Two pages at 2 per second last for 1 s, so the checks fall on the first page, on the second
  // and past the end.
  book->mFPS = 2;
  RunFor(0.4);
  EXPECT_EQ(DrawnAfterAFrame(), 1);
  RunFor(0.4);
  EXPECT_EQ(DrawnAfterAFrame(), 2);
  RunFor(0.4);
  EXPECT_FALSE(widget->get_gameObject()->get_activeSelf());
}

TEST_F(UITextureTest, APlayerGoesByTimeAndNeverSpins) {
  const auto player = Add<UITexturePlayer>();
  player->mTexture = widget;
  // The later entry comes first in the list, so a player that went by list order would show "Two"
  // at once.
  for (const auto& [path, time] : {std::pair("Two", 1.0f), {"One", 0.0f}}) {
    const Ref<TextureInfo> info = player->mTextureInfos.emplace_back(MakeRef<TextureInfo>());
    info->texPath = path;
    info->beginTime = time;
  }
  RunFor(0.9);
  EXPECT_EQ(DrawnAfterAFrame(), 1);
  RunFor(0.2);
  EXPECT_EQ(DrawnAfterAFrame(), 2);

  // Both times are already past and Loop is on, so a player that stepped on for as long as an
  // entry is due would never return from its update.
  for (const Ref<TextureInfo>& info : player->mTextureInfos) info->beginTime = -1;
  player->Loop = true;
  player->set_enabled(false);
  player->set_enabled(true);
  EXPECT_EQ(DrawnAfterAFrame(), 2);
}

}  // namespace
}  // namespace client
