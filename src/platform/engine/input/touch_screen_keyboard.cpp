/*
 * Keeps the text of on-screen entry sessions and decides which one is active. Activating a session
 * ends the previous one and records the new one in Latest; Current returns that one only while its
 * status is Visible.
 */
#include "platform/engine/input/touch_screen_keyboard.h"

#include "base/immortal.h"
#include "base/text.h"

namespace OrvanEngine {
namespace {

// Weak, so a session that nobody holds any more stops taking input.
WeakRef<TouchScreenKeyboard>& Latest() { return base::Immortal<WeakRef<TouchScreenKeyboard>>(); }

}  // namespace

Ref<TouchScreenKeyboard> TouchScreenKeyboard::Open(std::string text, bool multiline, bool secure) {
  const Ref<TouchScreenKeyboard> keyboard = MakeRef<TouchScreenKeyboard>();
  keyboard->text_ = std::move(text);
  keyboard->multiline_ = multiline;
  keyboard->secure_ = secure;
  keyboard->set_active(true);
  return keyboard;
}

Ref<TouchScreenKeyboard> TouchScreenKeyboard::Current() {
  const Ref<TouchScreenKeyboard> latest = Latest().Lock();
  return latest && latest->get_active() ? latest : nullptr;
}

bool TouchScreenKeyboard::get_visible() { return static_cast<bool>(Current()); }

void TouchScreenKeyboard::set_active(bool active) {
  // Turning off a finished session changes nothing, so Done or Canceled is not overwritten by
  // LostFocus.
  if (active == get_active()) return;
  if (active) {
    if (const Ref<TouchScreenKeyboard> other = Current()) other->set_active(false);
    Latest() = this;
  }
  status_ = active ? Status::Visible : Status::LostFocus;
}

void TouchScreenKeyboard::Press(KeyCode key) {
  if (key == KeyCode::Escape) {
    status_ = Status::Canceled;
  } else if (key == KeyCode::Backspace && !text_.empty()) {
    // Works on code points, since removing one byte of UTF-8 could split a character.
    std::u32string characters = base::ToUtf32(text_);
    characters.pop_back();
    text_ = base::ToUtf8(characters);
  } else if (key == KeyCode::Return || key == KeyCode::KeypadEnter) {
    if (multiline_) return Type("\n");
    status_ = Status::Done;
  }
}

}  // namespace OrvanEngine
