#pragma once

#include <string>

#include "script-host/behaviours/lua_behaviour.h"
#include "support/engine/engine_test.h"
#include "support/script/script_vm.h"

namespace test {

/// A scene with a VM in which scripts can say what was called.
class ScriptedScene : public EngineTest {
 protected:
  /// `record(name)` makes a function that notes its calls. Tables show as "self", objects by name.
  static constexpr const char* kRecorder = R"(
    calls = {}
    function record(name)
      return function(...)
        local shown = {}
        for i = 1, select('#', ...) do
          local value = select(i, ...)
          shown[i] = type(value) == 'table' and 'self' or
                     type(value) == 'userdata' and '@' .. value:get_name() or tostring(value)
        end
        calls[#calls + 1] = name .. '(' .. table.concat(shown, ',') .. ')'
      end
    end
    function class(...)
      local made = {}
      for _, name in ipairs{...} do made[name] = record(name) end
      return made
    end
  )";

  ScriptedScene() {
    vm.Publish<OrvanEngine::GameObject>();
    vm.Run(kRecorder);
    client::LuaInstance::instance().table_table_ref = client::LuaRef::Global("table");
  }

  /// The calls since it was last asked, with blanks between.
  std::string TakeCalls() {
    std::string calls = vm.Eval<std::string>("table.concat(calls, ' ')");
    vm.Run("calls = {}");
    return calls;
  }

  /// On a new object that is inactive, so that the test can set fields before it wakes.
  template <class T = client::LuaBehaviour>
  static Handle<T> Author(const std::string& name, const std::string& script_class) {
    const Handle<OrvanEngine::GameObject> object = NewObject(name);
    object->SetActive(false);
    const Handle<T> behaviour = object->AddComponent<T>();
    behaviour->ScriptName = script_class;
    return behaviour;
  }

  static void Wake(Handle<OrvanEngine::Component> component) {
    component->get_gameObject()->SetActive(true);
  }

  ScriptVm vm;
};

}  // namespace test
