#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/input/touch_screen_keyboard.h"
#include "platform/engine/math/color.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/script_component.h"

namespace client {

class UILabel;

/// A text field. It has the focus while the input camera has its object selected.
///
/// `MsgReceiver` gets the LuaMessages "OnChangeValue", with the text, and "OnSubmit" and
/// "OnKeyboardClose", with the field. The last two go to its own object first, as plain messages.
///
/// Lengths are weighted: a Chinese ideograph counts 2, any other character 1.
class UIInput : public OrvanEngine::ScriptComponent {
 public:
  /// The names of the messages that all objects get, with the label, when the focus changes.
  static inline std::string OnInputGotFocus = "OnInputGotFocus";
  static inline std::string OnInputLostFocus = "OnInputLostFocus";

  /// By default the first below it. What that shows at the start is the placeholder.
  Handle<UILabel> label;
  int maxChars = 0;  ///< Limits what is typed; 0 or less sets no limit.
  std::string caratChar = "|";
  OrvanEngine::Color activeColor = OrvanEngine::Color::get_white();  ///< Of typed text.
  Handle<OrvanEngine::GameObject> MsgReceiver;
  bool useEscapeCharcter = false;
  float keyBoardHeight = 400;  ///< These two are kept for the scripts.
  int iii = 0;

  /// Unless `useEscapeCharcter` is set, reading it drops the line breaks, turns each backslash into
  /// a slash and drops every "/n", for good.
  std::string get_text();
  void set_text(const std::string& text);

  const std::string& get_DefaultText() const { return mDefaultText; }
  void set_DefaultText(const std::string& text) { mDefaultText = text; }

  bool get_selected() const;
  void set_selected(bool selected);
  void SetFouces() { set_selected(true); }

  /// Finds the label, and takes the placeholder and its colour from it.
  void Init();

  /// The weighted length.
  int CalculatePlaces(std::string_view text) const;
  int CalculateCharNum(char32_t character) const;
  /// The characters that end at a weighted position from `start` to `maxChars`.
  std::string SubstingChinese(std::string_view text, int start, int maxChars) const;

  /// Shows the text; with `isCal`, after cutting it to `maxChars`.
  void UpdateLabel(bool isCal);

  /// The pixels of the screen that the keyboard covers; 400 when the system does not tell.
  int GetKeyboardHeight() const;
  /// Hands the middle of the keyboard's top edge to Client:ReturnKeyBoardTopWorldPos.
  void GetKeyBoardTopWorldPos() const;

  SK_HOST_SECTION;

  /// Whether text comes through a TouchScreenKeyboard, or else through the input camera.
  static inline bool uses_screen_keyboard =
      OrvanEngine::Application::get_platform() == OrvanEngine::RuntimePlatform::Android;

  /// Reports "OnKeyboardClose" if the keyboard goes away while the field still holds it. It must be
  /// started on this component.
  OrvanEngine::Routine CloseKeyboardWhenHide();

 protected:
  void Start() override { Init(); }
  void OnDisable() override;
  void OnApplicationFocus(bool focused) override;

 private:
  SK_HANDLER void OnSelect(bool isSelected);
  SK_HANDLER void OnInput(const std::string& input);
  SK_HANDLER void OnSubmit();

  void Update() override;
  void GainFocus();
  void LoseFocus();
  void StartComposition();
  void ReadKeyboard();
  void FlashCarat();
  void Normalise();
  std::string WithinLimit(std::string_view text) const;
  void ReportChange();
  void Report(const char* event);

  SK_AUTHORED std::string mText;
  SK_AUTHORED std::string mDefaultText;
  OrvanEngine::Color mDefaultColor = OrvanEngine::Color::get_white();
  Ref<OrvanEngine::TouchScreenKeyboard> mKeyboard;
  std::string keyboard_text_;         // As last seen. Normalising makes mText differ from it.
  std::optional<double> next_blink_;  // In game time; none without the focus.
  bool mShowCarat = false;
};

}  // namespace client
