#pragma once

#include <string>

#include "platform/engine/scene/script_component.h"

namespace OrvanEngine {
class Animation;
}

namespace client {

class UISprite;

/// A control of two states, which a click toggles. It reports every change, and its first state
/// when it wakes. Whatever is not set is skipped.
class UICheckbox : public OrvanEngine::ScriptComponent {
 public:
  Handle<OrvanEngine::GameObject> checkObj;       ///< Active while it is checked.
  Handle<UISprite> checkSprite;                   ///< Opaque while it is checked, else clear.
  Handle<OrvanEngine::Animation> checkAnimation;  ///< Forward for a check, else backward.

  /// Gets the message `functionName` with the state: as a LuaMessage "OnChecked" where it has a
  /// LuaMessageReceiver, else as it is. By default the box's own object.
  Handle<OrvanEngine::GameObject> eventReceiver;
  std::string functionName = "OnActivate";

  bool startsChecked = true;
  bool option = false;                  ///< Checking it unchecks all active boxes below its parent.
  bool optionCanBeNone = false;         ///< Lets a click, or `isChecked`, uncheck an option.
  bool needAlphaChangeDuration = true;  ///< Fades the sprite.

  bool get_isChecked() const { return mChecked; }
  void set_isChecked(bool checked);
  /// The same, but it unchecks any option.
  void Set(bool state);

 protected:
  void Awake() override;

 private:
  SK_HANDLER void OnClick();

  void UncheckOthers();
  void ShowSprite(bool state);
  void Report(bool state);
  void Animate(bool forward);

  bool mChecked = true;
};

}  // namespace client
