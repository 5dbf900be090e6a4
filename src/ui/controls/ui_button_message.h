#pragma once

#include <string>

#include "platform/engine/scene/script_component.h"

namespace client {

/// The button that reaches the scripts: on its trigger it sends a message, with its own object as
/// the argument. See LuaMessageReceiver for what becomes of "OnClick".
///
/// It judges clicks by itself: a release near the press, and 0.3 s or more after its last click.
class UIButtonMessage : public OrvanEngine::ScriptComponent {
 public:
  enum class Trigger { OnClick, OnMouseOver, OnMouseOut, OnPress, OnRelease };

  static inline float CannelClickDis = 27;  ///< How near, in pixels.

  Handle<OrvanEngine::GameObject> target;
  std::string functionName;  ///< The name of the message; empty for none.
  Trigger trigger = Trigger::OnClick;
  bool includeChildren = false;  ///< Also sends to every active object below the target.

 private:
  SK_HANDLER void OnPress(bool isPressed);
  SK_HANDLER void OnHover(bool isOver);

  bool TakeClick();
  void Send();

  double clickTime = -1;  // On the real clock.
  OrvanEngine::Vector3 pressedPosition;
};

}  // namespace client
