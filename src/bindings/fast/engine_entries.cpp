/*
 * Fills the fast-binding table for the engine's own classes: game objects, transforms, colliders,
 * bounds, time and behaviours. Most rows bind the member directly. Four go through the functions
 * below, which log a missing target, skip a needless change or replace a nil argument.
 */
#include "bindings/fast/custom_raw_func_dic.h"
#include "platform/engine/math/bounds.h"
#include "platform/engine/physics/collider_2d.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/scene/transform.h"

namespace client {

using namespace OrvanEngine;
using base::TypeOf;

namespace {

void GObjSetActive(LuaState lua, Handle<GameObject> object, bool active) {
  // A handle tests false for a destroyed object too. If the userdata at index 1 still yields an
  // object while the handle is empty, the object was there and has been destroyed.
  const bool is_destroyed = !object && lua.ToUserDataObject(1);
  if (is_destroyed) return ReportToScripts(lua, "obj is destroy");
  // SetActive runs just when the flag changes: asking for true on an object whose activeSelf is
  // already true does nothing.
  if (object->get_activeSelf() != active) object->SetActive(active);
}

Handle<Transform> GobjGetTransformValue(LuaState lua, Handle<GameObject> object) {
  // The report is followed by a null handle, so the script gets a result it can test.
  if (object) return object->get_transform();
  ReportToScripts(lua, "[CustomRawFuncDic] GobjGetTransformValue obj is null!");
  return nullptr;
}

void TransformSetLocalScaleValue(LuaState lua, Handle<Transform> transform, Vector3 scale) {
  if (transform) return transform->set_localScale(scale);
  ReportToScripts(lua, "[CustomRawFuncDic] TransformSetLocalScaleValue transform is null!");
}

void TransformSetpositionValue(Transform& transform, std::optional<Vector3> position) {
  // A nil position moves the transform to a default Vector3; it does not leave it where it was.
  transform.set_position(position.value_or(Vector3()));
}

}  // namespace

void AddEngineEntries(FastBindings& table) {
  table[TypeOf<GameObject>()] = {
      {"SetActive", Entry<&GObjSetActive>},
      {"get_transform", Entry<&GobjGetTransformValue>},
      {"get_activeInHierarchy", Entry<&GameObject::get_activeInHierarchy>},
      {"set_name", Entry<&GameObject::set_name>},
  };
  table[TypeOf<Transform>()] = {
      {"set_localEulerAngles", Entry<&Transform::set_localEulerAngles>},
      {"set_localScale", Entry<&TransformSetLocalScaleValue>},
      {"set_position", Entry<&TransformSetpositionValue>},
      {"get_position", Entry<&Transform::get_position>},
      {"set_localPosition", Entry<&Transform::set_localPosition>},
      {"get_localPosition", Entry<&Transform::get_localPosition>},
      {"get_localScale", Entry<&Transform::get_localScale>},
      {"Find", Entry<&Transform::Find>},
  };
  table[TypeOf<Collider2D>()] = {{"get_bounds", Entry<&Collider2D::get_bounds>}};
  table[TypeOf<Bounds>()] = {{"get_size", Entry<&Bounds::get_size>}};
  // This list has to be filled before the line below copies it. An entry added to Time after that
  // copy would not reach Component.
  table[TypeOf<Time>()] = {
      {"get_realtimeSinceStartup", Entry<&Time::get_realtimeSinceStartup>},
      {"get_timeSinceLevelLoad", Entry<&Time::get_timeSinceLevelLoad>},
  };
  // Scripts also ask the component class for the time.
  table[TypeOf<Component>()] = table[TypeOf<Time>()];
  // Classes derived from Behaviour do not pick this up; each would need a row of its own.
  table[TypeOf<Behaviour>()] = {{"set_enabled", Entry<&Behaviour::set_enabled>}};
}

}  // namespace client
