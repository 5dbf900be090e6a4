#pragma once

#include <set>
#include <string>

#include "script-host/behaviours/lua_behaviour.h"
#include "script-host/behaviours/lua_message.h"

// Receivers turn the messages of controls into calls of a behaviour's script class. The functions
// are named after the senders, so that one class serves all controls of a screen. A receiver
// without a behaviour ignores every message.

namespace client {

/// Sets a receiver up: takes the behaviour on its own object unless one is given, and disables the
/// receiver when there is none.
void BindReceiver(OrvanEngine::Behaviour& receiver, Handle<LuaBehaviour>& behaviour);

/// Clicks, swipes and the values of controls. A click whose function the class lacks, most often a
/// misspelt one, is warned of the first time, with the clicked object, the class and the name.
class LuaMessageReceiver final : public OrvanEngine::ScriptComponent {
 public:
  /// "<clicked>_OnClick", or "OnClickSelf" for the receiver's own object.
  void OnClick(Handle<OrvanEngine::GameObject> clicked);
  /// "<own name>_OnClick_<clicked>"
  void FZ2dOnClick(OrvanEngine::GameObject& clicked);
  /// "<sender>_<function name>", with the value.
  void OnEventWithMessage(const LuaMessage& message);
  /// "<own name>_OnSwipe", in whatever direction.
  void OnSwipe();

 private:
  void Awake() override { BindReceiver(*this, lua_behaviour_); }
  void WarnIfMissing(const std::string& function, Handle<OrvanEngine::GameObject> clicked);

  Handle<LuaBehaviour> lua_behaviour_;
  std::set<std::string> missing_;  // The functions warned of.
};

/// "OnDrag<function>", with the pointer's movement.
class LuaDragReceiver final : public OrvanEngine::ScriptComponent {
 public:
  Handle<LuaBehaviour> lua_behaviour_;  ///< By default the one on the same object.
  std::string function;

  void OnDrag(OrvanEngine::Vector2 delta);

 private:
  void Awake() override;
};

/// "OnHover", with whether the pointer is over the object.
class LuaHoverMessageReceiver final : public OrvanEngine::ScriptComponent {
 public:
  void OnHover(bool isOver);

 private:
  void Awake() override { BindReceiver(*this, lua_behaviour_); }

  Handle<LuaBehaviour> lua_behaviour_;
};

/// "OnClickSelf" of the global table that the behaviour names now, whichever class it woke with.
class MsgRecvOnSelfClick final : public OrvanEngine::ScriptComponent {
 public:
  void OnClickSelf();

 private:
  void Start() override { BindReceiver(*this, lua_behaviour_); }

  Handle<LuaBehaviour> lua_behaviour_;
};

}  // namespace client
