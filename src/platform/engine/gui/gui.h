#pragma once

#include <string>

#include "base/function_ref.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/text/font.h"

namespace OrvanEngine {

/// Immediate-mode controls for developer screens: called from GUIBehaviour::OnGUI, each draws at
/// once over the frame and answers for this frame's input. Places are in pixels of the screen
/// from its top left, y down. Controls are told apart by the order of the calls, so a screen makes
/// the same calls in the same order in every frame.
///
/// A button is clicked when the left mouse button goes down and up again on it. A text area takes
/// the keyboard when it is clicked, until something else is; it shows its text on as many lines as
/// the text has. Texts are drawn with `font` (else the first font loaded) at `fontSize`, in
/// `color`. Without a window nothing is drawn, but input is answered.
///
/// A window is a box with a title bar whose controls are placed from its own top left; it is not
/// moved by the pointer, and windows are not nested.
class SK_STATIC GUI {
 public:
  static inline Color color = {1, 1, 1, 1};                            ///< Of texts.
  static inline Color backgroundColor = {0.25f, 0.25f, 0.25f, 0.85f};  ///< Of buttons and areas.
  static inline int fontSize = 14;

  /// Pixels from one line of text to the next.
  static float get_lineHeight();

  static Ref<Font> get_font();
  static void set_font(Ref<Font> font) { font_ = std::move(font); }

  static void Label(Rect position, const std::string& text);
  static void Box(Rect position, const std::string& text);
  /// True in the frame in which it was clicked.
  static bool Button(Rect position, const std::string& text);
  /// The text, with what was typed into it this frame.
  static std::string TextArea(Rect position, const std::string& text);

  SK_HOST_SECTION;

  /// What a label's text looks like, in place of `fontSize` and `color`.
  struct Style {
    int fontSize = 14;
    Color textColor = {1, 1, 1, 1};
  };
  static void Label(Rect position, const std::string& text, const Style& style);

  /// Draws the window at `clientRect`, titled `text`, and calls `func(id)` for its controls.
  /// Returns where it stands.
  static Rect Window(int id, Rect clientRect, base::FunctionRef<void(int)> func,
                     const std::string& text);

  /// One frame of controls: the behaviours' OnGUI, then their drawing.
  static void RunFrame();

  /// The control that has the keyboard, counted in call order; -1 for none.
  static int keyboard_control();

 private:
  static inline Ref<Font> font_;
};

}  // namespace OrvanEngine
