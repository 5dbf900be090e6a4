// Whole screens, authored as a game would and drawn with the project's own shaders and font.

#include "support/render/render_test.h"
#include "support/resources/test_pack.h"
#include "support/ui/ui_test.h"
#include "ui/common/vexa_tools.h"
#include "ui/custom/custom_ui_panel.h"
#include "ui/custom/custom_ui_widget.h"
#include "ui/sprites/ui_filled_sprite.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::PngFile;
using test::Shows;
using Clipping = UIDrawCall::Clipping;

// The same colour as the camera's backgroundColor in kRoot; a change to one needs the other.
constexpr Color kBackground = {0, 0, 0.4f};
constexpr Color kRed = Color::get_red();
constexpr Color kGreen = Color::get_green();
constexpr Color kWhite = Color::get_white();

/// On the left a white square; on the right a green one in a red frame of 8 pixels.
Color PaintAtlas(int x, int y) {
  if (x < 32) return kWhite;
  return x >= 40 && x < 56 && y >= 8 && y < 24 ? kGreen : kRed;
}

// Two different halves show whether clipping shifts or squeezes the texture: the change from red
// to green must stay in the middle.
Color PaintHalves(int x, int) { return x < 8 ? kRed : kGreen; }
Color PaintDisc(int x, int y) {
  // The colour is white throughout and alpha alone makes the disc. The centre is 31.5 because the
  // 64 pixels run from 0 to 63.
  return {1, 1, 1, std::hypot(x - 31.5f, y - 31.5f) < 32 ? 1.0f : 0};
}

// "tile" takes 4 pixels of red on each side of the 16 green ones, so a repeat of 24 shows a red
// seam where two tiles meet.
constexpr char kAtlas[] = R"({"components": [{"class": "UIAtlas",
  "material": {"shader": "Shader/VEXA/Shaders/Unlit - Transparent Colored.shader",
               "textures": {"_MainTex": "UI/Skin.png"}},
  "sprites": [{"name": "white", "outer": [4, 4, 24, 24], "inner": [4, 4, 24, 24]},
              {"name": "frame", "outer": [32, 0, 32, 32], "inner": [40, 8, 16, 16]},
              {"name": "tile", "outer": [36, 4, 24, 24], "inner": [36, 4, 24, 24]}]}]})";

constexpr char kRoot[] = R"({"layer": "UI", "components": [{"class": "UIRoot"}], "children": [
  {"layer": "UI", "components": [{"class": "Camera", "orthographic": true, "orthographicSize": 1,
    "nearClipPlane": -2, "farClipPlane": 2, "backgroundColor": [0, 0, 0.4]}]}]})";

// The last three sprites overlap in pairs near the bottom. Red at depth 9 meets white at depth 8
// in the same panel, and also meets green in a nested panel that lies at z -1.
constexpr char kLobby[] = R"({"components": [{"class": "UIPanel"}], "children": [
  {"position": [0, 400, 0], "components": [{"class": "UILabel", "mText": "一[00ff00]英雄[-] Arena",
    "mFontSize": 80, "mWidth": 80, "mHeight": 80, "mDepth": 2, "mPivot": "Center",
    "mEffectStyle": "Outline8", "mOutLineValue": 45}]},
  {"position": [0, 400, 0], "components": [{"class": "UISlicedSprite", "mAtlas": "UI/Atlas.prefab",
    "mSpriteName": "frame", "mWidth": 600, "mHeight": 200, "mColor": [1, 0.6, 1]}]},
  {"position": [-300, 260, 0], "components": [{"class": "UILabel", "mPivot": "TopLeft",
    "mText": "选择你的英雄，与其他玩家对战。Lines wrap at \\<600\\>, with a [ffff00]shadow[-].",
    "mFontSize": 30, "mWidth": 30, "mHeight": 30, "mMaxLineWidth": 600, "mEffectStyle": "Shadow2",
    "mBottomColor": [0.5, 0.8, 1]}]},
  {"name": "Sweep", "position": [-200, 0, 0], "components": [{"class": "UIFilledSprite",
    "mAtlas": "UI/Atlas.prefab", "mSpriteName": "white", "mWidth": 200, "mHeight": 200,
    "mFillDirection": "Radial360", "mFillAmount": 0.375}]},
  {"position": [200, 0, 0], "components": [{"class": "UITiledSprite", "mAtlas": "UI/Atlas.prefab",
    "mSpriteName": "tile", "mWidth": 200, "mHeight": 200}]},
  {"position": [0, -300, 0], "components": [{"class": "UISprite", "mAtlas": "UI/Atlas.prefab",
    "mSpriteName": "white", "mDepth": 9, "mColor": [1, 0, 0]}]},
  {"position": [50, -350, 0], "components": [{"class": "UISprite", "mAtlas": "UI/Atlas.prefab",
    "mSpriteName": "white", "mDepth": 8}]},
  {"position": [-50, -350, -1], "components": [{"class": "UIPanel"}], "children": [
    {"components": [{"class": "UISprite", "mAtlas": "UI/Atlas.prefab", "mSpriteName": "white",
      "mColor": [0, 1, 0]}]}]}]})";

