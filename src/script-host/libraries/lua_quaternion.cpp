#include "script-host/libraries/lua_quaternion.h"

#include "platform/engine/math/quaternion.h"
#include "script-host/libraries/library_values.h"

namespace client {

using OrvanEngine::Quaternion;

namespace {

Carried<Quaternion> Create(float x, float y, float z, float w) { return {{x, y, z, w}}; }
Carried<Quaternion> Euler(float x, float y, float z) { return {Quaternion::Euler(x, y, z)}; }
Carried<Quaternion> Identity() { return {Quaternion::get_identity()}; }

template <float Quaternion::*kComponent>
float Read(Quaternion q) {
  return q.*kComponent;
}

bool Equal(Quaternion a, Quaternion b) { return a == b; }

}  // namespace

void LuaQuaternion::RegisterToLua(LuaState lua) {
  LuaWrapper::RegisterToLua(lua, "LuaQuaternion",
                            {
                                {"Create", Entry<&Create>},
                                {"Euler", Entry<&Euler>},
                                {"Identity", Entry<&Identity>},
                                {"x", Entry<&Read<&Quaternion::x>>},
                                {"y", Entry<&Read<&Quaternion::y>>},
                                {"z", Entry<&Read<&Quaternion::z>>},
                                {"w", Entry<&Read<&Quaternion::w>>},
                                {"Equal", Entry<&Equal>},
                            });
}

}  // namespace client
