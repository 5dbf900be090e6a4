/*
 * Passes the running VM and a binding name to the publish_binding delegate, and logs the name if
 * nothing was published.
 */
#include "script-host/vm/register_lua_wrapper.h"

#include "base/log.h"
#include "script-host/vm/lua_instance.h"

namespace client {

void RegisterLuaWrapper::RegisterAllWrapperClassFromHost() {
  RegisterClass(LuaWrappersRegisterToLuaClassName);
}

void RegisterLuaWrapper::RegisterClass(const std::string& luaWrapperName) {
  // The delegate is tested first, so a call made before the application has set it ends in the
  // log.
  if (!publish_binding || !publish_binding(LuaInstance::instance().Get(), luaWrapperName)) {
    base::LogError("未找到类:{}", luaWrapperName);
  }
}

}  // namespace client
