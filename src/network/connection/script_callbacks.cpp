#include "network/connection/script_callbacks.h"

#include <chrono>

#include "platform/engine/scene/time.h"
#include "script-host/vm/lua_instance.h"

namespace client {

using namespace VYN_NET_LIB;

namespace {

/// The function and its three arguments.
constexpr int kHandlerCallSlots = 4;

}  // namespace

CNetStreamReader::Handler ScriptMessageHandler() {
  return [handle = LuaRef::Global("ClientHandleMsg").Get("Handle")](int id, base::ByteView body) {
    // LuaRef::Call without its guard, which a call for no results does not need.
    if (!handle) return;
    const LuaState lua = LuaInstance::instance().Get();
    lua.Reserve(kHandlerCallSlots);
    lua.RawGetI(LuaAPI::LUA_REGISTRYINDEX, handle.index());
    lua.CallTop(id, PinnedBytes(body), static_cast<int>(body.size()));
  };
}

void ScriptConnectionHost::ListenNetwork(const std::string& name, EClientNetWorkState state,
                                         const std::string& ip, int port) {
  listen_network_.Call(name, state, ip, port);
}

float ScriptConnectionHost::DeltaTime() const { return OrvanEngine::Time::get_deltaTime(); }

int ScriptConnectionHost::FrameCount() const { return OrvanEngine::Time::get_frameCount(); }

std::uint32_t ScriptConnectionHost::IClock() const {
  using namespace std::chrono;
  return static_cast<std::uint32_t>(system_clock::now().time_since_epoch() / milliseconds(1));
}

}  // namespace client
