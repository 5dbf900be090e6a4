#pragma once

#include <string>

#include "platform/engine/scene/script_component.h"

namespace client {

class UILabel;

/// Makes the text of its label fit one line of the label's line width, whenever that changed.
class AutoSizeLabel : public OrvanEngine::ScriptComponent {
 public:
  enum class OverSizeType {
    AddPoint,    ///< Cuts the text, and appends "...".
    ShrinkSize,  ///< Takes 2 off the font size at a time, down to 1.
  };

  OverSizeType overSize = OverSizeType::AddPoint;
  int maxLong = 6;             ///< A text of at most this many characters is left as it is.
  bool isSignChanged = false;  ///< Suspends the check of every frame.

  SK_TRANSIENT Handle<UILabel> label;  ///< That of its own object.
  SK_TRANSIENT int fontSize = 0;       ///< The label's first, which short texts go back to.
  SK_TRANSIENT bool fits = false;      ///< The verdict on `outstr`.
  SK_TRANSIENT std::string outstr;     ///< The text that was tried last.

  /// Fits the label's text now.
  void SetNickName();

 protected:
  void Awake() override;

 private:
  void LateUpdate() override;
  std::string Try(std::string text);
  void Cut(std::u32string text);
  void Shrink();
  void Resize(int size);
};

}  // namespace client
