/*
 * Checks the label from its text to the quads, colours and textures it shows. A typical case
 * builds a label with NewLabel, changes a property or two and reads the processed text, or fills
 * geometry through QuadsOf and FillOf without running a frame. The expected numbers rest on a
 * block font at size 20, where a Latin glyph is 10 wide and an ideograph 20. Cases about fonts,
 * texture growth and auto sizing run frames, because there a panel or component has to react.
 */
#include "ui/text/ui_label.h"

#include "base/text.h"
#include "support/render/render_test.h"
#include "support/script/script_vm.h"
#include "support/ui/block_font.h"
#include "support/ui/ui_test.h"
#include "ui/controls/ui_input.h"
#include "ui/text/auto_size_label.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::HasEdges;
using test::IsNear;
using testing::ElementsAre;
using testing::SizeIs;
using Pivot = UIWidget::Pivot;

using UILabelTest = test::UiTest;

// With 4 of spacing a 20-high line advances 24, so two lines make 48, or 2.4 ems. The rows are 40
// and 10 wide: a centred pivot starts them at -20 and -5, a right one at -40 and -10.
TEST_F(UILabelTest, ThePivotAlignsAndPlacesTheLines) {
  const auto label = NewLabel("字字\\na");
  label->set_lineSpacingY(4);
  EXPECT_EQ(label->get_relativeSize(), Vector2(2, 2.4f));

  const struct {
    Pivot pivot;
    int line_width;
    Vector2 first, last;  // The bottom left corners of those glyphs.
  } cases[] = {
      {Pivot::TopLeft, 0, {0, -22}, {0, -46}},
      {Pivot::Top, 0, {-20, -22}, {-5, -46}},
      {Pivot::TopRight, 100, {-40, -22}, {-10, -46}},
      {Pivot::Center, 100, {-20, 3.2f}, {-5, -20.8f}},
      {Pivot::BottomRight, 0, {-40, 28.4f}, {-10, 4.4f}},
  };
  for (const auto& [pivot, line_width, a, b] : cases) {
    label->set_pivot(pivot);
    label->set_lineWidth(line_width);
    EXPECT_THAT(QuadsOf(*label), ElementsAre(HasEdges(a.x, a.y, a.x + 20, a.y + 15), testing::_,
                                             HasEdges(b.x, b.y, b.x + 10, b.y + 15)))
        << static_cast<int>(pivot);
  }

  // The loop leaves BottomRight behind, which would shift these edges. An em of 40 by 10 doubles
  // the glyph's width and halves its heights, so its bottom goes from -22 to -11.
  label->set_pivot(Pivot::TopLeft);
  label->SetDimesions(40, 10);
  EXPECT_THAT(QuadsOf(*label)[0], HasEdges(0, -11, 40, -3.5f)) << "the dimensions are the em";
}

// A label that goes with its object is not shown again, so what it is given meanwhile is laid
// out only if asked for: a focused field that goes gives its label its placeholder.
TEST_F(UILabelTest, ALabelThatGoesLaysOutNoTextThatItIsGiven) {
  const auto label = NewLabel("");
  label->set_multiLine(false);  // Which lays out by the font's glyphs.
  const auto field = label->get_gameObject()->AddComponent<UIInput>();
  field->label = label;
  field->set_DefaultText("名字");
  RunFrames();
  label->get_gameObject()->SendMessage("OnSelect", true);  // As a camera tells a field.
  RunFrames();
  ASSERT_TRUE(field->get_isActiveAndEnabled());

  Object::DestroyImmediate(label->get_gameObject());
  CharacterInfo glyph;
  // The font knows a glyph only once some text was laid out with it. This has to be asked before
  // the next label, which uses the same font and brings the glyph in.
  EXPECT_FALSE(font->GetCharacterInfo(U'名', glyph, 20, FontStyle::Normal));

  const auto kept = NewLabel("a");
  kept->set_multiLine(false);
  kept->set_text("名字");
  EXPECT_TRUE(font->GetCharacterInfo(U'名', glyph, 20, FontStyle::Normal)) << "a label that stays";
}

