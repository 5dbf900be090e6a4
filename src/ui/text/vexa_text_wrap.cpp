// Wrapping by words. Labels wrap by characters instead; see UIFont.

#include "base/text.h"
#include "ui/text/glyphs.h"
#include "ui/text/markup.h"
#include "ui/text/vexa_text.h"

namespace client {
namespace {

constexpr int kNoLineLimit = 999999;

// Text moves to `wrapped_` a word at a time: `next_` runs ahead measuring, and `pending_` marks
// where the unplaced part begins. With a width of 50 and advances of 10, "aaa bbb" overflows at
// the second "b"; the space becomes the line feed, `next_` goes back to the first "b", and the
// word is measured again on the new line.
class WordWrapper {
 public:
  WordWrapper(std::u32string_view text, const Glyphs& glyphs, int width, int line_limit)
      : text_(text), glyphs_(glyphs), width_(width), lines_left_(line_limit - 1) {}

  /// False when the lines ran out before the text did.
  bool Run() {
    while (next_ < text_.size() && Step()) {
    }
    AcceptUpTo(next_);
    return next_ == text_.size();
  }

  const std::u32string& wrapped() const { return wrapped_; }

 private:
  bool Step() {
    const markup::Token token =
        markup::Read(text_.substr(next_), {.symbols = true, .checks_digits = true});
    if (token.is_newline()) return BreakAtNewline();

    if (token.character == ' ' && !after_space_ && pending_ < next_) {
      AcceptUpTo(next_ + 1);
      has_word_ = true;
    }
    if (!token.is_symbol()) {
      room_ -= glyphs_.Advance(token.character);
      if (room_ < 0) return BreakOverflow();
      after_space_ = token.character == ' ';
    }
    next_ += token.length;
    return true;
  }

  bool BreakAtNewline() {
    // Nothing is consumed here, so `next_` stays short of the end and Run returns false.
    if (lines_left_ == 0) return false;
    AcceptUpTo(++next_);
    BeginLine();
    return true;
  }

  bool BreakOverflow() {
    if (lines_left_ == 0) return false;
    const bool within_word = !has_word_;
    if (within_word) AcceptUpTo(next_);
    markup::EndLine(wrapped_);
    BeginLine();

    if (!within_word) {
      next_ = pending_ = std::min(text_.find_first_not_of(' ', pending_), text_.size());
    } else if (text_[next_] == ' ') {
      pending_ = ++next_;
    } else {
      // Charged to the new line without a check, so that a glyph wider than the line still moves
      // on instead of breaking again and again.
      room_ -= glyphs_.Advance(text_[next_++]);
    }
    return true;
  }

  void BeginLine() {
    --lines_left_;
    room_ = width_;
    has_word_ = after_space_ = false;
  }

  void AcceptUpTo(std::size_t end) {
    // `pending_` can be past `next_`: a space that overflows has already been accepted.
    if (pending_ >= end) return;
    wrapped_ += text_.substr(pending_, end - pending_);
    pending_ = end;
  }

  std::u32string_view text_;
  const Glyphs& glyphs_;
  int width_;
  int lines_left_;  // After the current one.
  std::u32string wrapped_;
  std::size_t pending_ = 0;  // The first character that is not in `wrapped_` yet.
  std::size_t next_ = 0;
  // Must be declared after `width_`, which it is initialised from.
  Pixels room_ = width_;
  bool has_word_ = false;  // Whether the line holds a whole one.
  bool after_space_ = false;
};

}  // namespace

bool VEXAText::WrapText(std::string_view text, Ref<Font> font, int size, FontStyle style, int width,
                        int height, int maxLines, bool, std::string& finalText) {
  // Copied before `finalText` is cleared, so `text` may be a view of that same string.
  const std::u32string characters = base::ToUtf32(text);
  finalText.clear();
  // A height of 50 and a size of 20 leave 2 lines. A height below one line leaves 0, which fails
  // with `finalText` empty.
  const int line_limit =
      std::min(maxLines > 0 ? maxLines : kNoLineLimit, height / std::max(size, 1));
  if (width < 1 || line_limit < 1) return false;

  const Glyphs glyphs(font, size, style, characters);
  WordWrapper wrapper(characters, glyphs, width, line_limit);
  const bool whole = wrapper.Run();
  finalText = base::ToUtf8(wrapper.wrapped());
  return whole || maxLines > 0;
}

}  // namespace client
