#pragma once

#include <string>

#include "base/event.h"
#include "platform/engine/gui/gui_behaviour.h"
#include "platform/engine/math/rect.h"

namespace OrvanEngine {

/// Standing controls for developer screens, set up once rather than called every frame: each
/// draws itself through GUI at its place, in pixels from the top left of the screen.

/// A button that raises `onClick` when it is clicked.
class GUIButton : public GUIBehaviour {
 public:
  using ClickHandler = Delegate<void()>;

  Rect rect;
  std::string caption;

  void add_onClick(ClickHandler handler) { onClick.Add(std::move(handler)); }
  void remove_onClick(const ClickHandler& handler) { onClick.Remove(handler); }

 protected:
  void OnGUI() override;

 private:
  Event<> onClick;
};

/// A text on as many lines as it has, from `firstLine` on, as far as `rect` reaches down.
class GUIText : public GUIBehaviour {
 public:
  Rect rect;
  std::string text;
  int firstLine = 0;

  int LineCount() const;

 protected:
  void OnGUI() override;
};

/// Shows its content text in a window of lines over its background, from the top (a position of
/// 1) to the bottom (0). It measures the content only at RebuildLayout.
class GUIScrollView : public GUIBehaviour {
 public:
  Rect viewport;
  Handle<GUIText> content;

  float get_verticalNormalizedPosition() const { return position_; }
  void set_verticalNormalizedPosition(float position);

  /// Takes the content's lines anew, after its text changed, keeping the position.
  void RebuildLayout();

 protected:
  void OnGUI() override;

 private:
  void PlaceContent();

  float position_ = 1;
  int hidden_lines_ = 0;  // That do not fit the viewport, at the last layout.
};

}  // namespace OrvanEngine
