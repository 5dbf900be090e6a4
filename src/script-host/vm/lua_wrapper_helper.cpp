#include "script-host/vm/lua_wrapper_helper.h"

#include "base/text.h"

namespace client {

Any LuaWrapperHelper::ToLuaWrapperUnknownType(LuaState lua, int index) {
  // Objects are tried first, because the type alone would only say userdata. A userdata that holds
  // no object reaches the default case and reads as null.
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

std::optional<char32_t> LuaWrapperHelper::ToLuaWrapperChar(LuaState lua, int index) {
  constexpr std::int64_t kLargestCodePoint = 0x10FFFF;
  if (lua.Type(index) == LuaType::LUA_TSTRING) {
    const std::u32string characters = base::ToUtf32(lua.ToStringView(index));
    // The length counts code points and not bytes, so "中" is one character, while "ab" and an
    // empty text give none.
    if (characters.size() == 1) return characters[0];
  } else if (lua.Type(index) == LuaType::LUA_TNUMBER) {
    const std::int64_t code_point = lua.ToInteger(index);
    // 65 gives 'A', while -1 and 0x110000 lie outside the range and give none.
    if (code_point >= 0 && code_point <= kLargestCodePoint)
      return static_cast<char32_t>(code_point);
  }
  return std::nullopt;
}

Any LuaWrapperHelper::ToLuaWrapperList(LuaState lua, const base::Shape& element, int index) {
  // The arrays read below are empty for a value that is no table, so this test is what tells a
  // wrong value, which gives null, from an empty table, which gives an empty list.
  if (lua.Type(index) != LuaType::LUA_TTABLE) return {};
  switch (element.kind) {
    case base::ShapeKind::kString:
      return lua.ToStringArray(index);
    case base::ShapeKind::kInt32:
      return lua.ToIntArray(index);
    case base::ShapeKind::kFloat:
      return lua.ToFloatArray(index);
    default:
      return {};
  }
}

}  // namespace client
