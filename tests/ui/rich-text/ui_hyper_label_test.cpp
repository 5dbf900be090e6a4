// Rich text as a news screen uses it: authored in a template, set and clicked from its script.

#include "ui/rich-text/ui_hyper_label.h"

#include "platform/engine/input/input.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/screen.h"
#include "support/resources/test_pack.h"
#include "support/script/scripted_scene.h"
#include "support/ui/block_font.h"
#include "support/ui/ui_test.h"
#include "ui/custom/ui_voice_chat.h"
#include "ui/input/ui_camera.h"
#include "ui/sprites/ui_sprite.h"
#include "ui/text/ui_label.h"

namespace client {
namespace {

using namespace OrvanEngine;
using Run = UIHyperLabel::HyperString;
using Type = UIHyperLabel::HyperType;
using testing::ElementsAre;
using testing::HasSubstr;

// The skin texture is one 8 by 8 image and this sprite covers it whole. Icon and Bg in the
// template name it "gold", and the mark-up in the tests asks for it by the same name.
constexpr char kAtlas[] = R"({"components": [{"class": "UIAtlas",
  "material": {"shader": "Shader/VEXA/Shaders/Unlit - Transparent Colored.shader",
               "textures": {"_MainTex": "UI/Skin.png"}},
  "sprites": [{"name": "gold", "outer": [0, 0, 8, 8], "inner": [0, 0, 8, 8]}]}]})";

// Letters of the block font at size 20 are 10 wide; the icon is 30 and a voice message 50.
constexpr char kNews[] = R"({"name": "News", "layer": "UI", "components": [
    {"class": "UIPanel"}, {"class": "LuaBehaviour", "ScriptName": "News"}],
  "children": [
    {"name": "Parts", "active": false, "children": [
      {"name": "Text", "components": [{"class": "UILabel", "mFontSize": 20, "mWidth": 20,
        "mHeight": 20, "mPivot": "TopLeft"}]},
      {"name": "Icon", "components": [{"class": "UISprite", "mAtlas": "UI/Atlas.prefab",
        "mSpriteName": "gold", "mWidth": 30, "mHeight": 20, "mPivot": "TopLeft"}]},
      {"name": "Voice", "components": [{"class": "UIVoiceChat", "BackgroundSprite": "./Bg",
        "TimeLabel": "./Time"}], "children": [
        {"name": "Bg", "components": [{"class": "UISprite", "mAtlas": "UI/Atlas.prefab",
          "mSpriteName": "gold", "mWidth": 50, "mHeight": 20}]},
        {"name": "Time", "components": [{"class": "UILabel", "mFontSize": 20}]}]}]},
    {"name": "Line", "components": [{"class": "UIHyperLabel", "Contoller": "..",
      "LblPrefab": "../Parts/Text", "SprPrefab": "../Parts/Icon", "VoiPrefab": "../Parts/Voice"}]}]})";

// Loads the News template for each test and reads back what the label laid out. Scripts reach the
// label through the global "line", and Parts() and Tap() serve as the test's eyes and finger.
class HyperLabel : public test::ScriptedScene {
 protected:
  // The order matters: the font, the published label type and the News class have to exist before
  // the template is added, since its LuaBehaviour names that class. Half the screen height as
  // orthographic size makes one world unit one pixel, so widths of 10 a letter can be read
  // straight off the positions.
  HyperLabel() {
    UIFont::CreateInstance()->set_TrueTypeFont(test::MakeBlockFont());
    camera->set_orthographic(true);
    camera->set_orthographicSize(Screen::get_height() / 2.0f);
    camera->get_transform()->set_position({0, 0, -100});
    camera->get_gameObject()->AddComponent<UICamera>();
    vm.Publish<UIHyperLabel>();
    vm.Run(R"(Client = {OnlickNotice = function() end}
              News = class('OnHyperStringClick'))");
    news = VEXATools::AddChildByPath("News", nullptr);
    label = news->transform().Find("Line")->GetComponent<UIHyperLabel>();
    vm.SetGlobal("line", label);
  }
  // The font sits in the shared UIFont instance, which outlives the fixture, so it is taken out
  // again here.
  ~HyperLabel() override { UIFont::CreateInstance()->set_TrueTypeFont(nullptr); }

