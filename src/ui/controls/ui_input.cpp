/*
 * Edits text in a label, fed by a screen keyboard or by typed characters. OnSelect leads to
 * GainFocus, which takes the label's text into `mText` and opens the input, and to LoseFocus,
 * which closes it and writes the text back. In between, Update flashes the caret and polls the
 * keyboard. `next_blink_` doubles as the mark that the field has focus. `mText` is the real
 * content, while the label may show the default text, a caret, unfinished composition or only the
 * last wrapped line.
 */
#include "ui/controls/ui_input.h"

#include "base/text.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/time.h"
#include "script-host/behaviours/lua_message.h"
#include "ui/common/vexa_tools.h"
#include "ui/input/ui_camera.h"
#include "ui/text/ui_label.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr char32_t kFirstIdeograph = 0x4E00;
constexpr char32_t kLastIdeograph = 0x9FA5;
constexpr float kBlinkSeconds = 0.5f;

std::string WithoutLineBreaks(std::string_view text) { return base::ReplaceAll(text, "\n", ""); }

}  // namespace

void UIInput::Init() {
  if (!label) label = GetComponentInChildren<UILabel>();
  if (!label) return;
  if (mDefaultText.empty()) mDefaultText = label->get_text();
  mDefaultColor = label->get_color();
  label->set_supportEncoding(false);
}

std::string UIInput::get_text() {
  // Reading also rewrites `mText` itself, unless `useEscapeCharcter` is set.
  Normalise();
  return mText;
}

void UIInput::Normalise() {
  if (useEscapeCharcter) return;
  // The order matters: real line breaks go first, then backslashes become slashes, so that a typed
  // backslash and n turns into "/n" and is removed with the rest.
  mText = base::ReplaceAll(base::ReplaceAll(WithoutLineBreaks(mText), "\\", "/"), "/n", "");
}

void UIInput::set_text(const std::string& text) {
  // Both are set alike, so ReadKeyboard does not take this text for typing and report it.
  mText = keyboard_text_ = WithoutLineBreaks(text);
  if (mKeyboard) mKeyboard->set_text(mText);
  if (!label) return;

  const bool selected = get_selected();
  label->set_supportEncoding(false);
  label->set_text(selected ? text + caratChar : text);
  label->set_showLastPasswordChar(selected);
  label->set_color(label->get_text() != mDefaultText ? activeColor : mDefaultColor);
}

// Counts places, not characters: 0x4E00 takes 2 and "a" takes 1.
int UIInput::CalculateCharNum(char32_t character) const {
  return character >= kFirstIdeograph && character <= kLastIdeograph ? 2 : 1;
}

int UIInput::CalculatePlaces(std::string_view text) const {
  int places = 0;
  for (const char32_t character : base::ToUtf32(text)) places += CalculateCharNum(character);
  return places;
}

std::string UIInput::SubstingChinese(std::string_view text, int start, int maxChars) const {
  std::u32string kept;
  int places = 0;
  for (const char32_t character : base::ToUtf32(text)) {
    places += CalculateCharNum(character);
    // A wide character that would cross the limit is left out whole. With a limit of 5, three of
    // them count 2, 4 and 6, so two are kept.
    if (places > maxChars) break;
    if (places >= start) kept += character;
  }
  return base::ToUtf8(kept);
}

std::string UIInput::WithinLimit(std::string_view text) const {
  // A limit of 0 or less means no limit.
  return maxChars > 0 ? SubstingChinese(text, 0, maxChars) : std::string(text);
}

void UIInput::UpdateLabel(bool isCal) {
  // The caret's flashing passes false, since the text has not changed then.
  if (isCal) mText = WithinLimit(mText);
  if (!label) return;

  const bool selected = get_selected();
  std::string shown = mText;
  if (selected && mShowCarat) shown += Input::get_compositionString() + caratChar;

  const float scale = label->get_Scale().x;
  // Turns the line width into the label's own units: 200 at a scale of 20 gives 10. A scale of 0
  // is kept out of the division.
  const float width = scale != 0 ? static_cast<float>(label->get_lineWidth()) / scale : 0;
  shown = label->get_font()->WrapText(shown, width, true, false, label->get_FontSize());
  if (const auto last_break = shown.rfind('\n');
      last_break != std::string::npos && !label->get_multiLine()) {
    // A single-line field shows the end of its text, where the caret is: "abc\ndef" becomes "def".
    shown.erase(0, last_break + 1);
  }
  label->set_text(shown);
  label->set_showLastPasswordChar(selected);
}

bool UIInput::get_selected() const {
  return !is_destroyed() && UICamera::get_selectedObject() == get_gameObject();
}

void UIInput::set_selected(bool selected) {
  if (selected) {
    UICamera::set_selectedObject(get_gameObject());
  } else if (get_selected()) {
    // Clears the selection only while it is this field's, so another field that has just been
    // selected keeps it.
    UICamera::set_selectedObject(nullptr);
  }
}

void UIInput::OnApplicationFocus(bool focused) {
  if (focused) UICamera::set_selectedObject(nullptr);
}

