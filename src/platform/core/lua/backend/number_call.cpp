#include "platform/core/lua/backend/stock_lua.h"

// The VM's own layout of its stack and closures, to read the common case where the entries of its
// API would each look up the index again.
#include <lobject.h>
#include <lstate.h>

namespace core {

const void* LuaAPI::ReadNumberCall(lua_State* L, std::size_t size, void** block, int first,
                                   std::span<double> numbers) {
  // As BlockOfSize(L, 1, size): an id has no length.
  if (size != 0) {
    const TValue* const self = L->base;
    *block = self < L->top && ttisuserdata(self) && uvalue(self)->len == size
                 ? static_cast<void*>(rawuvalue(self) + 1)
                 : nullptr;
  }

  const TValue* argument = L->base + (first - 1);
  for (double& number : numbers) {
    const double value = argument < L->top && ttisnumber(argument)
                             ? nvalue(argument)
                             : ::lua_tonumber(L, static_cast<int>(argument - L->base) + 1);
    number = lua_Fix32ToFloat(DoubleToFix32(value));
    ++argument;
  }

  const Closure* const running = clvalue(L->ci->func);
  if (running->c.nupvalues >= 1 && ttislightuserdata(&running->c.upvalue[0])) {
    return pvalue(&running->c.upvalue[0]);
  }
  return ::lua_touserdata(L, kFirstUpvalue);
}

}  // namespace core