  /// Content, line and x of each shown run, in their order.
  struct Shown {
    std::string content;
    float x, y;
    // Compares the floats exactly, which works because the places expected are sums of whole
    // widths.
    bool operator==(const Shown&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Shown& s) {
      return out << s.content << "@(" << s.x << "," << s.y << ")";
    }
  };
  // Walks the widgets in use, which stand in the order of their runs. A text shows as it is,
  // colour codes included, an icon as its sprite name and width, and a voice message as its time.
  std::vector<Shown> Parts() const {
    std::vector<Shown> parts;
    for (const Handle<Component>& part : label->mUsingWidgetPool) {
      std::string content;
      if (const auto text = Cast<UILabel>(part)) content = text->get_text();
      if (const auto icon = Cast<UISprite>(part)) {
        content = fmt::format("<{} {}>", icon->get_spriteName(), icon->get_width());
      }
      if (const auto voice = Cast<UIVoiceChat>(part))
        content = "<" + voice->TimeLabel->get_text() + ">";
      // The place is relative to the label, so moving the label itself, as the right pivot does,
      // leaves these numbers alone.
      const Vector3 at = part->get_transform()->get_localPosition();
      parts.push_back({content, at.x, at.y});
    }
    return parts;
  }

  // Takes a point in the world, not on the screen. Press and release are posted with frames run
  // after each, so they are handled as two separate steps of one touch.
  void Tap(Vector2 at) {
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
      Input::Post(TouchEvent{.phase = phase, .position = camera->WorldToScreenPoint(at)});
      RunFrames();
    }
  }

  // Being the first member, the pack is in place before the constructor's body loads the template
  // from it, and it is destroyed after the handles below.
  test::TestPack pack{{{"UI/Skin.png", test::PngFile(8, 8, Color::get_white())},
                       {"UI/Atlas.prefab.json", kAtlas},
                       {"UI/Prefab/News.prefab.json", kNews}},
                      test::Content::kWith};
  const Handle<Camera> camera = NewObject("Camera")->AddComponent<Camera>();
  Handle<GameObject> news;
  Handle<UIHyperLabel> label;
};

// Each x is the sum of the widths before it: "Hello " takes 60, "world" 50 and "! " 20, so the
// first icon stands at 130. Its width of 40 comes from the mark-up and puts the next at 170; that
// one names no width, keeps the template's 30 and leaves the voice message at 200.
TEST_F(HyperLabel, ALineOfRunsFlowsOnAndAClickPassesItsParameter) {
  vm.Run("line:SetText('Hello {2world,7}! {1gold,40}{1gold}{30:12}')");
  EXPECT_THAT(Parts(), ElementsAre(Shown{"Hello ", 0, -24}, Shown{"world", 60, -24},
                                   Shown{"! ", 110, -24}, Shown{"<gold 40>", 130, -24},
                                   Shown{"<gold 30>", 170, -24}, Shown{"<0:12>", 200, -24}))
      << "without a limit every run stays on line 1";
  RunFrames();

  // The middle of "world", which reaches from 60 to 110; its mark-up carries the parameter 7.
  Tap({85, -24});
  EXPECT_EQ(TakeCalls(), "OnHyperStringClick(self,7)");
  // The middle of the voice message, from 200 to 250. It is clickable without a parameter, so the
  // handler gets an empty one, while the plain text tapped next calls nothing.
  Tap({225, -24});
  EXPECT_EQ(TakeCalls(), "OnHyperStringClick(self,)") << "the voice message";
  Tap({20, -24});
  EXPECT_EQ(TakeCalls(), "");
}

// The first line starts at 20, so "ab" ends at 40 and the icon at 70, which leaves 30 for three
// letters. Colour codes take no width; the open one is repeated before "fghijk" so that the rest
// keeps its colour on the next line.
TEST_F(HyperLabel, TextWrapsAtItsLimitCarryingItsColourOver) {
  label->LenLimit = 100;
  label->FirstLineOffset = 20;
  label->SetText("ab{1gold}[ff0000]cdefghijk[-]l\nend");
  EXPECT_THAT(Parts(), ElementsAre(Shown{"ab", 20, 0}, Shown{"<gold 30>", 40, 0},
                                   Shown{"[ff0000]cde", 70, 0}, Shown{"[ff0000]fghijk[-]l", 0, -24},
                                   Shown{"\n", 0, -24}, Shown{"end", 0, -48}))
      << "a line break is a run of its own, which the layout leaves on line 1";
  // Lines count from 0 here, so three lines give 2, whereas CalMaxLineNum below answers with their
  // number.
  EXPECT_EQ(label->MaxLine, 2);
  EXPECT_EQ(label->CalMaxLineNum("anything"), 3) << "what the last layout came to";

  // From the bottom, the last line stands at 0 and the earlier ones 24 apart above it. The 26
  // letters split into 8, 10 and 8, as the offset costs the first line two.
  label->AlignWay = UIHyperLabel::AlignType::Bottom;
  label->SetText("abcdefghijklmnopqrstuvwxyz");
  EXPECT_THAT(Parts(), ElementsAre(Shown{"abcdefgh", 20, 48}, Shown{"ijklmnopqr", 0, 24},
                                   Shown{"stuvwxyz", 0, 0}));
}