class ScreensTest : public test::RenderTest {
 protected:
  ScreensTest() : RenderTest(720, 1280) {}
  ~ScreensTest() override {
    // The font and the frame number are shared beyond this fixture, so both are reset for the
    // tests that follow.
    UIFont::CreateInstance()->set_TrueTypeFont(nullptr);
    UIPanel::ReOrderFrame = 0;
  }

  /// In the interface's units, which are pixels from the centre within a fifth of a percent.
  Color32 At(int x, int y) const { return window.Pixel(360 + x, 640 + y); }

  // Counts exact matches only. Smoothed edge pixels of a letter are left out, so the limits used
  // with it are well below a letter's full area.
  int Count(Rect area, Color color) const {
    const Image picture = window.Picture();
    int count = 0;
    for (int y = area.y; y < area.get_yMax(); ++y) {
      for (int x = area.x; x < area.get_xMax(); ++x) {
        count += picture.At(360 + x, 640 + y) == Color32(color);
      }
    }
    return count;
  }

  template <class T>
  static Handle<T> Add(Handle<Object> parent, Vector3 position = {}) {
    const Handle<T> part = VEXATools::AddChild<T>(GameObject::Of(parent));
    part->get_transform()->set_localPosition(position);
    return part;
  }

  // Must come before the root, which is loaded from it. The disc lies in the folder of hero icons,
  // where the masking looks find it by its bare name.
  test::TestPack pack{{{"UI/Skin.png", PngFile(64, 32, &PaintAtlas)},
                       {"UI/Skin.png.json", R"({"filterMode": "Point"})"},
                       {"UI/Atlas.prefab.json", kAtlas},
                       {"UI/Halves.png", PngFile(16, 16, &PaintHalves)},
                       {"UI/Icon/HeroIcon/Disc.png", PngFile(64, 64, &PaintDisc)},
                       {"UI/Icon/Joystick/cooldown.png", PngFile(1, 1, kWhite)},
                       {"UI/Prefab/Root.prefab.json", kRoot},
                       {"UI/Prefab/Lobby.prefab.json", kLobby}},
                      test::Content::kWith};
  Handle<GameObject> root = VEXATools::AddChildByPath("Root", nullptr);
};

TEST_F(ScreensTest, AnAuthoredScreenIsWholeInItsFirstFrame) {
  VEXATools::AddChildByPath("Lobby", root);
  // One frame is all the screen gets before it is checked, so text, fills and order must be ready
  // without a second pass.
  RunFrames();
  window.Keep("ui_lobby");

  // The frame starts at x = -300 with a border of 8. At 4 pixels in it is red, and at 12 it is
  // green, which the tint's 0.6 darkens; stretched like the rest, the border would still be red
  // there.
  EXPECT_THAT(At(-296, 400), Shows(kRed)) << "the border does not stretch";
  EXPECT_THAT(At(-288, 400), Shows({0, 0.6f, 0}));
  const Rect first_character(-245, 360, 80, 80), second_character(-160, 360, 75, 80);
  EXPECT_GT(Count(first_character, kWhite), 200);
  EXPECT_GT(Count(first_character, Color::get_black()), 100) << "the outline";
  EXPECT_GT(Count(second_character, kGreen), 500);

  EXPECT_THAT(At(-250, 50), Shows(kWhite));
  // A fill of 0.375 is 135 degrees, so its end runs along the diagonal of the lower left quarter.
  // From the sprite's centre, (-80, -40) is on the filled side and (-40, -80) is past it.
  EXPECT_THAT(At(-280, -40), Shows(kWhite));
  EXPECT_THAT(At(-240, -80), Shows(kBackground));
  // The tiles start at the lower left corner (100, -100). The fourth begins at 172, so its middle
  // is 12 further on, and its very edge is a red seam.
  EXPECT_THAT(At(100 + 3 * 24 + 12, -88), Shows(kGreen));
  EXPECT_THAT(At(100 + 3 * 24, -88), Shows(kRed));

  EXPECT_THAT(At(25, -325), Shows(kRed)) << "depth orders a panel's widgets";
  EXPECT_THAT(At(-25, -325), Shows(kGreen)) << "z orders the panels";

  // After two frames to settle, a screen on which nothing changes must upload nothing and needs at
  // most six draws.
  RunFrames(2);
  const auto before = counters();
  RunFrames();
  EXPECT_EQ(counters().uploads, before.uploads);
  EXPECT_LE(counters().draws - before.draws, 6);
}

