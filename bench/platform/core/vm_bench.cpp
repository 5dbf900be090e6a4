// The VM that we build from source, held against Debian's packaged build of the same Lua: the same
// code, built with other flags (ours round alike on every CPU). The packaged library is loaded at
// run time, with its own copies of every symbol, so that both live in one process.

#include <dlfcn.h>
#include <lua.hpp>

#include "base/error.h"
#include "support/bench.h"

namespace {

constexpr char kPackagedLibrary[] = "liblua5.1-c++.so.0";
constexpr int kCalls = 10'000;
constexpr int kSteps = 200'000;

constexpr char kScript[] = R"(
  function add(a, b) return a + b end

  -- What battle rules do: whole numbers and fractions, with remainders.
  function arithmetic(steps)
    local x, y = 0, 1
    for i = 1, steps do
      x = (x + i * 0.5) % 97.3 + i / 3 - x * 0.25
      y = y * 1.0001 % 1000 + (i % 7) - 3
    end
    return x + y
  end
)";

/// The few functions of Lua's API that the benchmarks call, from one build or the other.
struct Lua {
  decltype(&::luaL_newstate) newstate;
  decltype(&::luaL_openlibs) openlibs;
  decltype(&::luaL_loadstring) loadstring;
  decltype(&::lua_pcall) pcall;
  decltype(&::lua_getfield) getfield;
  decltype(&::lua_pushnumber) pushnumber;
  decltype(&::lua_tonumber) tonumber;
  decltype(&::lua_settop) settop;
  decltype(&::lua_close) close;
};

constexpr Lua kOurs = {::luaL_newstate, ::luaL_openlibs, ::luaL_loadstring,
                       ::lua_pcall,     ::lua_getfield,  ::lua_pushnumber,
                       ::lua_tonumber,  ::lua_settop,    ::lua_close};

template <class F>
F Find(void* library, const char* name) {
  void* const function = dlsym(library, name);
  if (!function) base::Fail("{} has no {}", kPackagedLibrary, name);
  return reinterpret_cast<F>(function);
}

/// The packaged build's functions. Deep binding keeps its calls among its own.
Lua Packaged() {
  void* const library = dlopen(kPackagedLibrary, RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
  if (!library) base::Fail("Cannot load {}: {}", kPackagedLibrary, dlerror());
#define SK_FIND(function) Find<decltype(&::function)>(library, #function)
  return {SK_FIND(luaL_newstate), SK_FIND(luaL_openlibs), SK_FIND(luaL_loadstring),
          SK_FIND(lua_pcall),     SK_FIND(lua_getfield),  SK_FIND(lua_pushnumber),
          SK_FIND(lua_tonumber),  SK_FIND(lua_settop),    SK_FIND(lua_close)};
#undef SK_FIND
}

/// A state of one build with the script loaded, which calls the script's functions.
class Vm {
 public:
  explicit Vm(const Lua& lua) : lua_(lua), L_(lua.newstate()) {
    lua_.openlibs(L_);
    if (lua_.loadstring(L_, kScript) != 0 || lua_.pcall(L_, 0, 0, 0) != 0) {
      base::Fail("The benchmark's script does not run");
    }
  }
  ~Vm() { lua_.close(L_); }
  Vm(const Vm&) = delete;
  Vm& operator=(const Vm&) = delete;

  double Call(const char* function, double first, double second) const {
    lua_.getfield(L_, LUA_GLOBALSINDEX, function);
    lua_.pushnumber(L_, first);
    lua_.pushnumber(L_, second);
    if (lua_.pcall(L_, 2, 1, 0) != 0) base::Fail("{} failed", function);
    const double result = lua_.tonumber(L_, -1);
    lua_.settop(L_, 0);
    return result;
  }

 private:
  Lua lua_;
  lua_State* L_;
};

}  // namespace

SK_BENCHMARK(ScriptVm) {
  const Vm ours(kOurs);
  const Vm packaged(Packaged());
  if (ours.Call("arithmetic", 1000, 0) != packaged.Call("arithmetic", 1000, 0)) {
    base::Fail("The two builds do not agree on x86-64");
  }

  const auto calls = [](const Vm& vm) {
    return [&vm] {
      for (int i = 0; i < kCalls; ++i) benchmark::DoNotOptimize(vm.Call("add", i, 1));
    };
  };
  bench::ReportRatio("a script call, our VM / Debian's packaged build", 1.05, {calls(ours), kCalls},
                     {calls(packaged), kCalls});

  const auto loop = [](const Vm& vm) {
    return [&vm] { benchmark::DoNotOptimize(vm.Call("arithmetic", kSteps, 0)); };
  };
  bench::ReportRatio("a step of a script's arithmetic loop, our VM / Debian's packaged build", 1.05,
                     {loop(ours), kSteps}, {loop(packaged), kSteps});
}
