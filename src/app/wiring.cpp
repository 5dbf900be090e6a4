#include "app/wiring.h"

#include <utility>

#include "bindings/fast/custom_raw_func_dic.h"
#include "bindings/registry/lua_wrappers_register_to_lua.h"
#include "network/connection/lua_network.h"
#include "network/ping/ping_manager.h"
#include "network/records/lua_record_file.h"
#include "resources/scenes/scene_loader.h"
#include "script-host/driver/global_update.h"
#include "script-host/vm/lua_init_ctr.h"
#include "script-host/vm/register_lua_wrapper.h"

namespace client {
namespace {

void WireBindings() {
  LuaInitCtr::setup.fast_bindings = &CustomRawFuncDic::GetRawFuncDic;
  RegisterLuaWrapper::publish_binding = &LuaWrappersRegisterToLua::PublishByName;
}

/// In the order in which the game's scripts get them.
void WireGameLibraries() {
  LuaInitCtr::setup.game_libraries = {
      &LuaNetwork::RegisterToLua,
      &LuaRecordFile::RegisterToLua,
      &LuaRecordReader::RegisterToLua,
  };
}

void WireDriver() {
  DriverServices& driver = GlobalUpdate::services();
  driver.load_scene.Add([](const std::string& name) { SceneLoader::Instance().LoadScene(name); });

  driver.update.Add([] { PingManager::Instance().UpdatePingServer(); });
  driver.update.Add(&LuaNetwork::Update);
  driver.late_update.Add(&LuaNetwork::SendByteThisFrame);
}

}  // namespace

void WireSubsystems() {
  static bool wired = false;
  if (std::exchange(wired, true)) return;

  WireBindings();
  WireGameLibraries();
  WireDriver();
}

}  // namespace client
