/*
 * Measures longer texts against one line of the label, then cuts or shrinks those that do not fit.
 * Try stores its verdict in fits and the text in outstr, and Cut and Shrink loop on these, so a
 * Try must come before either.
 */
#include "ui/text/auto_size_label.h"

#include "base/text.h"
#include "ui/text/ui_label.h"
#include "ui/text/vexa_text.h"

namespace client {

using namespace OrvanEngine;

void AutoSizeLabel::Awake() {
  label = GetComponent<UILabel>();
  if (label) fontSize = label->get_FontSize();
}

void AutoSizeLabel::LateUpdate() {
  if (!label || !label->mSelfChanged || isSignChanged) return;
  SetNickName();
  // Cleared last, so that a mark left by the fitting itself does not start another pass.
  label->mSelfChanged = false;
}

void AutoSizeLabel::SetNickName() {
  if (!label) return;
  const std::string text = label->get_text();
  if (text.empty() || std::cmp_less_equal(base::CountCharacters(text), maxLong)) {
    if (overSize == OverSizeType::ShrinkSize) Resize(fontSize);
    return;
  }

  const std::string shown = Try(text);
  if (overSize == OverSizeType::ShrinkSize) {
    Shrink();
  } else if (!fits) {
    Cut(base::ToUtf32(shown.empty() ? text : shown));
  }
}

/// Judges a text, and returns as much of it as fits.
std::string AutoSizeLabel::Try(std::string text) {
  outstr = std::move(text);
  // Ten characters have nine gaps: with a line width of 200 and a spacing of 2, 182 is left for
  // the glyphs.
  const double gaps = base::CountCharacters(outstr) - 1.0;
  const int width = base::Truncate(label->get_lineWidth() - label->get_FontSpacingX() * gaps);
  std::string wrapped;
  fits = VEXAText::WrapText(outstr, label->measuring_font(), label->get_FontSize(),
                            label->get_FontStyle(), width, label->get_height(), 0, false, wrapped);
  return wrapped;
}

/// Leaves the label alone when not even the three points fit.
void AutoSizeLabel::Cut(std::u32string text) {
  // Working in UTF-32 removes whole code points, not bytes. From "abcde" it tries "abcd...", then
  // "abc...".
  while (!fits && !text.empty()) {
    text.pop_back();
    Try(base::ToUtf8(text) + "...");
  }
  if (fits) label->set_text(outstr);
}

void AutoSizeLabel::Shrink() {
  while (!fits && label->get_FontSize() > 1) {
    // The clamp turns a step from 2 to 0 into 1, where the loop ends.
    Resize(std::clamp(label->get_FontSize() - 2, 1, Font::kMaxSize));
    Try(outstr);
  }
}

void AutoSizeLabel::Resize(int size) {
  label->set_FontSize(size);
  label->set_width(size);
  label->set_height(size);
}

}  // namespace client
