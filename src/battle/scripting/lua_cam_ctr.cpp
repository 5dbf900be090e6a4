/*
 * Converts script positions through the battle camera. The camera is looked up again on every
 * call, the argument is flattened to x and y, and the Vector3 that the camera returns is the
 * script's result.
 */
#include "battle/scripting/lua_cam_ctr.h"

#include "base/error.h"
#include "battle/camera/camera_control.h"
#include "script-host/vm/lua_wrapper.h"

namespace client {
namespace {

using OrvanEngine::Vector2;
using OrvanEngine::Vector3;

Vector2 FlatVector(const Any& pos) {
  if (const Vector3* const v3 = pos.Unbox<Vector3>()) return *v3;
  if (const Vector2* const v2 = pos.Unbox<Vector2>()) return *v2;
  base::Fail("LuaCamCtr: expected a vector, but got {}", pos.ToString());
}

const CameraControl& Camera() {
  if (!CameraControl::Instance) base::Fail("LuaCamCtr: there is no battle camera");
  return *CameraControl::Instance;
}

// The camera is fetched before the argument is unboxed, so when both are wrong the error is the
// one about the camera.
Vector3 WorldToScreenPos(Any pos) { return Camera().WorldToScreenPos(FlatVector(pos)); }
Vector3 WorldToScreenPosWTP(Any pos) { return Camera().WorldToScreenPosWTP(FlatVector(pos)); }

}  // namespace

void LuaCamCtr::RegisterToLua(LuaState lua) {
  lua_ = lua;
  LuaWrapper::RegisterToLua(lua, "LuaCamCtr",
                            {
                                {"WorldToScreenPos", EntryFromTop<&WorldToScreenPos>},
                                {"WorldToScreenPosWTP", EntryFromTop<&WorldToScreenPosWTP>},
                            });
}

}  // namespace client