TEST_F(ScreensTest, EveryLookClipsInEveryModeWithoutMovingItsTexture) {
  // The weight of red in luminance, since the grey looks are sampled in the texture's red half.
  const Color gray(0.299f, 0.299f, 0.299f);
  // Pairs a way to set up the texture with the colour expected 25 left of its middle. The index is
  // also the row on screen, and the checks below refer to rows 4 and 7 by number, so the order
  // matters.
  const std::pair<std::function<void(UITexture&)>, Color> looks[] = {
      {[](UITexture& t) { t.SetCommonTexture("UI/Halves"); }, kRed},
      {[](UITexture& t) { t.SetGrayTexture("UI/Halves"); }, gray},
      {[](UITexture& t) { t.SetWhiteTexture("UI/Halves"); }, kWhite},
      {[](UITexture& t) { t.SetStencilTexture("UI/Halves", 8, 0, 0); }, kRed},
      {[](UITexture& t) { t.SetMainTextureCastByPath("UI/Halves", "Disc"); }, kRed},
      {[](UITexture& t) { t.SetGrayTextureCast("UI/Halves", "Disc"); }, gray},
      {[](UITexture& t) { t.AddFogTexture(t.AysnLoadTex("UI/Halves", "")); }, kRed},
      {[](UITexture& t) {
         t.SetUpCDTexture("UI/Halves");
         t.get_material()->SetFloat("_CullOff", 0.375f);
       },
       kRed},
  };
  // Columns stand at -270, -90, 90 and 270, one for each clipping mode, and rows go down from 540
  // in steps of 120. The ninth row holds the label.
  const auto column = [](int mode) { return -270 + 180 * mode; };
  const auto row = [](int look) { return 540 - 120 * look; };
  for (int mode = 0; mode < 4; ++mode) {
    const auto panel = Add<UIPanel>(root, Vector3(column(mode), 0));
    // The modes are taken by number: 0 does not clip, and 3 is the soft one.
    panel->set_clipping(static_cast<Clipping>(mode));
    panel->set_clipRange({-50, 0, 160, 1280});  // Its right edge is at 30.
    panel->set_clipSoftness({20, 1});
    for (int look = 0; look < 8; ++look)
      looks[look].first(*Add<UITexture>(panel, Vector3(0, row(look))));
    const auto label = Add<UILabel>(panel, Vector3(0, row(8)));
    label->set_FontSize(60);
    label->set_text("国国");
  }
  RunFrames();
  window.Keep("ui_clipping");

  for (int mode = 0; mode < 4; ++mode) {
    const int x = column(mode);
    for (int look = 0; look < 8; ++look) {
      SCOPED_TRACE(fmt::format("mode {}, look {}", mode, look));
      EXPECT_THAT(At(x - 25, row(look)), Shows(looks[look].second));
      // This point is 3 beyond the clip's edge, so it is empty exactly when the mode clips. It is
      // 36 below the middle because there it is still inside the disc, at about 49 of 50, and
      // outside the part removed by the cooldown.
      EXPECT_EQ(At(x + 33, row(look) - 36) == Color32(kBackground), mode != 0);
    }
    EXPECT_GT(Count(Rect(x - 60, row(8) - 40, 60, 80), kWhite), 200);
    // The second character spans the edge, so text must be cut like the textures are.
    EXPECT_EQ(Count(Rect(x + 32, row(8) - 40, 30, 80), kWhite) == 0, mode != 0);
  }
  EXPECT_THAT(At(column(2) + 20, row(0)), Shows(kGreen));
  // The soft edge of 20 runs from 10 to 30, so at 20 half of the green remains. The other mode
  // checked above it has no such fade.
  EXPECT_THAT(At(column(3) + 20, row(0)), Shows(Color::Lerp(kBackground, kGreen, 0.5f), 12));
  EXPECT_THAT(At(column(0) - 45, row(4) + 45), Shows(kBackground)) << "outside the mask";
  EXPECT_THAT(At(column(0) + 25, row(7) + 25), Shows(kBackground)) << "cooled down";
}

