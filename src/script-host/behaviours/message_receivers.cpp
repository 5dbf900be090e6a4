/*
 * Builds script function names from senders and events, and calls them through the bound
 * LuaBehaviour. Binding happens when a receiver wakes or starts; the handlers still test for a
 * behaviour, since there may be none. Clicks are checked against the class before the call,
 * because the call itself passes over a missing function in silence.
 */
#include "script-host/behaviours/message_receivers.h"

#include "base/log.h"
#include "script-host/vm/lua_instance.h"

namespace client {

using namespace OrvanEngine;

void BindReceiver(Behaviour& receiver, Handle<LuaBehaviour>& behaviour) {
  if (!behaviour) behaviour = receiver.GetComponent<LuaBehaviour>();
  if (!behaviour) receiver.set_enabled(false);
}

void LuaMessageReceiver::OnClick(Handle<GameObject> clicked) {
  if (!lua_behaviour_) return;
  if (clicked == get_gameObject()) {
    WarnIfMissing("OnClickSelf", clicked);
    lua_behaviour_->CallFunctionWithoutSenderName(clicked, "OnClickSelf");
  } else {
    WarnIfMissing((clicked ? clicked->get_name() : "") + "_OnClick", clicked);
    lua_behaviour_->CallFunction(clicked, "_OnClick");
  }
}

void LuaMessageReceiver::FZ2dOnClick(GameObject& clicked) {
  if (!lua_behaviour_) return;
  // A click on "Tile" received by "Panel" calls "Panel_OnClick_Tile". CallFunction adds the
  // receiver's name itself, so only the warning needs the full name.
  const std::string function = "_OnClick_" + clicked.get_name();
  WarnIfMissing(get_name() + function, &clicked);
  lua_behaviour_->CallFunction(get_gameObject(), function);
}

// Only a class that is there can lack the function.
void LuaMessageReceiver::WarnIfMissing(const std::string& function, Handle<GameObject> clicked) {
  const LuaRef& script_class = lua_behaviour_->Class_ref();
  // The insertion is tested last, so only functions found missing are remembered, and a name
  // already in the set is not warned of again by this receiver.
  if (!script_class || script_class.Has(function) || !missing_.insert(function).second) return;
  base::LogWarning("{} was clicked, but the script class {} has no function {}",
                   clicked ? clicked->get_name() : "An object", lua_behaviour_->ScriptName,
                   function);
}

void LuaMessageReceiver::OnEventWithMessage(const LuaMessage& message) {
  if (!lua_behaviour_) return;
  // A sender "Slider" with the function name "Changed" gives "Slider_Changed"; with an empty one,
  // "Slider_Event".
  const std::string suffix = message.functionName.empty() ? "_Event" : "_" + message.functionName;
  lua_behaviour_->CallFunction(message.sender, suffix, message.parameter);
}

void LuaMessageReceiver::OnSwipe() {
  if (lua_behaviour_) lua_behaviour_->CallFunction(get_gameObject(), "_OnSwipe");
}

void LuaDragReceiver::Awake() {
  // Unlike BindReceiver, this leaves the receiver enabled when there is no behaviour, and OnDrag
  // then logs an error.
  if (!lua_behaviour_) lua_behaviour_ = GetComponent<LuaBehaviour>();
}

void LuaDragReceiver::OnDrag(Vector2 delta) {
  if (!lua_behaviour_) return base::LogError("lua_behaviour_ is null");
  lua_behaviour_->CallFunction(delta, "OnDrag" + function);
}

void LuaHoverMessageReceiver::OnHover(bool isOver) {
  // The null sender keeps the name free of a prefix, and no sender is passed on.
  if (lua_behaviour_) lua_behaviour_->CallFunction(nullptr, "OnHover", isOver);
}

void MsgRecvOnSelfClick::OnClickSelf() {
  if (!lua_behaviour_ || !lua_behaviour_->Object_ref()) return;
  const LuaState lua = LuaInstance::instance().Get();
  const StackGuard guard(lua);
  // Looked up by name at each click, so a table that has replaced the global since Awake is the
  // one used.
  lua.GetGlobal(lua_behaviour_->ScriptName);
  if (!lua.IsTable(-1)) return;
  lua.GetField(-1, "OnClickSelf");
  lua.CallTop(lua_behaviour_->Object_ref());
}

}  // namespace client
