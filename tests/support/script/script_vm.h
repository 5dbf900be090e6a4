#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/error.h"
#include "script-host/vm/lua_instance.h"
#include "script-host/vm/lua_wrapper.h"
#include "support/temp_folder.h"

namespace test {

/// A fresh script VM as the current one, with the standard libraries and `Register`, but no
/// start-up scripts. At its end it checks that the stack is empty, closes the VM, and puts the
/// start-up settings back as they were.
///
///   test::ScriptVm vm;
///   vm.Publish<Color, Vector3>();
///   LuaColor::RegisterToLua(vm.lua());
///   vm.Run("c = Color.get_red()");
///   EXPECT_EQ(vm.Eval<float>("c:get_r()"), 1);
///   EXPECT_THAT(vm.ErrorOf("Color.get_r(nil)"), HasSubstr("Expected Color"));
///
/// What the bridge itself reports goes to the log: see LogCapture.
class ScriptVm {
 public:
  ScriptVm();
  ~ScriptVm();
  ScriptVm(const ScriptVm&) = delete;
  ScriptVm& operator=(const ScriptVm&) = delete;

  client::LuaState lua() const { return client::LuaInstance::instance().Get(); }

  /// Replaces the VM by another fresh one.
  void Restart();

  /// Publishes classes through their generated bindings, with what Register::RawFuncDic has.
  template <class... Classes>
  void Publish() {
    (Publish(base::TypeOf<Classes>()), ...);
  }
  void Publish(const base::TypeInfo* type);

  /// Runs a chunk. A script error fails the test.
  void Run(std::string_view code);

  /// Runs a chunk, and returns its error, or the empty text.
  std::string ErrorOf(std::string_view code);

  /// The value of an expression, read as LuaState::To does. A script error ends the test.
  template <class T>
  T Eval(std::string_view expression) {
    const client::LuaState state = lua();
    const client::StackGuard guard(state);
    PushResult(expression);
    return state.To<T>(-1);
  }

  /// All values of an expression through `tostring`, joined by commas: "1,nil,true".
  std::string Show(std::string_view expression);

  template <class T>
  void SetGlobal(std::string_view name, const T& value) {
    lua().Push(value);
    lua().SetGlobal(name);
  }

  /// Stores a script in a temporary pack, which becomes the open one.
  void AddToPack(std::string_view name, std::string_view code);

 private:
  struct SavedSettings;

  void PushResult(std::string_view expression);

  std::unique_ptr<SavedSettings> saved_;
  std::optional<TempFolder> pack_folder_;
};

}  // namespace test
