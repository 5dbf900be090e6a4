#pragma once

#include <string>

#include "script-host/behaviours/lua_behaviour.h"

namespace client {

/// Passes presses on to a behaviour's script class, as `eventFunction` chooses:
///
///   empty           "<own name>_OnPress" with true, and with false at the release
///   "OnLongPress"   "<own name>_OnLongPress" likewise, for a press that lasts over 0.3 s
///
/// Unless it is empty, a shorter press is "OnClickSelf" for a behaviour on the same object.
class LuaPressMessageReceiver final : public OrvanEngine::ScriptComponent {
 public:
  Handle<LuaBehaviour> receiverBehaviour;  ///< By default the one on the same object.
  std::string eventFunction;

  void OnPress(bool pressed);

 private:
  void Awake() override;
  void OnEnable() override { SetPressing(false); }
  void Update() override;

  void SetPressing(bool pressing);
  void ReportLongPress(bool pressed);

  float PressTime = 0;
  bool isStartPress = false;  // Pressed, and not yet for long.
};

}  // namespace client
