#pragma once

#include <deque>
#include <string>

#include "base/event.h"
#include "platform/engine/scene/script_component.h"
#include "script-host/driver/load_bundle_node.h"

namespace client {

/// What the driver asks of the subsystems above it. The application fills it in, in order.
struct DriverServices {
  // The boot.
  Event<> open_resources;  ///< Before the game's VM starts. A failure ends the program, status 1.
  Event<> vm_started;      ///< The settings, then the package's configuration texts.
  /// A restart is on its way, which damage of the pack asked for: a boot that fails meanwhile
  /// leaves the rest to it, and no first scene is asked for.
  Delegate<bool()> is_restarting;

  // Before the first frame.
  Event<const std::string&> load_scene;
  Event<bool> set_log_switch;
  Event<OrvanEngine::GameObject&> start_sdk;  ///< Gets the object that the SDK's answers go to.
  Delegate<bool()> is_notch_unsettled;        ///< The device has one, and no screen type is stored.
  Event<> assume_notch;                       ///< For this run only.

  // Every frame.
  Event<> update;       ///< After the timers: ping, then receiving.
  Event<> late_update;  ///< After all updates: sending, then HTTP requests.

  /// Opens one bundle of the queue unless it is cached, loads its asset and delivers it.
  Delegate<OrvanEngine::Routine(LoadBundleNode)> load_bundle;
};

/// The driver of the game, on the root object "NeverDestroyObj" that lasts from the end of the
/// update until a restart. It boots the game's VM, runs the per-frame services in their order, and
/// tells the script table `Client` of the back key, of pauses and of its own end.
///
/// Classes that are no components run their routines on it.
class GlobalUpdate final : public OrvanEngine::ScriptComponent {
 public:
  static inline float GetIpMaxWaitTime = 5;  ///< For scripts; the host sets no time limit.

  /// Empty while there is no root object.
  static Handle<GlobalUpdate> get_Instance();

  /// Asks the network accelerator for its closest address. The answer is
  /// Client.<callbackFunc>(0, reply) or Client.<callbackFunc>(2, error text).
  void GetNetpasClosestIP(const std::string& callbackFunc);

  SK_HOST_SECTION;

  static constexpr std::string_view kObjectName = "NeverDestroyObj";

  static DriverServices& services();

  /// The persistent object that the SDK's answers go to.
  static OrvanEngine::GameObject& FindOrMakeSdkObject();

  /// Bundles are loaded one at a time, in the order of asking.
  void AddLoadBundleNode(LoadBundleNode node) { loadBundle_queue_.push_back(std::move(node)); }

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  static bool IsRestarting();
  void GeneratSDKObj();
  OrvanEngine::Routine LoadBundles();

  std::deque<LoadBundleNode> loadBundle_queue_;
  int scene_requests_at_boot_ = 0;  // A load asked for during the boot replaces the first scene.
  bool booted_ = false;             // Its resources opened, and the game's VM started.
};

}  // namespace client
