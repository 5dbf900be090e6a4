/*
 * The four cell getters differ in the script function that they name: by ID or by row index, and
 * with a column name or a column number. CallLuaGetData pushes the arguments, calls the function,
 * and turns its three results into one Any. The two counts go through CallStatic instead, as they
 * need no type character.
 */
#include "resources/scripting/db_lua_data_mgr.h"

#include "script-host/vm/lua_instance.h"

namespace client {
namespace {

// The global is looked up afresh for each call, so a table that scripts put in its place later is
// the one that answers.
LuaRef Manager() { return LuaRef::Global(DBLuaDataMgr::LUA_DATA_MGR); }

/// The value at the top, by the character that stands for its column's type.
Any DecodeTop(LuaState lua, int type, bool is_array) {
  // The type arrives as a character code, so 105 means 'i'. An unknown code gives null, and 'l'
  // disregards the array flag.
  switch (type) {
    case 'd':
    case 's':
    case 't':
      return is_array ? Any(lua.ToStringArray(-1)) : Any(lua.ToString(-1));
    case 'e':
    case 'i':
    case 'r':
      return is_array ? Any(lua.ToIntArray(-1)) : Any(lua.ToInteger(-1));
    case 'f':
      return is_array ? Any(lua.ToFloatArray(-1)) : Any(lua.ToNumber(-1));
    case 'l':
      return lua.ReadLongId(-1);
    default:
      return nullptr;
  }
}

/// The function answers with the type character, the array flag and the value.
Any CallLuaGetData(std::string_view function, const std::string& table, int row, const Any& field) {
  const LuaState lua = LuaInstance::instance().Get();
  const StackGuard guard(lua);
  if (!lua.LuaGetFunc(Manager(), function)) return nullptr;
  lua.Push(table);
  lua.Push(row);
  lua.Push(field);
  // The results lie at -3, -2 and -1: 105, false and 7 become the int 7. Lua fills up missing
  // results with nil, so a function that returns too few gives null.
  lua.PCall(3, 3);
  return lua.IsNil(-1) ? Any() : DecodeTop(lua, lua.ToInteger(-3), lua.ToBoolean(-2));
}

}  // namespace

Any DBLuaDataMgr::GetDataByID(const std::string& dbName, int dataID, const std::string& fieldName) {
  return CallLuaGetData("GetDataByIDWithName", dbName, dataID, fieldName);
}

Any DBLuaDataMgr::GetDataByID(const std::string& dbName, int dataID, int fieldIndex) {
  return CallLuaGetData("GetDataByIDWithIndex", dbName, dataID, fieldIndex);
}

Any DBLuaDataMgr::GetDataByIndex(const std::string& dbName, int dataIndex,
                                 const std::string& fieldName) {
  return CallLuaGetData("GetDataByIndexWithName", dbName, dataIndex, fieldName);
}

Any DBLuaDataMgr::GetDataByIndex(const std::string& dbName, int dataIndex, int fieldIndex) {
  return CallLuaGetData("GetDataByIndexWithIndex", dbName, dataIndex, fieldIndex);
}

int DBLuaDataMgr::GetDataCount(const std::string& dbName) {
  return Manager().CallStatic<int>("GetDataCount", dbName).value_or(0);
}

int DBLuaDataMgr::GetFieldCount(const std::string& dbName) {
  return Manager().CallStatic<int>("GetFieldCount", dbName).value_or(0);
}

}  // namespace client
