/*
 * Wraps the immediate-mode calls in components that keep their own settings. The scroll view draws
 * only a background; it scrolls by setting the rect and firstLine of its content, a text that
 * draws itself.
 */
#include "platform/engine/gui/gui_widgets.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "platform/engine/gui/gui.h"
#include "platform/engine/math/mathf.h"

namespace OrvanEngine {

void GUIButton::OnGUI() {
  if (GUI::Button(rect, caption)) onClick();
}

int GUIText::LineCount() const {
  if (text.empty()) return 0;
  // A final line feed opens no further line: "a\nb" and "a\nb\n" both count 2.
  return static_cast<int>(std::ranges::count(text, '\n')) + (text.back() == '\n' ? 0 : 1);
}

void GUIText::OnGUI() {
  std::size_t from = 0;
  for (int line = 0; line < firstLine && from != std::string::npos; ++line) {
    from = text.find('\n', from);
    if (from != std::string::npos) ++from;
  }
  // Nothing is drawn when firstLine lies past the end of the text.
  if (from == std::string::npos || from >= text.size()) return;
  // At least one line is shown, even in a rect lower than a line.
  const int fitting = std::max(1, base::Truncate(rect.height / GUI::get_lineHeight()));
  std::size_t to = from;  // The line feed after the last line that fits, if any.
  for (int line = 0; line < fitting && to != std::string::npos; ++line) {
    to = text.find('\n', line == 0 ? to : to + 1);
  }
  GUI::Label(rect, text.substr(from, to == std::string::npos ? std::string::npos : to - from));
}

void GUIScrollView::set_verticalNormalizedPosition(float position) {
  // NaN counts as the top.
  position_ = std::isnan(position) ? 1 : Mathf::Clamp01(position);
  PlaceContent();
}

void GUIScrollView::RebuildLayout() {
  if (!content) return;
  const int fitting = std::max(0, base::Truncate(viewport.height / GUI::get_lineHeight()));
  hidden_lines_ = std::max(0, content->LineCount() - fitting);
  PlaceContent();
}

void GUIScrollView::PlaceContent() {
  if (!content) return;
  content->rect = viewport;
  content->firstLine = base::Truncate(std::round((1 - position_) * hidden_lines_));
}

void GUIScrollView::OnGUI() { GUI::Box(viewport, ""); }

}  // namespace OrvanEngine
