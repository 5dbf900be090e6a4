// Lock-step peers must compute alike, and C libraries differ in their random numbers and in the
// last bit of their transcendental functions. The host's own maths uses the same portable
// functions, so that scripts and host agree as well.

#include "base/portable_math.h"

#include <random>

#include "platform/core/lua/backend/stock_lua.h"

namespace core {
namespace {

/// The standard fixes this generator's sequence, but not that of its distributions.
using Generator = std::mt19937;

template <double (*kFunction)(double)>
int Unary(lua_State* L) {
  lua_pushnumber(L, kFunction(luaL_checknumber(L, 1)));
  return 1;
}

template <double (*kFunction)(double, double)>
int Binary(lua_State* L) {
  const double first = luaL_checknumber(L, 1);
  lua_pushnumber(L, kFunction(first, luaL_checknumber(L, 2)));
  return 1;
}

Generator& GeneratorOf(lua_State* L) {
  return *LuaAPI::lua_touserdata<Generator>(L, lua_upvalueindex(1));
}

double CheckBound(lua_State* L, int index) { return base::Truncate(luaL_checknumber(L, index)); }

int Random(lua_State* L) {
  const int bounds = lua_gettop(L);
  if (bounds > 2) return luaL_error(L, "wrong number of arguments");
  const double fraction = static_cast<double>(GeneratorOf(L)()) / (Generator::max() + 1.0);
  if (bounds == 0) {
    lua_pushnumber(L, fraction);
    return 1;
  }
  const double low = bounds == 2 ? CheckBound(L, 1) : 1;
  const double high = CheckBound(L, bounds);
  luaL_argcheck(L, low <= high, bounds, "interval is empty");
  lua_pushnumber(L, low + std::floor(fraction * (high - low + 1)));
  return 1;
}

int RandomSeed(lua_State* L) {
  const auto seed = base::Truncate<std::int64_t>(luaL_checknumber(L, 1));
  GeneratorOf(L).seed(static_cast<std::uint32_t>(seed));
  return 0;
}

constexpr luaL_Reg kFunctions[] = {
    {"acos", Unary<&base::portable::Acos>},
    {"asin", Unary<&base::portable::Asin>},
    {"atan", Unary<&base::portable::Atan>},
    {"atan2", Binary<&base::portable::Atan2>},
    {"cos", Unary<&base::portable::Cos>},
    {"cosh", Unary<&base::portable::Cosh>},
    {"exp", Unary<&base::portable::Exp>},
    {"log", Unary<&base::portable::Log>},
    {"log10", Unary<&base::portable::Log10>},
    {"pow", Binary<&base::portable::Pow>},
    {"sin", Unary<&base::portable::Sin>},
    {"sinh", Unary<&base::portable::Sinh>},
    {"tan", Unary<&base::portable::Tan>},
    {"tanh", Unary<&base::portable::Tanh>},
    {nullptr, nullptr},
};

constexpr luaL_Reg kRandomFunctions[] = {
    {"random", Random}, {"randomseed", RandomSeed}, {nullptr, nullptr}};

}  // namespace

void OpenPortableMath(lua_State* L) {
  luaL_register(L, LUA_MATHLIBNAME, kFunctions);
  LuaAPI::lua_newuserdata<Generator>(L);
  luaI_openlib(L, nullptr, kRandomFunctions, 1);
  lua_pop(L, 1);
}

}  // namespace core
