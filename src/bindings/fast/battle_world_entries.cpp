// The entries of the battle scene's bridge, the battle client and the ping service.

#include <utility>

#include "bindings/fast/custom_raw_func_dic.h"
#include "bindings/library/int_ptr.h"
#include "network/battle/game_client.h"
#include "network/ping/ping_manager.h"
#include "platform/battle-world/zuvi_rozi.h"
#include "script-host/vm/entry.h"
#include "script-host/vm/lua_instance.h"

namespace client {

using base::TypeOf;

namespace {

int LSSetSceneRefToHost(LuaState lua) {
  LuaRef scene = LuaRef::At(lua, -1);
  lua.Check<LogicSceneManager>(1).SceneObjRef = std::move(scene);
  return 0;
}

// The world is tied to the VM's main thread, which outlives a coroutine that may be calling.
IntPtr LSInitGameWorld() {
  return IntPtr(ZuviRozi::InitGameWorld(LuaInstance::instance().Get().GetLuaPtr()));
}

void LSDelGameWorld(IntPtr world) { ZuviRozi::DeleteGameWorld(world.ToInt64()); }

// A time-out that the script passes is ignored.
void PingMgrClearPing(PingManager& ping) { ping.ClearPing(0); }

}  // namespace

void AddBattleWorldEntries(FastBindings& table) {
  table[TypeOf<LogicSceneManager>()] = {
      {"SetSceneRefToHost", Entry<&LSSetSceneRefToHost>},
      {"InitGameWorld", Entry<&LSInitGameWorld>},
      {"DelGameWorld", Entry<&LSDelGameWorld>},
  };
  table[TypeOf<GameClient>()] = {
      {"UpdateFPS", Entry<&GameClient::UpdateFPS>},
      {"get_Instance", Entry<&GameClient::get_Instance>},
      {"SetAllowSceneActivation", Entry<&GameClient::SetAllowSceneActivation>},
  };
  table[TypeOf<PingManager>()] = {
      {"HandlePing", Entry<&PingManager::HandlePing>},
      {"ClearPing", Entry<&PingMgrClearPing>},
  };
}

}  // namespace client
