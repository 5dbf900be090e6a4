#pragma once

#include <string>

#include "platform/engine/scene/script_component.h"

namespace client {

class UILabel;

/// Reveals its label's text a character at a time, on scaled game time, and tells a receiver when
/// the whole text shows.
///
/// It takes the text when it is enabled, wrapped as the label would wrap it, and works through it
/// after all updates of each frame. A colour symbol is revealed in one step, a full stop and its
/// kin wait four times as long as a letter, and a line break or a backslash takes two characters
/// at once (the escaped "\n" that labels break at). Re-enabling goes on where it stopped; `Reset`
/// starts again from the first character.
class TypewriterEffect : public OrvanEngine::ScriptComponent {
 public:
  int charsPerSecond = 40;  ///< Raised to 1 where it is less, when it is used.
  Handle<UILabel> mLabel;   ///< That of its own object, where none is set.
  /// Told through a LuaMessage with this component as its parameter; no message without one.
  Handle<OrvanEngine::GameObject> EventReceiver;
  std::string CallWhenFinished = "OnEventWithMessage";
  bool IsWriting = true;

  /// Wraps the label's text again and reveals it from the start. Logs and stops without a label
  /// or a font.
  void Reset();
  /// Shows the whole text at once, tells the receiver, and stops.
  void Done();
  /// Whether it has stopped after showing at least a character.
  bool HasDone() const { return !IsWriting && mOffset > 0; }

 protected:
  void OnEnable() override;
  void OnDisable() override { IsWriting = false; }
  void LateUpdate() override;

 private:
  bool FindLabel();
  /// The label's text, wrapped; or, while the label shows a prefix of the text being revealed,
  /// that text, so that a label left half-revealed is not taken for the whole.
  void TakeText();
  void Step();
  void Finish();

  std::u32string mText;
  int mOffset = 0;      // Characters shown.
  float mNextChar = 0;  // The game time of the next step.
};

}  // namespace client
