/*
 * Keeps one script VM current for a test and runs code in it. Chunks go through RunChunk, which
 * leaves a result or an error message on the stack; the callers take it from there. Global
 * start-up settings are saved before the first VM is made and put back after the last one is gone.
 */
#include "support/script/script_vm.h"

#include <gtest/gtest.h>

#include "bindings/generated/generated_binding.h"
#include "platform/core/pack/auther_file.h"
#include "platform/core/pack/pack_store.h"
#include "script-host/vm/lua_init_ctr.h"

namespace test {

using namespace client;

namespace {

// Loading pushes either the function or a message, so the call must not happen after a failed
// load. Either failure leaves its message on top.
bool RunChunk(LuaState lua, std::string_view code, int results) {
  return LuaAPI::luaL_loadstring(lua.GetLuaPtr(), code) == ThreadStatus::LUA_OK &&
         LuaAPI::lua_pcall(lua.GetLuaPtr(), 0, results) == ThreadStatus::LUA_OK;
}

}  // namespace

struct ScriptVm::SavedSettings {
  ScriptSetup setup = LuaInitCtr::setup;
  FastBindings fast_bindings = Register::RawFuncDic;
};

ScriptVm::ScriptVm() : saved_(std::make_unique<SavedSettings>()) { Restart(); }

ScriptVm::~ScriptVm() {
  // The stack can be inspected only while the VM lives, so this comes before Dispose.
  EXPECT_EQ(lua().GetTop(), 0) << "Left on the stack: " << LuaInstance::ConstructString(lua());
  LuaInstance::instance().Dispose();
  if (pack_folder_) core::AutherFile::QVFile_UnInit();
  LuaInitCtr::setup = saved_->setup;
  Register::RawFuncDic = saved_->fast_bindings;
}

void ScriptVm::Restart() { LuaInitCtr::PrepareLuaState(); }

void ScriptVm::Publish(const base::TypeInfo* type) {
  if (!type) base::Fail("A class without a description cannot be published");
  GeneratedBinding::Of(*type).RegisterToLua(lua());
}

void ScriptVm::Run(std::string_view code) {
  const std::string error = ErrorOf(code);
  if (!error.empty()) ADD_FAILURE() << error << "\nin: " << code;
}

std::string ScriptVm::ErrorOf(std::string_view code) {
  const LuaState state = lua();
  const StackGuard guard(state);
  if (RunChunk(state, code, 0)) return "";
  // The empty text stands for success, so an error without a text needs a substitute.
  return state.ToStringView(-1).empty() ? "(an error without a text)" : state.ToString(-1);
}

std::string ScriptVm::Show(std::string_view expression) {
  // Passing the expression as arguments keeps all its values, and select('#') counts nils, even at
  // the end. The doubled braces are fmt's escape for single ones.
  return Eval<std::string>(fmt::format(R"((function(...)
    local texts = {{}}
    for i = 1, select('#', ...) do texts[i] = tostring((select(i, ...))) end
    return table.concat(texts, ',')
  end)({}))",
                                       expression));
}

void ScriptVm::PushResult(std::string_view expression) {
  const LuaState state = lua();
  // Keeps one value, so "1, 2" leaves 1. It stays on the stack for Eval to read.
  if (!RunChunk(state, "return " + std::string(expression), 1)) {
    base::Fail("{}\nin: {}", state.ToStringView(-1), expression);
  }
}

void ScriptVm::AddToPack(std::string_view name, std::string_view code) {
  // The first script creates and opens an empty pack; later ones are staged into the same one.
  if (!pack_folder_) {
    core::PackStore(pack_folder_.emplace().path(), core::PackStore::Mode::kCreate).Commit();
    core::AutherFile::QVFile_Init(pack_folder_->path());
  }
  core::AutherFile::StageData(core::AutherFile::GetStringHash(name), base::AsBytes(code));
}

}  // namespace test
