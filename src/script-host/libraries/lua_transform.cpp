#include "script-host/libraries/lua_transform.h"

#include <cmath>

#include "platform/engine/scene/transform.h"
#include "script-host/vm/lua_wrapper.h"

namespace client {

using namespace OrvanEngine;

namespace {

/// Through the scripts' own log, which adds their stack.
void ReportDestroyed(LuaState lua) { lua.L_DoString("LuaDebug.LogError('obj is destroy')"); }

void SetLocalPos(Transform& transform, float x, float y, float z) {
  transform.set_localPosition({x, y, z});
}

void SetObjLocalPosXY(LuaState lua, Handle<GameObject> object, float x, float y) {
  if (!object) return ReportDestroyed(lua);
  Transform& transform = object->transform();
  transform.set_localPosition({x, y, transform.get_localPosition().z});
}

void CopyGObjPos(GameObject& to, GameObject& from) {
  to.transform().set_position(from.transform().get_position());
}

void SetObjTrans(LuaState lua, Handle<Transform> to, Handle<Transform> from) {
  if (!to || !from) return ReportDestroyed(lua);
  to->set_position(from->get_position());
}

void SetScaleXDir(GameObject& object, float direction) {
  Vector3 scale = object.transform().get_localScale();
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
                                {"CopyGObjPos", Entry<&CopyGObjPos>},
                                {"SetObjTrans", Entry<&SetObjTrans>},
                                {"SetScaleXDir", Entry<&SetScaleXDir>},
                                {"SetRotEuler", Entry<&SetRotEuler>},
                            });
}

}  // namespace client
