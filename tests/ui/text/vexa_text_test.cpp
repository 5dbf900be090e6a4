/*
 * Checks the static text functions beneath the label: wrapping, measuring, parsing of colour tags
 * and printing into vertex lists. Strings and expected sizes use the block font at size 20, so a
 * line is 20 high, a Latin glyph 10 wide and an ideograph 20. Positions count characters, not
 * bytes.
 */
#include "ui/text/vexa_text.h"

#include "support/ui/ui_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;
using testing::ElementsAre;

using VEXATextTest = test::UiTest;

constexpr FontStyle kNormal = FontStyle::Normal;

// Running out of height returns false with the text that fitted, whereas reaching the line limit
// returns true. On the last permitted line a word is split, so "ab cdef" fills its 50 units as "ab
// cd". A glyph wider than the line still gets one to itself, after an empty first line.
TEST_F(VEXATextTest, WrapsByWordsWithinWidthHeightAndLineLimit) {
  const struct {
    const char* text;
    int width, height, max_lines;
    const char* wrapped;
    bool result;
  } cases[] = {
      {"ab cd ef", 60, 100, 0, "ab cd\nef", true},
      {"ab cd   ef", 50, 100, 0, "ab cd\nef", true},
      {"abcdefgh", 30, 100, 0, "abc\ndef\ngh", true},
      {"abcdefgh", 30, 40, 0, "abc\ndef", false},
      {"abcdefgh", 30, 100, 2, "abc\ndef", true},
      {"ab cdef", 50, 100, 1, "ab cd", true},
      {"a\n\nb\nc", 50, 60, 0, "a\n\nb", false},
      {"[ff0000]abc[-]", 30, 20, 0, "[ff0000]abc[-]", true},
      {"[zzzzzz]", 40, 100, 0, "[zzz\nzzz]", true},
      {"字字", 10, 100, 0, "\n字\n字", true},
      {"", 30, 20, 0, "", true},
      {"a", 0, 20, 0, "", false},
      {"a", 30, 19, 0, "", false},
  };
  for (const auto& [text, width, height, max_lines, wrapped, result] : cases) {
    // Shows that the output is overwritten on failure and for empty text too.
    std::string final_text = "stale";
    EXPECT_EQ(
        VEXAText::WrapText(text, font, 20, kNormal, width, height, max_lines, false, final_text),
        result)
        << text;
    EXPECT_EQ(final_text, wrapped);
  }
}

TEST_F(VEXATextTest, MeasuresInCharactersAndSkipsAnythingThatLooksLikeASymbol) {
  UILabel& label = *NewLabel("one line");
  EXPECT_EQ(VEXAText::CalculatePrintedSize("字[zzzzzz]\\<\na", label), Vector2(30, 40));
  EXPECT_EQ(VEXAText::GetCharIndexFitLength("字[-]字a", 45, label), 5);
  EXPECT_EQ(VEXAText::GetCharIndexFitLength("字字", 40, label), 2);
  // The offset is how many leading characters to drop: 字字a is 50 wide, so 30 drops one and 25
  // drops two. A width of 0 drops none.
  for (const auto& [width, offset] : {std::pair(100, 0), {30, 1}, {25, 2}, {5, 3}, {0, 0}}) {
    EXPECT_EQ(VEXAText::CalculateOffsetToFit("字字a", font, 20, kNormal, width), offset);
  }

  // The measure also depends on the text the label itself holds.
  label.set_text("two\nlines");
  EXPECT_EQ(VEXAText::CalculatePrintedSize("abc", label), Vector2(20, 60));
}

TEST_F(VEXATextTest, KeepsAStackOfColours) {
  ColorList colors;
  int index = 1;
  EXPECT_FALSE(VEXAText::ParseSymbol("字[fffffg]", index, colors, true));
  EXPECT_TRUE(VEXAText::ParseSymbol("字[-]", index, colors, true)) << "even on an empty stack";
  // The failed parse left the index at 1, and [-] moves it on by three.
  EXPECT_EQ(index, 4);

  colors.Add({0, 0, 0, 0.5f});
  index = 0;
  EXPECT_TRUE(VEXAText::ParseSymbol("[ffffff]", index, colors, true));
  // The new colour takes the 0.5 alpha beneath it and is then multiplied by it, alpha included:
  // 0.5 * 0.5 = 0.25.
  EXPECT_EQ(colors[1], Color(0.5f, 0.5f, 0.5f, 0.25f));
  EXPECT_EQ(VEXAText::StripSymbols("[[-]-][zzzzzz][00ff00]\\n"), "[-][zzzzzz]\\n");
}

TEST_F(VEXATextTest, ThreeColoursSplitEachGlyphInTheMiddle) {
  const Color top = Color::get_red(), middle = Color::get_green(), bottom = Color::get_blue();
  UIGeometry out;
  VEXAText::Print("a", font, 20, kNormal, Color::get_white(), true, TextAlignment::Center, 21,
                  false, out.verts, out.uvs, out.cols, {1, 1}, top, middle, bottom, 0, 1, 0, 0);

  // The upper half comes first, and in each half the bottom corners precede the top ones.
  EXPECT_THAT(out.cols.ToArray(),
              ElementsAre(middle, middle, top, top, bottom, bottom, middle, middle));
  EXPECT_THAT(out.verts[0], IsNear({15.5f, -14.5f})) << "10 to spare in an odd width";
  EXPECT_THAT(out.verts[5], IsNear({5.5f, -22}));
  EXPECT_FLOAT_EQ(out.uvs[0].y, (out.uvs[3].y + out.uvs[4].y) / 2);
}

}  // namespace
}  // namespace client