TEST_F(ScreensTest, ClippingCanBeSwitchedOnAndOffWhileAPanelStandsStill) {
  const auto panel = Add<UIPanel>(root);
  const auto picture = Add<UITexture>(panel);
  picture->SetCommonTexture("UI/Halves");
  panel->set_clipRange({10, 20, 40, 10});
  panel->set_clipSoftness({4, 0});
  // Lets the panel come to rest first, so that the switch itself has to bring about the update.
  RunFrames(2);

  panel->set_clipping(Clipping::SoftClip);
  RunFrames();
  EXPECT_THAT(At(-25, 0), Shows(kBackground));
  EXPECT_THAT(At(15, 20), Shows(kGreen));
  // Half the size over the softness is 20 / 4 = 5 across; a softness of 0 gives 1000, a hard edge,
  // instead of a division by zero.
  EXPECT_EQ(picture->tempM->GetVector("_ClipSharpness"), Vector4(5, 1000, 0, 0));
  // The offset is the negated centre over half the size: -10 / 20 and -20 / 5.
  EXPECT_EQ(picture->tempM->get_mainTextureOffset(), Vector2(-0.5f, -4));

  panel->set_clipping(Clipping::None);
  RunFrames();
  EXPECT_THAT(At(-25, 0), Shows(kRed));
  // Without clipping the temporary material is dropped again.
  EXPECT_FALSE(picture->tempM);
}

TEST_F(ScreensTest, ACustomPanelClipsAModelAndDrawsItBetweenOtherPanels) {
  const auto custom = Add<CustomUIPanel>(root);
  custom->set_clipping(Clipping::SoftClip);
  custom->set_clipRange({0, 0, 200, 100});
  const auto model = NewQuad({-300, -300, 600, 600}, Paint({0, 1, 0, 0.999f}));
  model->get_transform()->SetParent(custom->get_transform(), false);
  model->get_gameObject()->AddComponent<CustomUIWidget>();
  // The greater z lies behind the model and the lesser in front of it, with the custom panel at 0
  // between them.
  Add<UITexture>(Add<UIPanel>(root, {-100, 0, 5}))->SetWhiteTexture("UI/Halves");
  Add<UITexture>(Add<UIPanel>(root, {100, 0, -5}))->SetCommonTexture("UI/Halves");
  RunFrames();
  // The clip's left edge is at -100. Just inside it the model covers the white picture, and just
  // outside the picture shows again.
  EXPECT_THAT(At(-95, 0), Shows(kGreen));
  EXPECT_THAT(At(-105, 0), Shows(kWhite));
  // Inside the clip too, but the nearer panel's picture covers the model.
  EXPECT_THAT(At(75, 0), Shows(kRed));
  EXPECT_THAT(At(0, 55), Shows(kBackground));

  custom->get_transform()->set_localPosition({0, 100, 0});
  // The panel's move of 100 and the clip's centre of 50 add up, so the clip now runs from 100 to
  // 200.
  custom->setCenterY(50);
  RunFrames();
  EXPECT_THAT(At(0, 195), Shows(kGreen));
  EXPECT_THAT(At(0, 95), Shows(kBackground));
}

TEST_F(ScreensTest, AnOutlinedModelIsClippedAndItsOutlineScaledToTheInterface) {
  const auto custom = Add<CustomUIPanel>(root);
  custom->set_clipping(Clipping::SoftClip);
  custom->set_clipRange({0, 0, 200, 100});
  const auto look =
      MakeRef<Material>(Cast<Shader>(ResLoader::LoadAsset("Shader/Cartoon Silhoutte")));
  look->SetColor("_ShadeColor", kWhite);
  const auto model = NewQuad({-300, -300, 600, 600}, look);
  model->get_transform()->SetParent(custom->get_transform(), false);
  model->get_gameObject()->AddComponent<CustomUIWidget>();
  RunFrames();
  // The two points lie on either side of the clip's right edge at 100, on a model that reaches to
  // 300.
  EXPECT_THAT(At(95, 45), Shows(kWhite));
  EXPECT_THAT(At(105, 45), Shows(kBackground));
  // The outline's width is given in interface units, so the material in use must carry it times
  // the root's scale, while the original keeps its own value to compare with.
  EXPECT_FLOAT_EQ(model->get_sharedMaterial()->GetFloat("_ScaleSize"),
                  look->GetFloat("_ScaleSize") * root->transform().get_localScale().x);
}

TEST_F(ScreensTest, AStencilCutsALaterTextureToAnEarlierOnesShape) {
  constexpr int kEqual = 3, kAlways = 8, kKeep = 0, kReplace = 2;
  const auto panel = Add<UIPanel>(root);
  // Writes 1 wherever the disc is drawn. Its transparent corners must write nothing, or the later
  // picture would appear there as a full square.
  Add<UITexture>(panel)->SetStencilTexture("UI/Icon/HeroIcon/Disc", kAlways, 1, kReplace);
  const auto picture = Add<UITexture>(panel);
  // The greater depth draws this one second, when the disc's shape is already in the stencil.
  picture->set_depth(1);
  picture->SetStencilTexture("UI/Halves", kEqual, 1, kKeep);
  RunFrames();
  EXPECT_THAT(At(-25, 0), Shows(kRed));
  // About 64 from the middle, outside the disc's radius of 50 but inside the square of both
  // textures.
  EXPECT_THAT(At(-45, 45), Shows(kBackground));
}

}  // namespace
}  // namespace client
