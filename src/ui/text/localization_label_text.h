#pragma once

#include <string>

#include "ui/text/ui_label.h"

namespace client {

/// Fills a label with the text that the script table `Text` holds under a key. Where that is
/// missing or empty, the label keeps the text that it has.
class LocalizationLabelText : public OrvanEngine::ScriptComponent {
 public:
  Handle<UILabel> textLabel;  ///< By default the object's own.

  const std::string& get_TextKeyID() const { return mTextKeyID; }
  void set_TextKeyID(const std::string& key);

 private:
  void Start() override;
  void Refresh();

  SK_AUTHORED std::string mTextKeyID;
};

}  // namespace client
