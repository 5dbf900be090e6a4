/*
 * Reveals a label's text by setting ever longer prefixes of a wrapped copy, mText, with mOffset as
 * the count of characters shown. OnEnable and Reset take the text, LateUpdate makes at most one
 * step per frame once the time for it has come, and Finish stops the effect and sends the message.
 * StrideAt decides how far each step goes and how long the next one waits.
 */
#include "ui/text/typewriter_effect.h"

#include <algorithm>

#include "base/text.h"
#include "platform/engine/scene/time.h"
#include "resources/log/qv_debug.h"
#include "script-host/behaviours/lua_message.h"
#include "ui/text/ui_label.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kStopWaits = 4;     // A full stop waits as long as this many letters.
constexpr int kColorSymbol = 8;     // "[rrggbb]"
constexpr int kClosingSymbol = 3;   // "[-]"
constexpr int kEscapedNewline = 2;  // "\n", as labels break at it

struct Stride {
  int characters;
  float letters_to_wait;
};

// The stride may reach past the end of the text, for instance at a final backslash; Step cuts it
// off there.
Stride StrideAt(std::u32string_view text, std::size_t at) {
  const char32_t c = text[at];
  if (c == U'\n' || c == U'\\') return {kEscapedNewline, 0};
  if (c == U'!' || c == U'.' || c == U'?') return {1, kStopWaits};
  if (c == U'[') {
    if (text.substr(at, kClosingSymbol) == U"[-]") return {kClosingSymbol, 0};
    // Only the closing bracket is looked for, not what stands between: in "[ff0000]" it is seven
    // characters after the opening one. The length check comes first and keeps that index within
    // the text.
    if (at + kColorSymbol <= text.size() && text[at + kColorSymbol - 1] == U']') {
      return {kColorSymbol, 0};
    }
  }
  return {1, 1};
}

}  // namespace

void TypewriterEffect::OnEnable() {
  IsWriting = true;
  if (FindLabel()) TakeText();
}

void TypewriterEffect::Reset() {
  IsWriting = true;
  if (!FindLabel()) {
    QVDebug::LogError("typeWriteEffect Not Label objName:" + get_gameObject()->get_name());
    return;
  }
  if (!mLabel->get_TrueTypeFont()) {
    QVDebug::LogError("typeWriteEffect Not Label Font objName:" + get_gameObject()->get_name());
    return;
  }
  TakeText();
  // Cleared only after TakeText, which needs the old offset to recognise a label that still shows
  // a prefix.
  mOffset = 0;
}

void TypewriterEffect::Done() {
  if (mLabel) mLabel->set_text(base::ToUtf8(mText));
  mOffset = static_cast<int>(mText.size());
  Finish();
}

bool TypewriterEffect::FindLabel() {
  if (!mLabel) mLabel = GetComponent<UILabel>();
  return static_cast<bool>(mLabel);
}

void TypewriterEffect::TakeText() {
  const std::u32string shown = base::ToUtf32(mLabel->get_text());
  // With "Hello" as the text and an offset of 3, a label showing "Hel" keeps "Hello" as the text.
  // Otherwise the label's own text is wrapped and becomes the new one.
  const bool shows_a_prefix = mOffset > 0 && mOffset <= static_cast<int>(mText.size()) &&
                              std::u32string_view(mText).substr(0, mOffset) == shown;
  if (shows_a_prefix) return;
  const float line_ems = static_cast<float>(mLabel->get_lineWidth()) /
                         static_cast<float>(std::max(mLabel->get_width(), 1));
  mText = base::ToUtf32(mLabel->get_font()->WrapText(mLabel->get_text(), line_ems, true, true,
                                                     mLabel->get_FontSize()));
}

void TypewriterEffect::LateUpdate() {
  if (!IsWriting) return;
  // Tested before the clock, so the end does not wait out the pause of the last character, and an
  // empty text finishes at the first update.
  if (mOffset >= static_cast<int>(mText.size())) {
    Finish();
  } else if (Time::get_time() >= mNextChar) {
    Step();
  }
}

void TypewriterEffect::Step() {
  charsPerSecond = std::max(charsPerSecond, 1);
  // At 40 characters per second a letter waits 0.025 s and a full stop 0.1 s. Symbols and line
  // breaks wait 0, so the next step can follow in the next frame.
  const float letter = 1.0f / static_cast<float>(charsPerSecond);
  const Stride stride = StrideAt(mText, mOffset);
  mNextChar = Time::get_time() + letter * stride.letters_to_wait;
  mOffset = std::min(mOffset + stride.characters, static_cast<int>(mText.size()));
  if (mLabel) mLabel->set_text(base::ToUtf8(std::u32string_view(mText).substr(0, mOffset)));
}

void TypewriterEffect::Finish() {
  // Cleared before the message is sent, so a receiver that answers with Reset leaves the effect
  // writing.
  IsWriting = false;
  if (EventReceiver && !CallWhenFinished.empty()) {
    EventReceiver->SendMessage(CallWhenFinished,
                               MakeRef<LuaMessage>(get_gameObject(), this, std::string()));
  }
}

}  // namespace client
