// Labels show what players type. The first bytes choose the settings, and the rest is the text.

#include <climits>
#include <cmath>

#include "base/text.h"
#include "platform/engine/scene/frame_loop.h"
#include "support/fuzz/fuzz.h"
#include "support/ui/block_font.h"
#include "ui/common/vexa_tools.h"
#include "ui/text/auto_size_label.h"
#include "ui/text/ui_label.h"
#include "ui/text/vexa_text.h"

namespace {

using namespace client;
using namespace OrvanEngine;

constexpr std::size_t kSettings = 8;
// The limit counts bytes, so it can cut a character in the middle, and the text code has to cope
// with the remains.
constexpr std::size_t kMaxText = 200;

// Maps any byte to one of a few telling values by its remainder, so 12 and 4 both give 20. Zero,
// negative numbers and INT_MIN are included on purpose as hard cases for the layout.
int Number(std::uint8_t choice) {
  static constexpr int kNumbers[] = {0, 1, 2, -7, 20, 45, 300, INT_MIN};
  return kNumbers[choice % std::size(kNumbers)];
}

// Without the special case, 0xFF would give INT_MIN, since 255 % 8 is 7.
int Distance(std::uint8_t choice) { return choice == 0xFF ? INT_MAX : Number(choice); }

void Configure(UILabel& label, base::ByteView settings) {
  // Sizes above 45 are cut down to it, while zero and negative sizes still get through.
  label.set_FontSize(std::min(Number(settings[0]), 45));
  label.set_lineWidth(Distance(settings[1]));
  label.set_FontSpacingX(Distance(settings[2]));
  label.set_lineSpacingY(Distance(settings[3]));
  label.set_FixedWidthForChinese(Distance(settings[4]));
  label.set_pivot(static_cast<UIWidget::Pivot>(settings[5] % 10));
  label.set_effectStyleInt(settings[6] % 6);
  // Byte 6 sets both the effect and its width, so the two do not vary independently.
  label.set_outLineValue(Distance(settings[6]));
  // Byte 7 is a set of flags: 1, 2, 4 and 8 are read here, and 16 is read in Run.
  label.set_password(settings[7] & 1);
  label.set_showLastPasswordChar(settings[7] & 2);
  label.set_multiLine(settings[7] & 4);
  label.set_supportEncoding(settings[7] & 8);
}

void CheckFill(UILabel& label) {
  UIGeometry out;
  // The three lists run in parallel, with one coordinate and one colour for each vertex and four
  // vertices for each quad. A mismatch would pair vertices with the wrong data.
  label.OnFill(out.verts, out.uvs, out.cols);
  if (out.verts.size % 4 != 0 || out.uvs.size != out.verts.size ||
      out.cols.size != out.verts.size) {
    base::Fail("The lists are not those of whole quads");
  }
  for (const Vector3 vertex : out.verts) {
    if (!std::isfinite(vertex.x) || !std::isfinite(vertex.y)) base::Fail("A vertex is not finite");
  }
}

std::u32string WithoutBlanks(std::string_view text) {
  std::u32string characters = base::ToUtf32(text);
  // Spaces and line feeds both go, because wrapping may replace one with the other; what is left
  // must match character for character.
  std::erase_if(characters, [](char32_t c) { return c == ' ' || c == '\n'; });
  return characters;
}

/// With room for any number of lines, wrapping only adds line feeds and drops spaces.
void CheckWrapping(const std::string& text, UILabel& label) {
  // The configured width may be zero or negative, so it is raised to 1. The line limit of INT_MAX
  // matters too: a limit that cut lines off would look like changed text.
  const int width = std::max(label.get_lineWidth(), 1);
  std::string by_words;
  VEXAText::WrapText(text, label.measuring_font(), 20, FontStyle::Normal, width, INT_MAX, 0, true,
                     by_words);
  const std::string by_characters = label.get_font()->WrapText(text, width / 24.0f, true, true);
  for (const std::string& wrapped : {by_words, by_characters}) {
    if (WithoutBlanks(wrapped) != WithoutBlanks(text)) base::Fail("Wrapping changed the text");
  }
}

}  // namespace

std::vector<base::Bytes> fuzz::Seeds() {
  std::vector<base::Bytes> seeds;
  // The first seed mixes valid colour codes, Chinese, escapes and line feeds. The second has a
  // code that is not hexadecimal, one that is never closed, and a backslash at the very end.
  for (const std::string_view text :
       {"ab [ff0000]红色 cd[-] \\<e\\>\\nf\n", "[-][zzzzzz][ff00 \\"}) {
    // These bytes choose font size 20, line width 45 and a fixed width of 300. The last one, 12,
    // is 4 + 8: several lines with colour codes, and no password.
    base::Bytes& seed = seeds.emplace_back(base::Bytes{4, 5, 0, 0, 6, 4, 2, 12});
    for (const char byte : text) seed.push_back(static_cast<std::uint8_t>(byte));
  }
  return seeds;
}

void fuzz::Run(base::ByteView input) {
  static const Ref<Font> font = test::MakeBlockFont();
  // Must come before anything reads the settings, because Configure indexes all eight bytes
  // without a check.
  if (input.size() < kSettings) return;
  const std::string text = std::string(input.begin() + kSettings, input.end()).substr(0, kMaxText);
  UIFont::CreateInstance()->set_TrueTypeFont(font);

  const Handle<GameObject> object = GameObject::New();
  UILabel& label = *object->AddComponent<UILabel>();
  Configure(label, input);
  label.set_text(text);
  CheckFill(label);
  CheckWrapping(text, label);
  // The results of these calls are dropped; they only have to return without a crash or an endless
  // loop.
  VEXAText::CalculatePrintedSize(text, label);
  VEXAText::GetCharIndexFitLength(text, 50, label);
  VEXAText::CalculateOffsetToFit(text, font, 20, FontStyle::Normal, label.get_lineWidth());
  VEXAText::StripSymbols(text);
  VEXATools::StripSymbols(text);

  AutoSizeLabel& fitter = *object->AddComponent<AutoSizeLabel>();
  // The flag is applied before SetNickName, so that the fitting runs in the chosen mode.
  if (input[7] & 16) fitter.overSize = AutoSizeLabel::OverSizeType::ShrinkSize;
  fitter.SetNickName();
  FrameLoop::Shutdown();
}
