#pragma once

#include <string>

#include "script-host/behaviours/lua_behaviour.h"
#include "ui/text/typewriter_effect.h"
#include "ui/text/ui_label.h"

namespace client {

/// One box in a chain of dialogue. A click while its text is still being typed shows the whole
/// text; otherwise it shows the next box or, after the last, tells a script.
class ClickDialog : public OrvanEngine::ScriptComponent {
 public:
  Handle<UILabel> ContentLbl;
  Handle<TypewriterEffect> TypeWriteObj;
  Handle<OrvanEngine::GameObject> ThisDialog;
  Handle<OrvanEngine::GameObject> NextDialog;
  Handle<LuaBehaviour> LuaReciver;
  std::string CallBackFunName = "DialogOver";

  void SetCentent(const std::string& text) { ContentLbl->set_text(text); }

 private:
  SK_HANDLER void OnClick();
};

}  // namespace client
