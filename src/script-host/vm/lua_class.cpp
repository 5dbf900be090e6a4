/*
 * Builds the Lua table for a host type and keeps the list of such classes for each VM.
 * RegisterLuaClass begins a class and leaves its table on the stack, the registering calls fill
 * it, and EndRegisterClass takes it off again. Closures for reflected members carry a number that
 * leads back to the class and the member.
 */
#include "script-host/vm/lua_class.h"

#include "base/error.h"

namespace client {

LuaClass::LuaClass(LuaState lua, const base::TypeInfo& type, int index, int expected_members)
    : register_type_(type), classIndex(index), lua_(lua) {
  constexpr int kMetamethods = 2;
  LuaAPI::lua_createtable(lua.GetLuaPtr(), 0, expected_members + kMetamethods);
  lua.PushValue(-1);
  lua.SetField(-2, "__index");
}

void LuaClass::RegisterFuncByRawFunc(std::string_view name, HostFunction function) {
  lua_.PushLuaClosure(function);
  lua_.SetField(-2, name);
}

void LuaClass::RegisterFuncByMethodInfo(std::string_view name, const base::MethodInfo& method,
                                        HostFunction dispatch) {
  methods_.push_back(&method);
  // The number is the place in the list just appended to, so entries must never be moved or
  // removed.
  StoreClosure(name, methods_.size() - 1, dispatch);
}

void LuaClass::RegisterField(const base::FieldInfo& field, HostFunction dispatch) {
  fields_.push_back(&field);
  StoreClosure(field.name, fields_.size() - 1, dispatch);
}

void LuaClass::StoreClosure(std::string_view name, std::size_t member, HostFunction dispatch) {
  // Member 3 of class 5 packs to 5 + 3 * 65536 = 196613, and SpritInt gives back 5 and 3.
  lua_.PushRawNumber(MergeInt(static_cast<int>(member), classIndex));
  lua_.PushLuaClosure(dispatch, 1);
  lua_.SetField(-2, name);
}

void LuaClass::EndRegisterClass() {
  RegisterFuncByRawFunc("__gc", &LuaState::GC);
  // L_Ref takes this copy and SetGlobal the original, which leaves the stack as it was before the
  // class began.
  lua_.PushValue(-1);
  type_ref_ = lua_.L_Ref(LuaAPI::LUA_REGISTRYINDEX);
  lua_.SetGlobal(register_type_.name);
}

const base::MethodInfo& LuaClass::method(int number) const { return *base::At(methods_, number); }
const base::FieldInfo& LuaClass::field(int number) const { return *base::At(fields_, number); }

PublishedClasses& PublishedClasses::Of(LuaState lua) {
  void* const classes = LuaAPI::lua_gethostdata(lua.GetLuaPtr());
  if (!classes) base::Fail("This script VM has no classes");
  return *static_cast<PublishedClasses*>(classes);
}

LuaClass* PublishedClasses::RegisterLuaClass(LuaState lua, const base::TypeInfo& type,
                                             int expected_members) {
  // This also holds for a class begun but not ended, whereas Find reports a class only once it has
  // its registry reference.
  if (classesDic_.contains(&type)) return nullptr;
  const int index = static_cast<int>(classesList.size());
  auto& begun =
      classesList.emplace_back(std::make_unique<LuaClass>(lua, type, index, expected_members));
  classesDic_[&type] = begun.get();
  return begun.get();
}

const LuaClass* PublishedClasses::Find(const base::TypeInfo& type) const {
  const auto found = classesDic_.find(&type);
  return found != classesDic_.end() && found->second->is_register() ? found->second : nullptr;
}

const LuaClass& PublishedClasses::At(int classIndex) const {
  return *base::At(classesList, classIndex);
}

}  // namespace client
