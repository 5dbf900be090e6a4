// Lock-step peers must compute alike, and C libraries differ in their random numbers and in the
// last bit of their transcendental functions. SLEEF's "cinz" functions are bit-identical
// everywhere.

#include <random>

#include <sleef.h>

#include "platform/core/lua/backend/stock_lua.h"

namespace core {
namespace {

/// The standard fixes this generator's sequence, but not that of its distributions.
using Generator = std::mt19937;

template <auto kFunction>
int Unary(lua_State* L) {
  lua_pushnumber(L, kFunction(luaL_checknumber(L, 1)));
  return 1;
}

template <auto kFunction>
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
    {"acos", Unary<Sleef_cinz_acosd1_u10purec>},
    {"asin", Unary<Sleef_cinz_asind1_u10purec>},
    {"atan", Unary<Sleef_cinz_atand1_u10purec>},
    {"atan2", Binary<Sleef_cinz_atan2d1_u10purec>},
    {"cos", Unary<Sleef_cinz_cosd1_u10purec>},
    {"cosh", Unary<Sleef_cinz_coshd1_u10purec>},
    {"exp", Unary<Sleef_cinz_expd1_u10purec>},
    {"log", Unary<Sleef_cinz_logd1_u10purec>},
    {"log10", Unary<Sleef_cinz_log10d1_u10purec>},
    {"pow", Binary<Sleef_cinz_powd1_u10purec>},
    {"sin", Unary<Sleef_cinz_sind1_u10purec>},
    {"sinh", Unary<Sleef_cinz_sinhd1_u10purec>},
    {"tan", Unary<Sleef_cinz_tand1_u10purec>},
    {"tanh", Unary<Sleef_cinz_tanhd1_u10purec>},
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
