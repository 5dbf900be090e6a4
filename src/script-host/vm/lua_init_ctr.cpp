#include "script-host/vm/lua_init_ctr.h"

#include "base/error.h"
#include "base/log.h"
#include "platform/core/pack/auther_file.h"
#include "script-host/vm/lua_instance.h"

namespace client {
namespace {

void Publish(const std::vector<ScriptSetup::Library>& libraries) {
  for (const ScriptSetup::Library library : libraries) library(LuaInstance::instance().Get());
}

void SetStartGlobals(LuaState lua, std::string_view search_path) {
  const StackGuard guard(lua);
  lua.GetGlobal("package");
  lua.PushString(search_path);
  lua.SetField(-2, "path");
  for (const char* name : {"IS_PLATFORM_DEBUG", "IS_EDITOR_MODE"}) {
    lua.PushBoolean(false);
    lua.SetGlobal(name);
  }
}

// The start scripts make the tables that the host calls, and publish its classes: a VM without one
// of them could run nothing, and every frame would log the calls that fail.
void RunStartScript(LuaInstance& instance, std::string_view name, bool isUpdate) {
  if (core::AutherFile::QVFile_GetDataOffset(name) < 0) {
    base::Fail("The start-up script {} of the {} VM is not in the pack", name,
               isUpdate ? "updater's" : "game's");
  }
  instance.DoFile(name, true);
}

}  // namespace

void LuaInitCtr::InitLua(bool isUpdate) {
  PrepareLuaState();
  InitLuaState(isUpdate);
}

void LuaInitCtr::ResetLua(bool isUpdate) {
  InitLua(isUpdate);  // The old classes and the files already run stay behind with the old VM.
  setup.restarted();
}

void LuaInitCtr::PrepareLuaState() {
  LuaInstance::OnLuaLog = &OnLuaLog;
  Register::OnRegisteWrapper = &OnRegisterWrapper;

  const LuaState lua = LuaState::NewState();
  LuaInstance::instance().SetLuaState(lua);
  lua.L_OpenLibs();
  Register::RegisterToLua(lua);
  Publish(setup.base_libraries);
}

void LuaInitCtr::InitLuaState(bool isUpdate) {
  LuaInstance& instance = LuaInstance::instance();
  instance.LuaRootPath = (setup.data_folder ? setup.data_folder() : "") + "Script/?.txt";
  SetStartGlobals(instance.Get(), instance.LuaRootPath);
  Register::RawFuncDic = setup.fast_bindings ? setup.fast_bindings() : FastBindings();

  RunStartScript(instance,
                 isUpdate ? "UI/Update/UpdateRegisterClass.txt" : "Utils/RegisterClass.txt",
                 isUpdate);
  RunStartScript(instance, "Utils/LuaWrappersRegisterToLua.txt", isUpdate);

  instance.text_table_ref = LuaRef::Global("Text");
  instance.table_table_ref = LuaRef::Global("table");
  instance.client_table_ref = LuaRef::Global("Client");
}

void LuaInitCtr::OnRegisterWrapper(bool isUpdate) {
  Publish(isUpdate ? setup.update_libraries : setup.game_libraries);
}

void LuaInitCtr::OnLuaLog(std::string_view info, bool isError) {
  base::WriteLog(isError ? base::LogLevel::kError : base::LogLevel::kMessage, info);
}

}  // namespace client
