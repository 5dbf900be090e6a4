/*
 * Turns a class's type description into the list of named functions that the Lua wrapper
 * registers. The constructor walks constructors, fields and methods in that order, and appends for
 * each name a caller and a pointer to a context held in methods_ or fields_. Repeated names are
 * dropped only once the list is complete, so the order of the steps decides which member keeps a
 * name. A finished binding is cached by type, and RegisterToLua hands its list to the VM.
 */
#include "bindings/generated/generated_binding.h"

#include <unordered_map>
#include <unordered_set>

#include "base/immortal.h"
#include "base/text.h"
#include "base/types/registry.h"

namespace client {
namespace {

/// Public methods that only the reflection binding publishes, each after the class that has it.
constexpr std::pair<std::string_view, std::string_view> kWithoutGeneratedFunction[] = {
    {"AudioManager", "get_SceneAudio_volume"}, {"AudioManager", "set_SceneAudio_volume"},
    {"AvatarControl", "SetCommonSubeffect"},   {"EffectController", "SetCommonSubeffect"},
    {"GameClient", "SaveRoomBattle"},          {"GameClient", "ScreenShot"},
    {"GlobalUpdate", "AddLoadBundleNode"},     {"LittleMapDrag", "get_m_BigMapSize"},
    {"LittleMapDrag", "set_m_BigMapSize"},     {"PluginTool", "IsHavePhonePermission"},
    {"PluginTool", "RequestPhonePermission"},  {"QVMoviePlayer", "PlayMovieFromRes"},
    {"QVMoviePlayer", "SaveResToFsAsync"},     {"UIWidget", "get_visibleSize"},
};

// An entry also holds for classes derived from its owner, because of IsA: a subclass of UIWidget
// does not publish get_visibleSize either. The test is by name alone, so it covers each overload.
// An entry whose class is not found is passed over.
bool HasGeneratedFunction(const base::TypeInfo& type, const base::MethodInfo& method) {
  for (const auto& [owner_name, method_name] : kWithoutGeneratedFunction) {
    if (method_name != method.name) continue;
    const base::TypeInfo* const owner = base::FindType(owner_name);
    if (owner && type.IsA(*owner)) return false;
  }
  return method.is_scripted();
}

// Two Int32 parameters give "_Int32_Int32", and an empty list gives the empty text.
std::string ParameterSpellings(const base::MethodInfo& method) {
  std::string spellings;
  for (std::size_t i = 0; i < method.parameters.size(); ++i) {
    spellings += "_" + method.ParameterSpelling(i);
  }
  return spellings;
}

/// The name that tells an overload from the others: "GetState_Instance_Int32".
std::string FullName(const base::MethodInfo& method) {
  return method.name + std::string(method.is_static() ? "_Static" : "_Instance") +
         ParameterSpellings(method);
}

/// The methods that scripts see, less any that has the full name of an earlier one.
std::vector<const base::MethodInfo*> PublishedMethods(const base::TypeInfo& type) {
  std::vector<const base::MethodInfo*> methods;
  std::unordered_set<std::string> full_names;
  for (const base::MethodInfo* method : type.AllMethods()) {
    // The name is recorded only for a method that passes the first test, so one that is left out
    // cannot take the name from a later one.
    if (HasGeneratedFunction(type, *method) && full_names.insert(FullName(*method)).second) {
      methods.push_back(method);
    }
  }
  return methods;
}

}  // namespace

const GeneratedBinding& GeneratedBinding::Of(const base::TypeInfo& type) {
  auto& bindings = base::Immortal<std::unordered_map<const base::TypeInfo*, GeneratedBinding>>();
  // The binding is built in place, and only when the type has no entry yet. References to the
  // elements of an unordered_map outlive a rehash, so the result stays valid as other types are
  // added. If the constructor throws, no entry is left, and the next call builds again.
  return bindings.try_emplace(&type, type).first->second;
}

std::string GeneratedBinding::ClassName(const base::TypeInfo& type) {
  return base::ReplaceAll(type.full_name, ".", "_") + "LuaWrapper";
}

GeneratedBinding::GeneratedBinding(const base::TypeInfo& type) : type_(type) {
  AddConstructors();
  AddFields();
  AddMethods();
  DropRepeatedNames();
}

void GeneratedBinding::RegisterToLua(LuaState lua) const {
  LuaWrapper::RegisterTypeAndFunctionsToLua(lua, type_, functions_);
}

void GeneratedBinding::AddConstructors() {
  const bool is_overloaded = type_.constructors.size() > 1;
  for (const base::MethodInfo& constructor : type_.constructors) {
    // A lone constructor is "new". With two or more, each has only its long name, such as
    // "new_Instance_Int32", and there is no plain "new".
    AddMethod(constructor,
              {is_overloaded ? "new_Instance" + ParameterSpellings(constructor) : "new"});
  }
}

void GeneratedBinding::AddFields() {
  for (const base::FieldInfo* field : type_.AllFields()) {
    if (!field->is_scripted()) continue;
    // An instance field carries the class being bound, even when a base declares it; a static one
    // carries null. Growing a deque at its end does not move its elements, so the pointer stays
    // good.
    const BoundField* bound = &fields_.emplace_back(field->is_static() ? nullptr : &type_, field);
    const std::string name = field->name;
    functions_.push_back({"get_" + name, kFieldGetter, bound});
    if (!field->is_read_only()) functions_.push_back({"set_" + name, kFieldSetter, bound});
    functions_.push_back({name, kFieldAccessor, bound});
  }
}

void GeneratedBinding::AddMethods() {
  struct Overloads {
    int count = 0;
    int named = 0;
  };
  const std::vector<const base::MethodInfo*> methods = PublishedMethods(type_);
  std::unordered_map<std::string_view, Overloads> by_name;
  // The naming below needs the final count from its first method on, hence a pass of its own. The
  // keys are views into the names of the type description, which outlives the map.
  for (const base::MethodInfo* method : methods) ++by_name[method->name].count;

  for (const base::MethodInfo* method : methods) {
    Overloads& overloads = by_name[method->name];
    // Numbers follow the order of publishing. Three overloads of Play get the aliases "Play",
    // "Play1" and "Play2", each beside its full name; a method without overloads gets the plain
    // name only.
    const int number = overloads.named++;
    const std::string alias = method->name + (number > 0 ? std::to_string(number) : "");
    if (overloads.count == 1) {
      AddMethod(*method, {alias});
    } else {
      AddMethod(*method, {FullName(*method), alias});
    }
  }
}

void GeneratedBinding::AddMethod(const base::MethodInfo& method,
                                 std::initializer_list<std::string> names) {
  const BoundMethod* bound = &methods_.emplace_back(method.is_static() ? nullptr : &type_, &method);
  for (const std::string& name : names) functions_.push_back({name, CallerOf(method), bound});
}

// An alias or a field's accessor can meet a member that has that very name. The first one stays.
void GeneratedBinding::DropRepeatedNames() {
  std::unordered_set<std::string> names;
  // A field "speed" has already added "get_speed", so a method's entry of that name goes. Its
  // context stays in methods_, where another name may still point to it.
  std::erase_if(functions_,
                [&](const BoundFunction& bound) { return !names.insert(bound.name).second; });
}

}  // namespace client
