#include "resources/scripting/lua_db_table.h"

#include "resources/tables/c_data_mgr.h"
#include "script-host/vm/lua_wrapper.h"

namespace client {
namespace {

void SetLuaTableField(LuaState lua, const std::string& name) {
  const Ref<WDBData> table = CDataMgr::Instance().GetOrCreateDB(name);
  if (!table) return;  // The registry has said why.

  lua.GetGlobal("WDB_" + name);
  if (!lua.IsTable(-1)) base::Fail("There is no global table WDB_{}", name);
  // A copy, since a store can run a script's metamethod.
  for (const auto& [column, number] : WDBData::FieldNames(table->field_names())) {
    lua.PushInteger(number);
    lua.SetField(-2, column);
  }
}

}  // namespace

void LuaDBTable::RegisterToLua(LuaState lua) {
  LuaWrapper::RegisterToLua(lua, "LuaDBTable", {{"SetLuaTableField", Entry<&SetLuaTableField>}});
}

}  // namespace client