// The line width is cut down to whole ems: 59 gives 40, hence four Latin glyphs, while 5 still
// gives one em. A space at the break is dropped, colour tags take no room, and an escaped bracket
// counts as one glyph that is not split. A single-line label stops at its first break.
TEST_F(UILabelTest, WrapsByCharacterAtWholeEms) {
  const struct {
    const char* text;
    int line_width;
    bool multiline;
    const char* processed;
  } cases[] = {
      {"abcdefg", 59, true, "abcd\nefg"},
      {"abcd efg", 40, true, "abcd\nefg"},
      {"abc defg", 40, true, "abc\ndefg"},
      {"一二三", 5, true, "一\n二\n三"},
      {"[ff0000]ab[-]\\<c\\>", 40, true, "[ff0000]ab[-]\\<c\n\\>"},
      {"a\u00e9\u00e9bcd", 40, true, "a\u00e9\u00e9\nbcd"},  // The font's box for each é.
      {"abcdefg", 40, false, "abcd"},
      {"ab\\ncd", 0, false, "ab"},
  };
  for (const auto& [text, line_width, multiline, processed] : cases) {
    const auto label = NewLabel(text);
    label->set_lineWidth(line_width);
    label->set_multiLine(multiline);
    EXPECT_EQ(label->get_processedText(), processed);
  }
}

TEST_F(UILabelTest, PrintsMarkupAsColoursAndWhatIsBrokenAsText) {
  const auto label = NewLabel("[-]a[Ff0000]b[-]c");
  label->SetColor(0, 1, 0, 0.2f);
  label->set_BottomColor(Color::get_black());
  const ColorList colors = FillOf(*label).cols;
  ASSERT_EQ(colors.size, 12);
  // A glyph has four corners, the bottom two first, so 1 is at the bottom of a, while 6 and 11 are
  // at the top of b and c. The label's alpha of 0.2 also applies to colours from tags.
  EXPECT_EQ(colors[1], Color(0, 0, 0, 0.2f));
  EXPECT_EQ(colors[6], Color(1, 0, 0, 0.2f));
  EXPECT_EQ(colors[11], Color(0, 1, 0, 0.2f));

  const std::pair<const char*, int> kGlyphs[] = {{"\\<b\\>", 3}, {"[zzzzzz]", 8},   {"[ff00", 5},
                                                 {"a-]\\", 4},   {"a\xff\xc3z", 4}, {"", 0}};
  for (const auto& [text, glyphs] : kGlyphs) {
    EXPECT_THAT(QuadsOf(*NewLabel(text)), SizeIs(glyphs)) << text;
  }
  // Without encoding the tags print as well: 3 + 1 + 8 + 1 + 3 + 1 glyphs.
  label->set_supportEncoding(false);
  EXPECT_THAT(QuadsOf(*label), SizeIs(17));
}

// The mask counts characters, not bytes, and a tag counts as typed, so 密, [, -, ] and 码 give five
// stars.
TEST_F(UILabelTest, MasksAPasswordByCharacters) {
  const auto label = NewLabel("密[-]码");
  label->set_password(true);
  EXPECT_EQ(label->get_processedText(), "*****");
  label->set_showLastPasswordChar(true);
  EXPECT_EQ(label->get_processedText(), "****码");
  label->set_text("");
  EXPECT_EQ(label->get_processedText(), "");

  // Password mode turns multi-line and encoding off, and leaving it does not bring them back.
  label->set_password(false);
  EXPECT_FALSE(label->get_multiLine() || label->get_supportEncoding());
}

