/*
 * Gives Lua scripts a table of small functions that move, turn and flip scene objects with plain
 * numbers, and that map positions from the game's camera to the interface's. Each function stands
 * alone and keeps no state between calls; RegisterToLua binds them under one table. Those that
 * take handles test them first, and report a destroyed object in the script log instead of
 * touching it.
 */
#include "ui/scripting/lua_transform.h"

#include <cmath>

#include "platform/engine/render/camera.h"
#include "platform/engine/scene/transform.h"
#include "script-host/vm/lua_wrapper.h"
#include "ui/input/ui_camera.h"

namespace client {

using namespace OrvanEngine;

namespace {

/// Through the scripts' own log, which adds their stack.
void ReportDestroyed(LuaState lua) { lua.L_DoString("LuaDebug.LogError('obj is destroy')"); }

void SetLocalPos(Transform& transform, float x, float y, float z) {
  transform.set_localPosition({x, y, z});
}

// Keeps the present z, so a script can move an object in the plane without disturbing its depth.
void SetObjLocalPosXY(LuaState lua, Handle<GameObject> object, float x, float y) {
  if (!object) return ReportDestroyed(lua);
  Transform& transform = object->transform();
  transform.set_localPosition({x, y, transform.get_localPosition().z});
}

Vector3 GetUILcoalPos(Transform& transform) {
  return UICamera::lastCamera->get_transform()->InverseTransformPoint(transform.get_position());
}

/// The point of the interface's world that is drawn over a point of the game's.
Vector3 GetPosUILcoalWorldPos(Vector3 point, float dx, float dy) {
  // The offset is in the game's world units, since it is added before the projection. Only x and y
  // of the result go on: its z is a depth from the game's camera, which means nothing to the
  // interface's.
  const Vector3 on_screen = Camera::get_main()->WorldToScreenPoint(point + Vector3(dx, dy));
  return UICamera::lastCamera->ScreenToWorldPoint({on_screen.x, on_screen.y, 0});
}

Vector3 GetUILcoalWorldPos(Transform& transform, float dx, float dy) {
  return GetPosUILcoalWorldPos(transform.get_position(), dx, dy);
}

void CopyGObjPos(GameObject& to, GameObject& from) {
  to.transform().set_position(from.transform().get_position());
}

// Copies the world position alone; rotation and scale stay.
void SetObjTrans(LuaState lua, Handle<Transform> to, Handle<Transform> from) {
  if (!to || !from) return ReportDestroyed(lua);
  to->set_position(from->get_position());
}

void SetScaleXDir(GameObject& object, float direction) {
  Vector3 scale = object.transform().get_localScale();
  // Works from the magnitude, so repeating a call does not flip the object back: -1.5 with
  // direction 1 gives 1.5, and with direction 0 gives -1.5.
  scale.x = direction > 0 ? std::abs(scale.x) : -std::abs(scale.x);
  object.transform().set_localScale(scale);
}

void SetRotEuler(GameObject& object, float x, float y, float z) {
  object.transform().set_rotation(Quaternion::Euler(x, y, z));
}

}  // namespace

void LuaTransform::RegisterToLua(LuaState lua) {
  LuaWrapper::RegisterToLua(lua, "LuaTransform",
                            {
                                {"SetLocalPos", Entry<&SetLocalPos>},
                                {"SetObjLocalPosXY", Entry<&SetObjLocalPosXY>},
                                {"GetUILcoalPos", Entry<&GetUILcoalPos>},
                                {"GetUILcoalWorldPos", Entry<&GetUILcoalWorldPos>},
                                {"GetPosUILcoalWorldPos", Entry<&GetPosUILcoalWorldPos>},
                                {"CopyGObjPos", Entry<&CopyGObjPos>},
                                {"SetObjTrans", Entry<&SetObjTrans>},
                                {"SetScaleXDir", Entry<&SetScaleXDir>},
                                {"SetRotEuler", Entry<&SetRotEuler>},
                            });
}

}  // namespace client
