/*
 * Registers a library of small vector functions with the script VM. Entry adapts each function or
 * engine method to the script stack, while ToTable works on the stack itself. The functions
 * defined here keep no state and take their vectors by value, so a result never changes an
 * argument.
 */
#include "script-host/libraries/host_vector3.h"

#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector2.h"
#include "script-host/vm/lua_wrapper.h"

namespace client {

using namespace OrvanEngine;

namespace {

Vector3 Create(float x, float y, float z) { return {x, y, z}; }
Vector2 GetVector2(float x, float y) { return {x, y}; }

/// A plain table with copies of x, y and z.
int ToTable(LuaState lua) {
  const auto v = lua.To<Vector3>(1);
  lua.NewTable();
  for (const auto& [name, component] : {std::pair{"x", v.x}, {"y", v.y}, {"z", v.z}}) {
    lua.PushNumber(component);
    // SetField takes the number off the stack. The table lies just below it, hence -2.
    lua.SetField(-2, name);
  }
  // The number of results: the table, now on top.
  return 1;
}

// The component is a template argument, so each one yields a function of its own that Entry can
// wrap. The entry "x" reads a Vector3, and "x2" a Vector2.
template <class Vector, float Vector::*kComponent>
float Read(Vector v) {
  return v.*kComponent;
}

// Uses the vector's own ==, which decides whether nearly equal values match.
template <class Vector>
bool Equal(Vector a, Vector b) {
  return a == b;
}

/// From +x toward +y.
Vector2 Rotate(Vector2 v, float degrees) {
  // The vector is turned in 3D about the forward axis and cut back to x and y. Turning (1, 0) by
  // 90 degrees gives about (0, 1).
  return Quaternion::AngleAxis(degrees, Vector3::get_forward()) * Vector3(v);
}

// Not normalized: from (1, 2) to (4, 6) gives (3, 4), where GetNormalizeDir gives (0.6, 0.8).
Vector2 GetDir(Vector2 from, Vector2 to) { return to - from; }
Vector2 GetNormalizeDir(Vector2 from, Vector2 to) { return (to - from).get_normalized(); }
// Saves the square root, so compare it with a squared limit: 25 stands for a distance of 5.
float GetV2DisSqr(Vector2 a, Vector2 b) { return (a - b).get_sqrMagnitude(); }

}  // namespace

void HostVector3::RegisterToLua(LuaState lua) {
  // The dimension does not always show in a name: GetMagnitude and Equal take Vector3, but
  // Normalize, Rotate and Angle take Vector2.
  LuaWrapper::RegisterToLua(lua, "HostVector3",
                            {
                                {"Create", Entry<&Create>},
                                {"Vector3", Entry<&ToTable>},
                                {"GetMagnitude", Entry<&Vector3::get_magnitude>},
                                {"Normalize", Entry<&Vector2::get_normalized>},
                                {"x", Entry<&Read<Vector3, &Vector3::x>>},
                                {"y", Entry<&Read<Vector3, &Vector3::y>>},
                                {"z", Entry<&Read<Vector3, &Vector3::z>>},
                                {"Equal", Entry<&Equal<Vector3>>},
                                {"GetVector2", Entry<&GetVector2>},
                                {"Rotate", Entry<&Rotate>},
                                {"Angle", Entry<&Vector2::Angle>},
                                {"DotVector2", Entry<&Vector2::Dot>},
                                {"EqualVector2", Entry<&Equal<Vector2>>},
                                {"GetV2DisSqr", Entry<&GetV2DisSqr>},
                                {"GetV2Dis", Entry<&Vector2::Distance>},
                                {"NormalizeVector3", Entry<&Vector3::get_normalized>},
                                {"GetDir", Entry<&GetDir>},
                                {"GetNormalizeDir", Entry<&GetNormalizeDir>},
                                {"x2", Entry<&Read<Vector2, &Vector2::x>>},
                                {"y2", Entry<&Read<Vector2, &Vector2::y>>},
                            });
}

}  // namespace client