// The copies come first in the geometry, with the text last. A shadow lies 1 right and 1 down and
// takes the label's alpha; at value 10 and size 20 an outline copy is 2 away.
TEST_F(UILabelTest, EffectsAreCopiesBehindTheText) {
  const auto label = NewLabel("a");
  label->SetColor(1, 1, 1, 0.5f);
  label->SetEffectColorByString("#00f");
  label->set_effectStyle(UILabel::Effect::Shadow);
  EXPECT_THAT(QuadsOf(*label), ElementsAre(HasEdges(1, -23, 11, -8), HasEdges(0, -22, 10, -7)));
  EXPECT_EQ(FillOf(*label).cols[0], Color(0, 0, 1, 0.5f));

  label->set_effectStyle(UILabel::Effect::Outline8);
  label->set_outLineValue(10);
  EXPECT_THAT(QuadsOf(*label), SizeIs(9));
  EXPECT_THAT(QuadsOf(*label)[4], HasEdges(-2, -22, 8, -7));

  label->set_FontSize(30);
  label->set_outLineValue(50);
  FillOf(*label);
  EXPECT_EQ(label->get_outLineValue(), 20);
}

TEST_F(UILabelTest, SpreadsChineseOverAFixedWidth) {
  const auto label = NewLabel("一二三四");
  label->set_pivot(Pivot::Center);
  label->set_FixedWidthForChinese(200);
  EXPECT_EQ(label->get_FontSpacingX(), 0) << "only for a single line";
  label->set_multiLine(false);
  // The ideographs take 80 of the 200, and the other 120 is shared by the three gaps between them.
  EXPECT_EQ(label->get_FontSpacingX(), 40);
  EXPECT_EQ(QuadsOf(*label).front().x, -100);
  EXPECT_EQ(QuadsOf(*label).back().z, 100);
}

TEST_F(UILabelTest, ACentredTextOfOddWidthSnapsToAHalfPixel) {
  const auto label = NewLabel("a");
  // One unit of spacing makes the 10-wide glyph an odd 11, so x goes from 3.7 to 3.5 and not to a
  // whole pixel.
  label->set_FontSpacingX(1);
  label->set_pivot(Pivot::Center);
  label->set_Position({3.7f, 3.2f, 0.4f});
  label->MakePixelPerfect();
  EXPECT_THAT(label->get_Position(), IsNear({3.5f, 4, 0}));
}

TEST_F(UILabelTest, ANewFontBringsItsOwnTexture) {
  const auto label = NewLabel("a");
  RunFrames(2);
  const Ref<Font> other = test::MakeBlockFont();
  label->set_TrueTypeFont(other);
  RunFrames();
  EXPECT_EQ(MaterialsOf(*panel)[0]->get_mainTexture(), other->get_material()->get_mainTexture());
}

TEST_F(UILabelTest, ANewSharedFontBringsItsTextureToTheLabelsThatPrintWithIt) {
  const auto shared = NewLabel("a");
  const auto own = NewLabel("a");
  const auto asleep = NewLabel("a");
  const Ref<Font> kept = test::MakeBlockFont();
  own->set_TrueTypeFont(kept);
  RunFrames(2);
  asleep->get_gameObject()->SetActive(false);

  test::ScriptVm vm;
  vm.Publish<UILabel, UIFont, Font>();
  vm.SetGlobal("label", shared);
  const Ref<Font> other = test::MakeBlockFont();
  vm.SetGlobal("other", other);
  // Only the shared font changes: one label has to follow, the one with its own font must not, and
  // the inactive one catches up once it is activated.
  vm.Run("label:get_font():set_TrueTypeFont(other)");
  RunFrames();
  const Ref<Texture> texture = other->get_material()->get_mainTexture();
  EXPECT_EQ(shared->get_material()->get_mainTexture(), texture);
  EXPECT_EQ(own->get_material()->get_mainTexture(), kept->get_material()->get_mainTexture());
  const auto reference = NewLabel("a");
  reference->set_TrueTypeFont(other);
  RunFrames();
  EXPECT_EQ(FillOf(*shared).uvs[3], FillOf(*reference).uvs[3]);

  asleep->get_gameObject()->SetActive(true);
  RunFrames();
  EXPECT_EQ(asleep->get_material()->get_mainTexture(), texture);
  UIFont::CreateInstance()->set_TrueTypeFont(nullptr);
}

