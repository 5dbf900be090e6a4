/*
 * Finds the button's label when enabled and passes texts on to it, if there is one.
 */
#include "ui/text/ui_button_text.h"

#include "ui/text/ui_label.h"

namespace client {

void UIButtonText::OnEnable() {
  if (!lable) lable = GetComponentInChildren<UILabel>();
}

void UIButtonText::SetText(const std::string& text) {
  if (lable) lable->set_text(text);
}

}  // namespace client
