/*
 * Converts between host and script values where the kind is known only at run time. PushObj goes
 * by an Any's kind, and its objects go on to PushObject, which leaves nil, an unwrapped script
 * value, a table or a userdata. Each userdata made here holds one object pointer and one counted
 * reference, taken in PushHandle; GC is the function that gives such a reference back. The reads
 * at the end go the other way, by a type that the caller names.
 */
#include "script-host/vm/lua_values.h"

#include "base/error.h"
#include "script-host/vm/lua_class.h"
#include "script-host/vm/lua_instance.h"

namespace client {
namespace {

void PushHandle(LuaState lua, HostObject& object) {
  // The userdata block holds just this pointer, and the reference taken next keeps the object
  // alive while the script holds the userdata. Callers must set a metatable afterwards, since its
  // __gc is what returns the reference.
  LuaAPI::lua_newuserdata<HostObject*>(lua.GetLuaPtr()) = &object;
  object.AddReference();
}

// Keys start at 1, so the values {a, b} become t[1] = a and t[2] = b. RawSetI pops the value it
// stores, which leaves the table on top after every turn. An empty list gives an empty table.
void PushList(LuaState lua, const std::vector<LuaRef>& values) {
  lua.NewTable();
  int key = 0;
  for (const LuaRef& value : values) {
    value.Push(lua);
    lua.RawSetI(-2, ++key);
  }
}

void PushObject(LuaState lua, HostObject& object) {
  // This covers the moment of the push only: a userdata made before the object was destroyed still
  // points to it, so readers have to test is_destroyed again.
  if (object.is_destroyed()) return lua.PushNil();
  if (!object.type().base()) {  // Only the root class and boxes of undescribed types.
    if (const auto* one = base::Unbox<LuaObject>(&object)) return one->Index.Push(lua);
    if (const auto* list = base::Unbox<LuaTableObject>(&object)) {
      return PushList(lua, list->IndexList);
    }
  }
  // The result can be ignored, because a type without a published class has already left nil on
  // the stack. Each path through here pushes one value.
  lua.NewClassUserData(&object);
}

// Anything but a table gives an empty vector. Each element is popped before the next read, so a
// negative index still names the table on every turn. To<std::string> copies the text before that
// pop, so nothing returned depends on the stack.
template <class T>
std::vector<T> ToArray(LuaState lua, int index) {
  std::vector<T> elements;
  if (!lua.IsTable(index)) return elements;
  const auto length = static_cast<int>(LuaAPI::lua_objlen(lua.GetLuaPtr(), index));
  for (int key = 1; key <= length; ++key) {
    lua.RawGetI(index, key);
    elements.push_back(lua.To<T>(-1));
    lua.Pop();
  }
  return elements;
}

std::string DescribeValue(LuaState lua, int index) {
  if (const HostObject* object = lua.ToUserDataObject(index)) {
    return (object->is_destroyed() ? "a destroyed " : "") + object->TypeName();
  }
  // In the order of LuaType.
  constexpr const char* kNames[] = {"nothing",    "nil",         "a boolean",  "",
                                    "a number",   "a 64-bit id", "a text",     "a table",
                                    "a function", "a userdata",  "a coroutine"};
  // LuaType starts at -1 for an absent value, hence the shift by one: -1 picks "nothing" and nil,
  // which is 0, picks "a nil"'s slot, the second.
  return kNames[static_cast<int>(lua.Type(index)) + 1];
}

}  // namespace

void lua_values::FailClass(LuaState lua, int index, const base::TypeInfo* wanted) {
  // A negative index is turned into a position counted from the bottom, so that the message names
  // the argument: with 3 values on the stack, -1 gives 3 - 1 + 1 = 3.
  base::Fail("Expected {} as argument {}, but got {}", wanted ? wanted->name : "a host object",
             index > 0 ? index : lua.GetTop() + index + 1, DescribeValue(lua, index));
}

void LuaState::PushObj(const Any& value) const {
  switch (value.kind()) {
    case Any::Kind::kNull:
      return PushNil();
    case Any::Kind::kBool:
      return PushBoolean(value.As<bool>());
    case Any::Kind::kInt32:
      return PushInteger(value.As<int>());
    case Any::Kind::kInt64:
      // A double holds whole numbers exactly only up to 2^53, so 9007199254740993 would turn into
      // 9007199254740992. The id type keeps 64-bit values apart from numbers.
      return PushLongId(value.As<std::int64_t>());
    case Any::Kind::kFloat:
    case Any::Kind::kDouble:
      return PushNumber(value.As<double>());
    case Any::Kind::kString:
      return PushString(value.As<std::string>());
    case Any::Kind::kObject:
      return PushObject(*this, *value.object());
  }
}

bool LuaState::NewClassUserData(HostObject* object) const {
  if (object) return NewTypeClassUserData(object, object->type());
  PushNil();
  return false;
}

// Pushes one value in every case, the userdata or nil, and the result tells which. The type picks
// the metatable and need not be the object's own. A null object gives nil silently, while an
// unpublished type is also logged.
bool LuaState::NewTypeClassUserData(HostObject* object, const base::TypeInfo& type) const {
  const LuaClass* const published = object ? PublishedClasses::Of(*this).Find(type) : nullptr;
  if (!published) {
    if (object) {
      LuaInstance::LogError("-------No Class Found In Lua classesDic--------Type   " +
                            (&type == &object->type() ? object->TypeName() : type.full_name));
    }
    PushNil();
    return false;
  }
  // The order matters: with the userdata pushed first and the metatable above it, SetMetaTable
  // finds the userdata at -2.
  PushHandle(*this, *object);
  RawGetI(LuaAPI::LUA_REGISTRYINDEX, published->type_ref());
  SetMetaTable(-2);
  return true;
}

void LuaState::NewUserDataWithGC(HostObject* object) const {
  if (!object) return PushNil();
  PushHandle(*this, *object);
  // The metatable is made anew for this userdata and has __gc alone, so a script can hold the
  // object and pass it back but finds no members on it.
  NewTable();
  PushLuaClosure(GC);
  SetField(-2, "__gc");
  SetMetaTable(-2);
}

PinnedBytes LuaState::NewUnManageMem(base::ByteView bytes) const {
  // The script gets the bare address, which keeps nothing alive: the bytes must stay in place for
  // as long as a script may use it.
  PushLongId(reinterpret_cast<std::intptr_t>(bytes.data()));
  return PinnedBytes(bytes);
}

int LuaState::GC(lua_State* native) {
  HostObject** const held = LuaAPI::lua_touserdata<HostObject*>(native, 1);
  // The slot is cleared before the release, so a second run on the same userdata finds null and
  // does not drop the reference twice.
  if (held && *held) std::exchange(*held, nullptr)->RemoveReference();
  return 0;
}

std::string_view LuaState::ToStringView(int index) const {
  // The text ends at the first zero byte, so "ab\0cd" reads as "ab"; without one, find gives npos
  // and substr keeps everything. The view borrows the script's own string and must not outlive it.
  const std::string_view text = LuaAPI::lua_tolstring(m_lua, index);
  return text.substr(0, text.find('\0'));
}

std::optional<base::ByteView> LuaState::ToBytes(int index, int length) const {
  const std::optional<base::ByteView> bytes = LuaAPI::lua_topointer(m_lua, index);
  if (!bytes) return std::nullopt;
  // A length of 16 on a buffer of 10 bytes throws, and so does -1, while 0 gives an empty view. No
  // buffer at all is no error and gives none.
  if (length < 0 || static_cast<std::size_t>(length) > bytes->size()) {
    base::Fail("The length {} does not fit a buffer of {} bytes", length, bytes->size());
  }
  return bytes->first(static_cast<std::size_t>(length));
}

std::optional<base::Bytes> LuaState::CopyBytesFromUnManaged(int index, int length) const {
  const std::optional<base::ByteView> bytes = ToBytes(index, length);
  return bytes ? std::optional(base::ToBytes(*bytes)) : std::nullopt;
}

std::vector<int> LuaState::ToIntArray(int index) const { return ToArray<int>(*this, index); }
std::vector<float> LuaState::ToFloatArray(int index) const { return ToArray<float>(*this, index); }
std::vector<std::string> LuaState::ToStringArray(int index) const {
  return ToArray<std::string>(*this, index);
}

// The requested type alone picks the read, whatever the value is, unlike ToLuaWrapperUnknownType,
// which goes by the value. A type outside the cases gives a null Any.
Any LuaState::GetObjByType(LuaAPI::VarType type, int index) const {
  using enum LuaAPI::VarType;
  switch (type) {
    case E_Int:
      return ToInteger(index);
    case E_Float:
      return To<float>(index);
    case E_Double:
      return ToNumber(index);
    case E_Long:
      return ReadLongId(index);
    case E_Bool:
      return ToBoolean(index);
    case E_String:
      return ToStringView(index);
    case E_Object:
      return ToUserDataObject(index);
  }
  return {};
}

}  // namespace client
