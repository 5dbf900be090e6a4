#include "script-host/vm/lua_wrapper_helper.h"

namespace client {

Any LuaWrapperHelper::ToLuaWrapperUnknownType(LuaState lua, int index) {
  if (HostObject* object = lua.ToUserDataObject(index)) return object;
  switch (lua.Type(index)) {
    case LuaType::LUA_TBOOLEAN:
      return lua.ToBoolean(index);
    case LuaType::LUA_TNUMBER:
      return lua.ToNumber(index);
    case LuaType::LUA_TID:
      return lua.ReadLongId(index);
    case LuaType::LUA_TSTRING:
      return lua.ToStringView(index);
    default:
      return {};
  }
}

std::int64_t LuaWrapperHelper::ToLuaWrapperLong(LuaState lua, int index) {
  return lua.Type(index) == LuaType::LUA_TUSERDATA ? lua.ReadLongFromUnManaged(index)
                                                   : lua.ReadLongId(index);
}

}  // namespace client
