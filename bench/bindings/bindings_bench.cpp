/*
 * Compares the generated Lua bindings with the least that Lua's C API needs for the same work.
 * CompareCalls puts one Mover into a VM twice, as "generated" and as "bare", and runs the same Lua
 * loop on both, so the difference lies in the binding. The publication benchmark instead times the
 * registration of the bound types against storing an equal number of plain C functions.
 */
#include "bindings/generated/generated_binding.h"
#include "bindings/mover.h"
#include "bindings/registry/lua_wrappers_register_to_lua.h"
#include "script-host/vm/lua_init_ctr.h"
#include "script-host/vm/lua_instance.h"
#include "support/bench.h"

// The baselines call Lua itself. It comes last, since it makes macros of some of our names.
#include <lua.hpp>

using namespace client;
using OrvanEngine::Vector3;

namespace {

// Registry reference to the metatable of Vector3. CompareCalls sets it for its own VM before any
// loop runs, and BareGetPosition relies on it.
int vector_metatable;

// Expects a userdata that holds a Mover* at index 1 and numbers at 2 to 4, and checks none of it,
// which is what makes it the baseline. The returned 0 is the number of Lua results.
int BareMoveTo(lua_State* L) {
  Mover* const mover = *static_cast<Mover**>(lua_touserdata(L, 1));
  mover->MoveTo(static_cast<float>(lua_tonumber(L, 2)), static_cast<float>(lua_tonumber(L, 3)),
                static_cast<float>(lua_tonumber(L, 4)));
  return 0;
}

int BareGetPosition(lua_State* L) {
  const Mover* const mover = *static_cast<Mover**>(lua_touserdata(L, 1));
  *static_cast<Vector3*>(lua_newuserdata(L, sizeof(Vector3))) = mover->get_position();
  lua_rawgeti(L, LUA_REGISTRYINDEX, vector_metatable);
  lua_setmetatable(L, -2);
  return 1;
}

lua_State* NewVm() {
  LuaInitCtr::PrepareLuaState();
  return LuaInstance::instance().Get().GetLuaPtr();
}

/// Runs one call in a loop, on a mover with the generated binding and on one with bare functions.
/// Both give vectors the same metatable: their class table.
void CompareCalls(std::string_view what, double target, std::string_view call) {
  lua_State* const L = NewVm();
  const LuaState lua(L);
  GeneratedBinding::Of(*base::TypeOf<Mover>()).RegisterToLua(lua);
  GeneratedBinding::Of(*base::TypeOf<Vector3>()).RegisterToLua(lua);
  lua_getglobal(L, "Vector3");
  // luaL_ref pops the table and keeps it in the registry, so the baseline fetches it by an integer
  // index instead of a global's name.
  vector_metatable = luaL_ref(L, LUA_REGISTRYINDEX);

  const auto mover = MakeRef<Mover>();
  lua.Push(mover);
  lua.SetGlobal("generated");
  LuaWrapper::RegisterToLua(lua, "Bare",
                            {{"MoveTo", BareMoveTo}, {"get_position", BareGetPosition}});
  // A call such as m:MoveTo(...) on a userdata looks the method up through __index of its
  // metatable. Without this line the loop would find no method.
  lua.L_DoString("Bare.__index = Bare");
  *static_cast<Mover**>(lua_newuserdata(L, sizeof(Mover*))) = mover.get();
  // The userdata still lies on the stack, so once the metatable is pushed it is at -2. It borrows
  // the pointer and does not count as an owner: the local mover must live until the loops are
  // done.
  lua.GetGlobal("Bare");
  lua.SetMetaTable(-2);
  lua.SetGlobal("bare");

  // The loop runs inside Lua, so the cost of entering it from C++ is spread over 50,000 calls.
  lua.L_DoString(fmt::format("function Loop(m) for i = 1, 50000 do m:{} end end", call));
  const LuaRef loop = LuaRef::Global("Loop");
  const LuaRef generated = LuaRef::Global("generated");
  const LuaRef bare = LuaRef::Global("bare");
  bench::ReportRatio(what, target, {[&] { loop.Call(generated); }}, {[&] { loop.Call(bare); }});
}

// Makes one table per type and one closure per bound name. BareMoveTo stands in for all of them,
// because the functions are stored here and not called.
void StoreBareClosures(lua_State* L, const std::vector<const base::TypeInfo*>& types) {
  for (const base::TypeInfo* type : types) {
    lua_newtable(L);
    for (const BoundFunction& bound : GeneratedBinding::Of(*type).functions()) {
      lua_pushcfunction(L, BareMoveTo);
      lua_setfield(L, -2, bound.name.c_str());
    }
    lua_setglobal(L, type->name);
  }
}

}  // namespace

SK_BENCHMARK(GeneratedCall) {
  CompareCalls("a generated call with three numbers / an unchecked hand-written one", 1.3,
               "MoveTo(i, 2.5, -3)");
}

SK_BENCHMARK(VectorResult) {
  CompareCalls("a generated call that returns a vector / a bare userdata with its metatable", 1.5,
               "get_position()");
}

SK_BENCHMARK(Publication) {
  const std::vector<const base::TypeInfo*> types = LuaWrappersRegisterToLua::BoundTypes();
  bench::ReportCostRatio(
      "publishing all bindings / storing as many bare closures", 1.5,
      [] {
        // The VM is made before the timing starts, on this side and on the other.
        const LuaState lua(NewVm());
        return bench::Seconds([&] { LuaWrappersRegisterToLua::RegisterToLua(lua); });
      },
      [&] {
        lua_State* const L = NewVm();
        return bench::Seconds([&] { StoreBareClosures(L, types); });
      });
}