TEST_F(UILabelTest, MoreGlyphsThanTheFontTextureHoldsShowWhatFitsAndLeaveItAlone) {
  constexpr int kGlyphs = 6001;
  std::u32string ideographs;
  for (int i = 0; i < kGlyphs; ++i) ideographs += static_cast<char32_t>(U'一' + i);
  const auto label = NewLabel("");
  UIFont::CreateInstance()->set_TrueTypeFont(test::LoadTestFont());
  int rebuilt = 0;
  const Delegate<void(Ref<Font>)> count([&](Ref<Font>) { ++rebuilt; });
  Font::add_textureRebuilt(count);

  test::ScriptVm vm;
  vm.Publish<UILabel>();
  vm.SetGlobal("label", label);
  vm.SetGlobal("text", base::ToUtf8(ideographs));
  vm.Run("label:set_FontSize(120) label:set_text(text)");
  RunFrames();
  const int shown = FillOf(*label).verts.size / 4;
  // Rebuilds during the first layout are fine, so the count starts here. A label that overfills
  // the texture must not cause another rebuild in later frames.
  rebuilt = 0;
  RunFrames(3);
  Font::remove_textureRebuilt(count);

  EXPECT_EQ(rebuilt, 0);
  EXPECT_GT(shown, 500);
  EXPECT_LT(shown, kGlyphs);
  EXPECT_EQ(FillOf(*label).verts.size / 4, shown);
  EXPECT_THAT(log.TakeWarnings(), ElementsAre(testing::HasSubstr("those beyond show as missing")));
}

TEST_F(UILabelTest, NoFrameShowsStaleGlyphsWhenALaterPanelGrowsTheFontTexture) {
  const auto early = NewLabel("a");
  const auto late = Add<UILabel>(NewObject("Later")->AddComponent<UIPanel>()->get_gameObject());
  late->set_FontSize(400);
  RunFrames(2);
  const Vector2 before = MeshOf(*panel)->get_uv()[3];

  late->set_text("一二三四五六七八九十");
  RunFrames();
  const Vector2 now = FillOf(*early).uvs[3];
  // Had the glyph not moved in the texture, the next check would pass even if the early panel were
  // never refilled.
  ASSERT_NE(now, before);
  EXPECT_EQ(MeshOf(*panel)->get_uv()[3], now);
}

// Cutting does not go by width alone: 120 units of ideographs stay whole in 80, but seven become
// two and the dots, 40 + 30 = 70. Shrinking takes the largest whole size that fits, 90 / 7 = 12,
// and stops at 1 when there is no width.
TEST_F(UILabelTest, AutoSizeCutsOrShrinksOnlyWhatDoesNotFit) {
  using enum AutoSizeLabel::OverSizeType;
  const struct {
    AutoSizeLabel::OverSizeType mode;
    const char* text;
    int line_width;
    const char* shown;
    int size;
  } cases[] = {
      {AddPoint, "一二三四五六", 80, "一二三四五六", 20},
      {AddPoint, "abcdefgh", 80, "abcdefgh", 20},
      {AddPoint, "一二三四五六七", 80, "一二...", 20},
      {AddPoint, "abcdefgh", 20, "abcdefgh", 20},
      {ShrinkSize, "abcdefgh", 80, "abcdefgh", 20},
      {ShrinkSize, "一二三四五六七", 90, "一二三四五六七", 12},
      {ShrinkSize, "一二三四五六七", 0, "一二三四五六七", 1},
  };
  for (const auto& [mode, text, line_width, shown, size] : cases) {
    const auto label = NewLabel("");
    label->set_lineWidth(line_width);
    label->get_gameObject()->AddComponent<AutoSizeLabel>()->overSize = mode;
    RunFrames();
    label->set_text(text);
    RunFrames();
    EXPECT_EQ(label->get_text(), shown);
    EXPECT_EQ(label->get_FontSize(), size) << text;

    // A shrunken size must not stick: the next text is back at 20.
    label->set_text("short");
    RunFrames();
    EXPECT_EQ(label->get_FontSize(), 20);
  }
}

}  // namespace
}  // namespace client
