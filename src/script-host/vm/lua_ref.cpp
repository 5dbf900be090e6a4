/*
 * Turns script values into registry slots that the host owns, and gives them back. Here a slot is
 * claimed only in Take, which the other makers reach by pushing a value first, and released only
 * in Reset. Both check the VM, because a slot number means nothing in another VM's registry.
 */
#include "script-host/vm/lua_ref.h"

#include "script-host/vm/lua_instance.h"

namespace client {

LuaRef::LuaRef(const LuaRef& other) {
  if (!other) return;
  const LuaState lua = CurrentState();
  const StackGuard guard(lua);
  other.Push(lua);
  *this = Take(lua);
}

// The parameter leaves with the old slot, and its destructor releases it.
LuaRef& LuaRef::operator=(LuaRef other) noexcept {
  std::swap(vm_, other.vm_);
  std::swap(index_, other.index_);
  return *this;
}

LuaRef LuaRef::Take(LuaState lua) {
  LuaRef ref;
  if (lua.IsNoneOrNil(-1) || !LuaInstance::instance().IsCurrent(lua)) {
    lua.Pop();
  } else {
    ref.index_ = lua.L_Ref(LuaAPI::LUA_REGISTRYINDEX);
    ref.vm_ = current_vm_;
  }
  return ref;
}

LuaRef LuaRef::At(LuaState lua, int index) {
  lua.PushValue(index);
  return Take(lua);
}

LuaRef LuaRef::Global(std::string_view name) {
  const LuaState lua = CurrentState();
  const StackGuard guard(lua);
  lua.GetGlobal(name);
  return Take(lua);
}

LuaRef LuaRef::NewTable() {
  const LuaState lua = CurrentState();
  const StackGuard guard(lua);
  lua.NewTable();
  return Take(lua);
}

void LuaRef::Reset() {
  // A stale index is not released: the same number may be in use in the new VM's registry.
  if (*this) CurrentState().L_Unref(LuaAPI::LUA_REGISTRYINDEX, index_);
  vm_ = kNoVm;
}

// Claims a slot of its own for the value, so the number given is not kept and stays the script's
// to release.
void LuaRef::SetIndex(int reference) {
  if (reference == index()) return;
  const LuaState lua = CurrentState();
  const StackGuard guard(lua);
  lua.RawGetI(LuaAPI::LUA_REGISTRYINDEX, reference);
  *this = Take(lua);
}

void LuaRef::Push(LuaState lua) const {
  if (*this && LuaInstance::instance().IsCurrent(lua)) {
    lua.RawGetI(LuaAPI::LUA_REGISTRYINDEX, index_);
  } else {
    lua.PushNil();
  }
}

bool LuaRef::Has(std::string_view field) const {
  if (!*this) return false;
  const LuaState lua = CurrentState();
  const StackGuard guard(lua);
  Push(lua);
  lua.GetField(-1, field);
  return !lua.IsNil(-1);
}

LuaState LuaRef::CurrentState() { return LuaInstance::instance().Get(); }

}  // namespace client
