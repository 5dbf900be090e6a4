#pragma once

#include <string>
#include <utility>

#include "platform/engine/scene/game_object.h"

namespace client {

/// What a value control tells its receiver. A LuaMessageReceiver turns it into a call of the script
/// function "<sender's name>_<functionName>".
class LuaMessage : public HostObject {
 public:
  Handle<OrvanEngine::GameObject> sender;
  std::string functionName;  ///< Empty stands for "Event".
  Any parameter;

  LuaMessage(Handle<OrvanEngine::GameObject> sender, Any parameter, std::string functionName)
      : sender(sender), functionName(std::move(functionName)), parameter(std::move(parameter)) {}

  SK_HOST_SECTION;

  /// The name under which it is sent.
  static constexpr std::string_view kMessageName = "OnEventWithMessage";

  /// Makes one and sends it, unless there is no receiver.
  static void Send(Handle<OrvanEngine::GameObject> receiver, Handle<OrvanEngine::GameObject> sender,
                   Any parameter, std::string functionName) {
    if (!receiver) return;
    receiver->SendMessage(
        kMessageName, MakeRef<LuaMessage>(sender, std::move(parameter), std::move(functionName)));
  }
};

}  // namespace client
