/*
 * Boots the game's VM from the engine's callbacks and then passes frames, pauses and the back key
 * on to the services and the script table Client. Awake opens the resources and starts the VM, and
 * Start asks for the first scene and sets up the SDK object. The later callbacks do nothing unless
 * Awake got far enough to set booted_. Bundle loads take a separate path: they wait in a queue
 * that one endless routine empties.
 */
#include "script-host/driver/global_update.h"

#include "base/immortal.h"
#include "base/log.h"
#include "base/settings.h"
#include "platform/engine/input/input.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/web/web_request.h"
#include "script-host/timers/tick_manager.h"
#include "script-host/vm/lua_init_ctr.h"
#include "script-host/vm/lua_instance.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr int kFramesPerSecond = 60;
constexpr const char* kFirstScene = "Login2";
constexpr const char* kSdkObjectName = "PlatformSDKObj";

const LuaRef& Client() { return LuaInstance::instance().client_table_ref; }

// GetGlobal leaves the value on the stack, which is why a guard surrounds the read. By Lua's rules
// an undefined global is nil and reads as false, while the number 0 reads as true.
bool GlobalIsTrue(std::string_view name) {
  const LuaState lua = LuaInstance::instance().Get();
  const StackGuard guard(lua);
  lua.GetGlobal(name);
  return lua.ToBoolean(-1);
}

// The name is taken by value because the routine outlives the call that started it: a reference
// could dangle after the co_await.
Routine AskForClosestIp(std::string callback) {
  constexpr int kSucceeded = 0;
  constexpr int kFailed = 2;

  const Ref<WebRequest> request = WebRequest::Put(base::Settings::Text("accelerator.closestIpUrl"),
                                                  R"({"ip":""})", "application/json");
  co_await request;
  const std::optional<std::string> error = request->get_error();
  Client().CallRequired(callback, error ? kFailed : kSucceeded,
                        error.value_or(request->get_text()));
}

}  // namespace

// No pointer is kept. Each call looks the root up by name, so the answer follows a root that was
// destroyed and made again.
Handle<GlobalUpdate> GlobalUpdate::get_Instance() {
  const Handle<GameObject> root = GameObject::Find(kObjectName);
  return root ? root->GetComponent<GlobalUpdate>() : nullptr;
}

// An object that is found is returned as it is. Only a new one is marked here to outlive scene
// loads.
GameObject& GlobalUpdate::FindOrMakeSdkObject() {
  if (const Handle<GameObject> found = GameObject::Find(kSdkObjectName)) return *found;
  const Handle<GameObject> made = GameObject::New(kSdkObjectName);
  Object::DontDestroyOnLoad(made);
  return *made;
}

DriverServices& GlobalUpdate::services() { return base::Immortal<DriverServices>(); }

void GlobalUpdate::GetNetpasClosestIP(const std::string& callbackFunc) {
  StartCoroutine(AskForClosestIp(callbackFunc));
}

void GlobalUpdate::Awake() {
  DontDestroyOnLoad(this);
  Application::set_targetFrameRate(kFramesPerSecond);
  StartCoroutine(LoadBundles());
  // Taken before the services run, so that Start can notice a load that they ask for. If the count
  // is 1 here and a service requests a scene, Start reads 2 and leaves the first scene out.
  scene_requests_at_boot_ = SceneManager::single_load_requests();

  try {
    services().open_resources();
    LuaInitCtr::ResetLua(false);
  } catch (const std::exception& failure) {
    // Without the pack, or the VM's start-up scripts, no scene could follow: the start ends here,
    // and nothing calls the scripts of a VM that never started.
    if (IsRestarting()) return base::LogMessage("GlobalUpdate: {}", failure.what());
    base::LogError("GlobalUpdate: {}", failure.what());
    Application::QuitWithStatus(EXIT_FAILURE);
    return;
  }
  // The boot met damage of the pack, and the start begins again: nothing calls this VM.
  if (IsRestarting()) return;
  // Set before vm_started, since that service may destroy this object, and OnDestroy tells the
  // scripts only if booted_ is true.
  booted_ = true;
  services().vm_started();
  if (is_destroyed()) {
    base::LogError("The configuration texts destroyed {}, so the game stops", kObjectName);
    Application::QuitWithStatus(EXIT_FAILURE);
  }
}

// An unset delegate counts as no restart.
bool GlobalUpdate::IsRestarting() { return services().is_restarting && services().is_restarting(); }

void GlobalUpdate::Start() {
  if (!booted_ || IsRestarting()) return;
  // A scene asked for since the boot began, such as a restart by the configuration texts, wins.
  if (SceneManager::single_load_requests() == scene_requests_at_boot_)
    services().load_scene(kFirstScene);
  // Runs whichever scene won, but only with a running VM, because it reads script globals.
  GeneratSDKObj();
}

void GlobalUpdate::GeneratSDKObj() {
  const bool wants_sdk = GlobalIsTrue("GameDefine_IsNeedAddPlatformSDKObj");
  services().set_log_switch(GlobalIsTrue("GameDefine_IsOpenLuaLog"));
  if (wants_sdk) services().start_sdk(FindOrMakeSdkObject());

  // An unset delegate skips this step. The scripts are told of the notch first, and the service
  // assumes it afterwards.
  if (services().is_notch_unsettled && services().is_notch_unsettled()) {
    LuaRef::Global("PlatformHandler")
        .CallStatic("OnHasNotchInScreenFINISH", R"({"code":1,"reason":"true"})");
    services().assume_notch();
  }
}

void GlobalUpdate::Update() {
  if (!booted_) return;
  TimerManager::Instance().Update();
  KZTimerManager::Instance().Update();
  services().update();
  // The back key arrives as Escape. Its handler runs after this frame's timers and services.
  if (Input::GetKeyDown(KeyCode::Escape)) Client().CallRequired("EscapeBtnOnClick");
}

void GlobalUpdate::LateUpdate() {
  if (booted_) services().late_update();
}

void GlobalUpdate::OnApplicationPause(bool paused) {
  // After a failed boot there may be no Client table to call, hence the test.
  if (booted_) Client().CallRequired("FuncApplicationPause", paused);
}

void GlobalUpdate::OnDestroy() {
  if (booted_) Client().CallRequired("GlobalUpdateDestroy");
}

Routine GlobalUpdate::LoadBundles() {
  for (;;) {
    if (!loadBundle_queue_.empty()) {
      // The node leaves the queue before its load begins, so a load that fails is not tried again.
      LoadBundleNode node = std::move(loadBundle_queue_.front());
      loadBundle_queue_.pop_front();
      // In a routine of its own, so that a failure does not end the queue.
      const Ref<Coroutine> load = StartCoroutine(services().load_bundle(std::move(node)));
      co_await load;
    }
    // Reached after a load as well as with an empty queue, so three waiting bundles start in three
    // different frames.
    co_await WaitForNextFrame{};
  }
}

}  // namespace client