// A letter is 10 wide and the limit only 5. Each line still takes one letter, for otherwise the
// split would never get through the text.
TEST_F(HyperLabel, AWordWiderThanAnyLineKeepsACharacterOnEach) {
  label->LenLimit = 5;
  label->SetText("[00ff00]abc");
  EXPECT_THAT(Parts(), ElementsAre(Shown{"[00ff00]a", 0, 0}, Shown{"[00ff00]b", 0, -24},
                                   Shown{"[00ff00]c", 0, -48}));
  label->LineLimit = 2;
  label->SetText("abc");
  EXPECT_EQ(Parts().size(), 2);
  EXPECT_EQ(label->MaxLine, 2) << "the line that was not kept";
}

// The label moves left from BeginPos by the width of its block: 30 for "abc" and 40 for the icon
// turn 300 into 230. Text that wraps counts with the full limit, so 200 turns it into 100.
TEST_F(HyperLabel, TheRightPivotEndsTheBlockAtItsBeginning) {
  label->PivotType = UIHyperLabel::PivotTypeEnum::Right;
  label->BeginPos = {300, 10, 0};
  label->SetText("abc{1gold,40}");
  EXPECT_THAT(label->get_transform()->get_localPosition(), test::IsNear({230, 10, 0}));
  label->LenLimit = 200;
  label->SetText("abcdefghijklmnopqrstuvwxyz");
  EXPECT_THAT(label->get_transform()->get_localPosition(), test::IsNear({100, 10, 0}));
  // Measures with a length of its own: 26 letters at ten a line need three lines, and a length of
  // 0 means no limit, hence one. The label's own limit must come out unchanged.
  EXPECT_EQ(label->CalMaxLineNumWithLen("abcdefghijklmnopqrstuvwxyz", 100), 3);
  EXPECT_EQ(label->CalMaxLineNumWithLen("abc", 0), 1);
  EXPECT_EQ(label->LenLimit, 200);
}

// The first text needs two labels and two icons, the second one of each. So no child is added, the
// icon released last is used again, and the other waits switched off in its pool.
TEST_F(HyperLabel, PartsAreReusedByKindAndTheNewestIsTakenFirst) {
  label->SetText("a{1gold}b{1gold}");
  const int children = label->get_transform()->get_childCount();
  const Handle<Component> second_icon = label->mUsingWidgetPool[3];
  label->SetText("{1gold}xy");
  EXPECT_EQ(label->get_transform()->get_childCount(), children);
  EXPECT_EQ(label->mUsingWidgetPool[0], second_icon);
  EXPECT_EQ(label->mSpritePool.size(), 1);
  EXPECT_FALSE(label->mSpritePool[0]->get_gameObject()->get_activeSelf());
}

// "x" is no run type and 4.5 no whole width. "ok" is shown first, so an empty result proves that a
// failed call also removes the old runs and keeps nothing of the new text, not even the valid "a".
TEST_F(HyperLabel, ABadMarkUpFailsTheScriptsCallAndShowsNothing) {
  label->SetText("ok");
  for (const char* text : {"a{x}", "{1gold,4.5}"}) {
    vm.SetGlobal("text", std::string(text));
    EXPECT_FALSE(vm.Eval<bool>("pcall(line.SetText, line, text)")) << text;
    EXPECT_TRUE(Parts().empty());
  }
  label->SetText("a{2b,c");
  EXPECT_THAT(Parts(), ElementsAre(Shown{"a", 0, -24})) << "an unclosed run is dropped";
}

}  // namespace
}  // namespace client
