/*
 * Reaches the VM's collector through Lua's global collectgarbage function.
 */
#include "bindings/library/gc.h"

#include "script-host/vm/lua_ref.h"

namespace client {

void GC::Collect() { LuaRef::Global("collectgarbage").Call("collect"); }

std::int64_t GC::GetTotalMemory(bool collect_first) {
  if (collect_first) Collect();
  const double kibibytes = LuaRef::Global("collectgarbage").Call<double>("count").value_or(0);
  // Lua reports units of 1024 bytes, with a fraction.
  return base::Truncate<std::int64_t>(kibibytes * 1024);
}

}  // namespace client
