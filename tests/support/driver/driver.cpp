/*
 * Boots the application driver in a test: it puts the start-up scripts into the pack, adds the
 * driver to a new root object and then starts both timer managers.
 */
#include "support/driver/driver.h"

#include "script-host/timers/tick_manager.h"

namespace test {

using namespace client;

namespace {

constexpr std::string_view kQuietTables = R"(
  local function nothing() end
  Client = {FuncApplicationPause = nothing, GlobalUpdateDestroy = nothing,
            FuncUIOpen = nothing, FuncUIDestroy = nothing}
  LuaUITimerManager = {UpdateUI = nothing}
  LuaKZUITimerManager = {UpdateUI = nothing}
)";

}  // namespace

Handle<GlobalUpdate> StartDriver(ScriptVm& vm, std::string_view script) {
  // Must precede AddComponent, since the boot reads these files. The test's script follows the
  // quiet tables and can therefore replace them.
  vm.AddToPack("Utils/RegisterClass.txt", std::string(kQuietTables) + std::string(script));
  vm.AddToPack("Utils/LuaWrappersRegisterToLua.txt", "-- Tests publish what they need.");

  const auto root = OrvanEngine::GameObject::New(std::string(GlobalUpdate::kObjectName));
  const Handle<GlobalUpdate> driver = root->AddComponent<GlobalUpdate>();
  TimerManager::Instance().Init();
  KZTimerManager::Instance().Init();
  return driver;
}

}  // namespace test
