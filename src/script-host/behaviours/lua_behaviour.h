#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/vector2.h"
#include "platform/engine/scene/script_component.h"
#include "script-host/vm/lua_ref.h"

namespace client {

class LuaBehaviour;

enum class LuaBehaviourType { Normal = -1, Main = 0 };

/// Another behaviour, whose object table is linked into this one's.
struct SK_VALUE LuaBehav {
  Handle<LuaBehaviour> Behav;
  std::string Name;  ///< By default that of its object.
};

/// An engine object that is published into the object table.
struct SK_VALUE LuaGameObject {
  Handle<OrvanEngine::GameObject> Obj;  ///< Without it the entry does not count.
  Handle<OrvanEngine::Object> regObj;   ///< What is published: `Obj`, or "./Obj:Component".
  std::string Name;                     ///< By default that of `regObj`.
  int TypeIndex = 0;                    ///< For editors.
};

/// Gives a scene object a script side: a table of its own, the object table, which inherits from a
/// global table, the script class.
///
/// The class may have "Awake", "Start" and "OnDestroy"; all its functions get the object table
/// first. The global `Client` hears of the last two. Once another VM has been started the behaviour
/// is inert: it calls nothing, at its destruction either.
class LuaBehaviour : public OrvanEngine::ScriptComponent {
 public:
  LuaBehaviourType LuaBehavType = LuaBehaviourType::Normal;  ///< Passed on to `Client`.
  std::string scriptShortPath;  ///< The file that defines the class. It runs once in a VM.
  std::string ScriptName;       ///< The class.
  std::vector<LuaGameObject> lua_params;
  std::vector<LuaBehav> LuaBehavArray;
  bool IsOnClickPassGameObject = false;  ///< Calls get their sender as a last argument.
  bool isArray = false;       ///< `lua_params` become a sequence, and there is no "gameObject".
  bool isBehavArray = false;  ///< `LuaBehavArray` is stored by position, from 1.
  bool isCallAwake = false;

  /// Makes the object table, unless that has been done.
  void InitSelfTable();

  /// The object table's place in the registry.
  int get_Object_ref() const { return IsInitTable ? object_ref_.index() : 0; }
  void set_Object_ref(int reference);

  void RegisterLuaParams(bool asArray);

  /// Stores the object in the object table, publishing its class first if need be.
  void RegComp(OrvanEngine::Object& regObj, const base::Type& type, const std::string& name,
               bool asArray);

  /// Looks up the class's "Update", once for all frames.
  void RefBehaviourFuncs();

  /// Client.<funName>(self, behavType)
  void CallClientFunc(const std::string& funName, LuaBehaviourType behavType);

  // Calls of the class's functions. A missing one is skipped, but for the second form.

  /// <sender's name><function>(self)
  void CallFunction(Handle<OrvanEngine::GameObject> sender, const std::string& function);
  /// <function>(self, delta.x, delta.y)
  void CallFunction(OrvanEngine::Vector2 delta, const std::string& function);
  /// <sender's name><function>(self, parameter)
  void CallFunction(Handle<OrvanEngine::GameObject> sender, const std::string& function,
                    const Any& parameter);
  /// <function>(self)
  void CallFunctionWithoutSenderName(Handle<OrvanEngine::GameObject> sender,
                                     const std::string& function);

  SK_HOST_SECTION;

  /// For an object call: `behaviour->Object_ref().CallMethod("OnDone", 3)`.
  const LuaRef& Object_ref() const { return object_ref_; }
  /// For a class call, without self: `behaviour->Class_ref().CallStatic("OnDone", 3)`.
  const LuaRef& Class_ref() const { return Luaclass_ref; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  LuaRef func_update_ref_;

 private:
  void AdoptClass();
  /// Why a class is missing, after its line: the template that named it, and its script.
  std::string WhyNoClass() const;
  void LinkBehaviours();
  void RegisterGameObject(OrvanEngine::Object& object, std::string_view name);
  void RegisterGameObject(OrvanEngine::Object& object);  // Appends.
  bool CheckObjectTable() const;

  template <class... Args>
  void CallClass(const std::string& function, Handle<OrvanEngine::GameObject> sender,
                 const Args&... args);

  LuaRef object_ref_;
  LuaRef Luaclass_ref;
  bool IsInitTable = false;
};

/// Also calls the class's "Update" in every frame.
class LuaBehaviourUpdate : public LuaBehaviour {
 private:
  void Update() override { func_update_ref_.Call(Object_ref()); }
};

}  // namespace client
