#include "app/wiring.h"

#include <utility>

#include "bindings/fast/custom_raw_func_dic.h"
#include "bindings/registry/lua_wrappers_register_to_lua.h"
#include "script-host/vm/lua_init_ctr.h"
#include "script-host/vm/register_lua_wrapper.h"

namespace client {
namespace {

void WireBindings() {
  LuaInitCtr::setup.fast_bindings = &CustomRawFuncDic::GetRawFuncDic;
  RegisterLuaWrapper::publish_binding = &LuaWrappersRegisterToLua::PublishByName;
}

}  // namespace

void WireSubsystems() {
  static bool wired = false;
  if (std::exchange(wired, true)) return;

  WireBindings();
}

}  // namespace client