void UIInput::OnSelect(bool isSelected) {
  if (!label || !get_isActiveAndEnabled()) return;
  isSelected ? GainFocus() : LoseFocus();
}

// A hidden field hears of no deselection, and its keyboard would stay open.
void UIInput::OnDisable() {
  if (!next_blink_) return;
  set_selected(false);
  LoseFocus();
}

void UIInput::GainFocus() {
  // A label that shows the default text counts as empty, so editing starts from nothing.
  mText = keyboard_text_ = label->get_text() == mDefaultText ? "" : label->get_text();
  label->set_color(activeColor);
  if (uses_screen_keyboard) {
    mKeyboard = TouchScreenKeyboard::Open(mText, false, label->get_password());
  } else {
    StartComposition();
  }
  UpdateLabel(true);
  // Due at once, so the next Update makes the first flash.
  next_blink_ = Time::After(0);
  VEXATools::Broadcast(std::string(OnInputGotFocus), label);
}

void UIInput::StartComposition() {
  Input::set_imeCompositionMode(IMECompositionMode::On);
  if (!UICamera::lastCamera) return;
  const Vector2 corner = label->get_pivotOffset() + Vector2(0, label->get_relativeSize().y);
  Input::set_compositionCursorPos(
      UICamera::lastCamera->WorldToScreenPoint(label->get_transform()->TransformPoint(corner)));
}

void UIInput::LoseFocus() {
  // The member is emptied before the keyboard is closed. The other branch also serves a screen
  // keyboard that ReadKeyboard has already dropped.
  if (const Ref<TouchScreenKeyboard> keyboard = std::exchange(mKeyboard, nullptr)) {
    keyboard->set_active(false);
  } else {
    Input::set_imeCompositionMode(IMECompositionMode::Off);
  }
  next_blink_.reset();
  if (!label) return;

  label->set_text(mText.empty() ? mDefaultText : mText);
  if (mText.empty()) label->set_color(mDefaultColor);
  label->set_showLastPasswordChar(false);
  VEXATools::Broadcast(std::string(OnInputLostFocus), label);
}

void UIInput::Update() {
  if (next_blink_ && Time::HasReached(*next_blink_)) FlashCarat();
  if (mKeyboard) ReadKeyboard();
}

void UIInput::FlashCarat() {
  next_blink_ = Time::After(kBlinkSeconds);
  mShowCarat = !mShowCarat;
  UpdateLabel(false);
}

void UIInput::ReadKeyboard() {
  if (mKeyboard->get_text() != keyboard_text_) {
    const std::string typed = WithinLimit(mKeyboard->get_text());
    mKeyboard->set_text(typed);
    // Typing past the limit is cut back to the known text and is no change: with a limit of 4,
    // "abcde" after "abcd" reports nothing.
    if (typed != keyboard_text_) {
      mText = keyboard_text_ = typed;
      ReportChange();
    }
  }
  // The receiver may have taken the focus away.
  if (!mKeyboard || mKeyboard->get_status() != TouchScreenKeyboard::Status::Done) return;
  // Dropped before the report and the deselection, so LoseFocus finds no keyboard to close and
  // Update does not handle the same end twice.
  mKeyboard = nullptr;
  Report("OnSubmit");
  set_selected(false);
}

void UIInput::OnInput(const std::string& input) {
  if (uses_screen_keyboard || !get_selected() || !get_isActiveAndEnabled()) return;
  // Works on whole code points, so a backspace never leaves part of a UTF-8 sequence behind.
  std::u32string text = base::ToUtf32(mText);
  for (const char32_t character : base::ToUtf32(input)) {
    if (character == '\n' || character == '\r') {
      // A line break submits what came before it and drops the rest: "ab\ncd" adds "ab" only.
      mText = base::ToUtf8(text);
      Report("OnSubmit");
      return set_selected(false);
    }
    if (character != '\b') {
      text += character;
    } else if (!text.empty()) {
      text.pop_back();
    }
  }
  mText = base::ToUtf8(text);
  ReportChange();
}

void UIInput::OnSubmit() {
  Normalise();
  UpdateLabel(true);
}

// Checks once a frame until the keyboard is both done and hidden. If ReadKeyboard or LoseFocus
// drops the keyboard first, it ends without a report.
Routine UIInput::CloseKeyboardWhenHide() {
  while (mKeyboard) {
    if (mKeyboard->get_done() && !TouchScreenKeyboard::get_visible()) {
      Report("OnKeyboardClose");
      co_return;
    }
    co_await WaitForNextFrame{};
  }
}

void UIInput::ReportChange() {
  LuaMessage::Send(MsgReceiver, get_gameObject(), mText, "OnChangeValue");
  // The receiver may have ended the focus, and LoseFocus has then already set the label.
  if (next_blink_) UpdateLabel(true);
}

void UIInput::Report(const char* event) {
  SendMessage(event);
  LuaMessage::Send(MsgReceiver, get_gameObject(), this, event);
}

}  // namespace client
