#pragma once

#include <string>

#include "platform/engine/scene/script_component.h"

namespace client {

class UILabel;

/// Lets a script set the text of a button without knowing where in the button its label lies.
class UIButtonText : public OrvanEngine::ScriptComponent {
 public:
  Handle<UILabel> lable;  ///< The first label among its children, where none is set.

  void SetText(const std::string& text);

 protected:
  void OnEnable() override;
};

}  // namespace client
