/*
 * Looks a key up in the script's text table when the key changes and once at the start, and hands
 * the text to the label.
 */
#include "ui/text/localization_label_text.h"

#include "base/log.h"
#include "script-host/vm/lua_instance.h"

namespace client {

void LocalizationLabelText::set_TextKeyID(const std::string& key) {
  if (key == mTextKeyID) return;
  mTextKeyID = key;
  Refresh();
}

void LocalizationLabelText::Start() {
  if (!textLabel) textLabel = GetComponent<UILabel>();
  if (!textLabel) base::LogError("Need UILabel");
  // Catches up on a key that was set before there was a label.
  Refresh();
}

void LocalizationLabelText::Refresh() {
  if (!textLabel || mTextKeyID.empty()) return;
  const auto text = LuaInstance::instance().text_table_ref.Get<std::string>(mTextKeyID);
  if (!text.empty()) textLabel->set_text(text);
}

}  // namespace client
