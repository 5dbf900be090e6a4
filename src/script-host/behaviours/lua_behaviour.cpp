/*
 * Ties a scene object to a Lua object table whose missing fields are looked up in a global class
 * table. Awake does the wiring in a fixed order: make the tables, run the script, adopt the class,
 * link other behaviours, publish engine objects, and only then call the script's own "Awake".
 * Later calls from receivers look functions up in the class and pass the object table as self.
 * OnDestroy tells the script and `Client` before it drops the references.
 */
#include "script-host/behaviours/lua_behaviour.h"

#include "base/text.h"
#include "platform/core/pack/auther_file.h"
#include "script-host/reflection/register.h"
#include "script-host/vm/lua_instance.h"

namespace client {

using namespace OrvanEngine;

namespace {

// Without a sender the prefix is empty, and the function is called by its bare name.
std::string NameOf(Handle<GameObject> sender) { return sender ? sender->get_name() : ""; }

}  // namespace

void LuaBehaviour::Awake() {
  InitSelfTable();
  // The others may wake later, or never.
  for (const LuaBehav& link : LuaBehavArray) {
    if (link.Behav) link.Behav->InitSelfTable();
  }

  const bool has_script = !scriptShortPath.empty();
  // This comes before AdoptClass, which looks for the global table that the script defines.
  if (has_script) LuaInstance::instance().DoFile(scriptShortPath, true);
  if (is_destroyed()) return;  // By its own script.

  if (!ScriptName.empty()) AdoptClass();
  LinkBehaviours();
  RegisterLuaParams(isArray);
  // Stored after `lua_params`, so it replaces an entry that is also named "gameObject".
  if (has_script && !isArray) RegisterGameObject(*get_gameObject(), "gameObject");
  if (has_script) RefBehaviourFuncs();
  if (isCallAwake) object_ref_.CallMethod("Awake");
}

void LuaBehaviour::Start() {
  // A class without "Start" is not announced to `Client` as open either.
  if (!object_ref_.Has("Start")) return;
  object_ref_.CallMethod("Start");
  CallClientFunc("FuncUIOpen", LuaBehavType);
}

void LuaBehaviour::OnDestroy() {
  if (object_ref_.is_stale() || !CheckObjectTable()) return;

  object_ref_.CallMethod("OnDestroy");
  for (const char* field : {"Timer", "mUITimer"}) {
    const LuaRef timer = object_ref_.Get(field);
    timer.CallRequired("Stop", timer);
  }
  CallClientFunc("FuncUIDestroy", LuaBehavType);

  // Last, because the calls above still go through these references.
  func_update_ref_.Reset();
  object_ref_.Reset();
  Luaclass_ref.Reset();
}

void LuaBehaviour::InitSelfTable() {
  // Another behaviour's Awake may have made the table already. The flag keeps that one, so links
  // to it stay valid when this behaviour wakes.
  if (!std::exchange(IsInitTable, true)) object_ref_ = LuaRef::NewTable();
}

void LuaBehaviour::set_Object_ref(int reference) { object_ref_.SetIndex(reference); }

void LuaBehaviour::AdoptClass() {
  const LuaState lua = LuaInstance::instance().Get();
  const StackGuard guard(lua);
  object_ref_.Push(lua);
  lua.GetGlobal(ScriptName);
  if (!lua.IsTable(-1)) {
    // Awake goes on after this: the object table then has no class behind it, but it is still
    // linked and filled.
    LuaInstance::LogError(fmt::format("The script class {} of {} is no table{}", ScriptName,
                                      get_name(), WhyNoClass()));
    return;
  }
  Luaclass_ref = LuaRef::At(lua, -1);
  // The class serves as its own metatable: a field missing from the object table is looked up
  // through `__index` in the class.
  Luaclass_ref.Set("__index", Luaclass_ref);
  // The object table lies at -2, below the class, which this call pops and makes its metatable.
  if (lua.IsTable(-2)) lua.SetMetaTable(-2);
}

std::string LuaBehaviour::WhyNoClass() const {
  const std::string& asker = get_gameObject()->template_path();
  if (asker.empty()) return "";
  const std::string script = base::ReplaceAll(scriptShortPath, "\\", "/");
  std::string why;
  if (script.empty()) {
    // Three cases: no script is named, the pack lacks the script (a negative offset), or the
    // script is there but left no such table.
    why = "no script of its own defines it";
  } else if (core::AutherFile::QVFile_GetDataOffset(script) < 0) {
    why = fmt::format("its script {} is not in the pack", script);
  } else {
    why = fmt::format("its script {} does not define it", core::AutherFile::SourceOf(script));
  }
  return fmt::format("; the template {} names it, and {}", core::AutherFile::SourceOf(asker), why);
}

void LuaBehaviour::LinkBehaviours() {
  const LuaState lua = LuaInstance::instance().Get();
  const StackGuard guard(lua);
  object_ref_.Push(lua);
  // By index and by copy, since a store can run a script's metamethod.
  for (std::size_t i = 0; i < LuaBehavArray.size(); ++i) {
    const LuaBehav link = LuaBehavArray[i];
    if (!link.Behav) continue;
    link.Behav->object_ref_.Push(lua);
    if (isBehavArray) {
      // A skipped entry keeps its number: if the second of three has no behaviour, the others go
      // to 1 and 3, and nothing is stored at 2.
      lua.RawSetI(-2, static_cast<int>(i) + 1);
    } else {
      lua.SetField(-2, link.Name.empty() ? link.Behav->get_name() : link.Name);
    }
  }
}

void LuaBehaviour::RegisterLuaParams(bool asArray) {
  for (std::size_t i = 0; i < lua_params.size(); ++i) {
    const LuaGameObject entry = lua_params[i];
    if (!entry.Obj || !entry.regObj) continue;
    Object& object = *entry.regObj;
    // The object's own runtime type is passed, not Object, so that its actual class is registered.
    RegComp(object, *object.GetType(), entry.Name.empty() ? object.get_name() : entry.Name,
            asArray);
  }
}

void LuaBehaviour::RegComp(Object& regObj, const base::Type& type, const std::string& name,
                           bool asArray) {
  Register::RegisterReflected(type.info());
  asArray ? RegisterGameObject(regObj) : RegisterGameObject(regObj, name);
}

void LuaBehaviour::RegisterGameObject(Object& object, std::string_view name) {
  if (CheckObjectTable()) object_ref_.Set(name, object);
}

void LuaBehaviour::RegisterGameObject(Object& object) {
  if (!CheckObjectTable()) return;
  // table.insert appends, so entries that RegisterLuaParams skips leave no gap, unlike those of
  // LinkBehaviours.
  LuaInstance::instance().table_table_ref.CallRequired("insert", object_ref_, object);
}

bool LuaBehaviour::CheckObjectTable() const {
  const LuaState lua = LuaInstance::instance().Get();
  const StackGuard guard(lua);
  object_ref_.Push(lua);
  if (lua.IsTable(-1)) return true;
  LuaInstance::LogError(fmt::format("{}objRef:{}.Name:{};{}",
                                    lua.IsNil(-1) ? "ref nil." : "ref not table.", get_Object_ref(),
                                    get_name(), LuaInstance::ConstructString(lua)));
  return false;
}

void LuaBehaviour::RefBehaviourFuncs() {
  if (ScriptName.empty()) return LuaInstance::Log(scriptShortPath + "'s ScriptName is Null.");
  // The function itself is kept. If a script later replaces the class's "Update", the old one runs
  // until this is called again.
  func_update_ref_ = Luaclass_ref.Get("Update");
}

void LuaBehaviour::CallClientFunc(const std::string& funName, LuaBehaviourType behavType) {
  if (!object_ref_) return;
  LuaInstance::instance().client_table_ref.CallRequired(funName, object_ref_, behavType);
}

// Looks the function up in the class, so one stored only in the object table is not found. A
// sender named "Close" with "_OnClick" leads to Close_OnClick(self), or to Close_OnClick(self,
// sender) when the sender is to be passed; other arguments come before the sender.
template <class... Args>
void LuaBehaviour::CallClass(const std::string& function, Handle<GameObject> sender,
                             const Args&... args) {
  if (IsOnClickPassGameObject && sender) {
    Luaclass_ref.CallStatic(function, object_ref_, args..., sender);
  } else {
    Luaclass_ref.CallStatic(function, object_ref_, args...);
  }
}

void LuaBehaviour::CallFunction(Handle<GameObject> sender, const std::string& function) {
  CallClass(NameOf(sender) + function, sender);
}

void LuaBehaviour::CallFunction(Vector2 delta, const std::string& function) {
  Luaclass_ref.CallRequired(function, object_ref_, delta.x, delta.y);
}

void LuaBehaviour::CallFunction(Handle<GameObject> sender, const std::string& function,
                                const Any& parameter) {
  CallClass(NameOf(sender) + function, sender, parameter);
}

void LuaBehaviour::CallFunctionWithoutSenderName(Handle<GameObject> sender,
                                                 const std::string& function) {
  CallClass(function, sender);
}

}  // namespace client
