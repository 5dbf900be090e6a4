#include "ui/scripting/lua_n_tools.h"

#include "base/log.h"
#include "resources/loader/res_loader.h"
#include "resources/log/qv_debug.h"
#include "script-host/behaviours/lua_behaviour.h"
#include "script-host/vm/lua_instance.h"
#include "script-host/vm/lua_wrapper.h"
#include "ui/common/vexa_tools.h"
#include "ui/helpers/ui_prefab_dummy.h"

namespace client {

using namespace OrvanEngine;

namespace {

// A function of this library is a way to find the template, a way to place it, and a result.
// Its arguments are the parent, the path and, where the placing needs one, a position.

constexpr int kParent = 1;
constexpr int kPath = 2;
constexpr int kPosition = 3;

enum class Path { kUi, kPack };

Ref<GameObject> LoadTemplate(Path kind, const std::string& path) {
  const Ref<GameObject> found =
      ResLoader::Load<GameObject>(kind == Path::kUi ? UIPrefabDummy::GetUIPrefabPath(path) : path);
  if (!found) base::LogError("prefab path wrong:{}{}", path, LuaInstance::AtRunningScript());
  return found;
}

/// What is no scene object stands for no parent.
Handle<GameObject> Parent(LuaState lua) { return Cast<GameObject>(lua.ToUserDataObject(kParent)); }

Handle<GameObject> AtParentOrigin(LuaState lua, GameObject& prefab) {
  return VEXATools::AddChildNotLoseScale(Parent(lua), &prefab, "");
}

Handle<GameObject> AsAuthored(LuaState lua, GameObject& prefab) {
  return VEXATools::AddChildNotLoseAnything(Parent(lua), &prefab, "");
}

/// The template itself moves, so later copies of it start from there too.
Handle<GameObject> AsMovedTo(LuaState lua, GameObject& prefab) {
  prefab.transform().set_position(lua.To<Vector3>(kPosition));
  return AsAuthored(lua, prefab);
}

Handle<GameObject> AtWorldPosition(LuaState lua, GameObject& prefab) {
  return VEXATools::AddChildWithPosition(Parent(lua), &prefab, lua.To<Vector3>(kPosition));
}

Handle<GameObject> AtLocalPosition(LuaState lua, GameObject& prefab) {
  const Handle<GameObject> parent = Parent(lua);
  const auto position = lua.To<Vector3>(kPosition);
  return VEXATools::AddChildWithPosition(
      parent, &prefab, parent ? parent->transform().TransformPoint(position) : position);
}

enum class Result {
  kObject,
  kTable,            ///< Without a behaviour, the log names the template.
  kTableOfInstance,  ///< The same, but it names the new object.
};

template <Path kKind, Handle<GameObject> kPlace(LuaState, GameObject&), Result kResult>
int AddChild(LuaState lua) {
  const Ref<GameObject> prefab = LoadTemplate(kKind, lua.ToString(kPath));
  if (!prefab) return 0;
  const Handle<GameObject> instance = kPlace(lua, *prefab);
  if (!instance) return 0;  // It destroyed itself as it woke.

  if constexpr (kResult == Result::kObject) {
    lua.Push(instance);
  } else if (const Handle<LuaBehaviour> behaviour = instance->GetComponent<LuaBehaviour>()) {
    behaviour->InitSelfTable();  // Under an inactive parent it has yet to wake.
    lua.Push(behaviour->Object_ref());
  } else {
    const Object& named = kResult == Result::kTable ? *prefab : *instance;
    QVDebug::Log("There is No LuaBehaviour on new GameObj." + named.get_name());
    return 0;
  }
  return 1;
}

template <Path kKind>
Handle<GameObject> AddRoot(const std::string& path) {
  const Ref<GameObject> prefab = LoadTemplate(kKind, path);
  return prefab ? Object::Instantiate(prefab) : nullptr;
}

}  // namespace

void LuaNTools::RegisterToLua(LuaState lua) {
  using enum Path;
  using enum Result;
  LuaWrapper::RegisterToLua(
      lua, "LuaNTools",
      {
          {"AddChild", Entry<&AddChild<kUi, AtParentOrigin, kTable>>},
          {"AddChildWithPosition", Entry<&AddChild<kPack, AtWorldPosition, kTable>>},
          {"AddChildWithLocalPosition", Entry<&AddChild<kPack, AsMovedTo, kTable>>},
          {"AddChildNotLose", Entry<&AddChild<kUi, AsAuthored, kTable>>},
          {"AddChildByResourcesPath", Entry<&AddChild<kPack, AsAuthored, kTableOfInstance>>},
          {"AddChildNoBehaviour", Entry<&AddChild<kUi, AsAuthored, kObject>>},
          {"AddChildByResourcesPathNoBehaviour", Entry<&AddChild<kPack, AsAuthored, kObject>>},
          {"AddEffect", Entry<&AddChild<kPack, AtWorldPosition, kObject>>},
          {"AddEffectLocal", Entry<&AddChild<kPack, AtLocalPosition, kObject>>},
          {"AddNoChild", Entry<&AddRoot<kUi>>},
          {"AddByResourcePath", Entry<&AddRoot<kPack>>},
      });
}

}  // namespace client
