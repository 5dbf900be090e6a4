#pragma once

#include <string>
#include <string_view>

#include "base/ref.h"
#include "platform/engine/input/key_code.h"
#include "platform/engine/math/rect.h"

namespace OrvanEngine {

/// One spell of text entry: the system's on-screen keyboard where there is one, the real one
/// elsewhere. While it is active it takes all typing, and Input sees no key go down but Tab.
/// Return finishes it, and Escape cancels it.
class TouchScreenKeyboard : public HostObject {
 public:
  enum class Status { Visible, Done, Canceled, LostFocus };

  /// One that was open loses the focus. With `multiline`, Return types a line break. With
  /// `secure`, the system is asked neither to show nor to learn what is typed.
  static Ref<TouchScreenKeyboard> Open(std::string text, bool multiline, bool secure = false);

  /// Whether any is active.
  static bool get_visible();

  /// The part of the screen that it covers. The window system does not tell, so it is empty.
  static Rect get_area() { return {}; }

  const std::string& get_text() const { return text_; }
  void set_text(std::string text) { text_ = std::move(text); }
  Status get_status() const { return status_; }

  /// Whether it has ended, in any way.
  bool get_done() const { return status_ != Status::Visible; }

  /// Turning it off hides it, with the status LostFocus.
  bool get_active() const { return status_ == Status::Visible; }
  void set_active(bool active);

  SK_HOST_SECTION;

  /// The active one, if anybody still holds it.
  static Ref<TouchScreenKeyboard> Current();

  bool is_secure() const { return secure_; }

  void Type(std::string_view text) { text_ += text; }
  void Press(KeyCode key);
  /// Whether a key that goes down while one is active is its own. Tab is not: it moves the focus
  /// on, as it does from a phone's text field, so the game hears it.
  static bool Takes(KeyCode key) { return key != KeyCode::Tab; }

 private:
  std::string text_;
  Status status_ = Status::LostFocus;
  bool multiline_ = false;
  bool secure_ = false;
};

}  // namespace OrvanEngine
