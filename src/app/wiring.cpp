/*
 * Hands function pointers and lambdas to static slots and events of the subsystems, so that code
 * such as the driver, the script setup or AvatarControl can call others without including them.
 * WireSubsystems runs the helpers below once. Little work happens at that moment: most lambdas
 * look up their singleton when they are called, long after the wiring. Slots set with `=` hold one
 * target, and a later assignment replaces it, while `Add` appends another listener to an event
 * that several helpers may share.
 */
#include "app/wiring.h"

#include <utility>

#include "animation/looks/material_parameter.h"
#include "avatars/avatar/avatar_control.h"
#include "base/error.h"
#include "battle/effects/unit_motions.h"
#include "battle/followers/follow_factory.h"
#include "battle/followers/follower_launch.h"
#include "battle/scripting/lua_avatar_factory.h"
#include "battle/scripting/lua_cam_ctr.h"
#include "bindings/fast/custom_raw_func_dic.h"
#include "bindings/registry/lua_wrappers_register_to_lua.h"
#include "network/battle/game_control.h"
#include "network/connection/lua_network.h"
#include "network/ping/ping_manager.h"
#include "network/records/lua_record_file.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/scene_manager.h"
#include "resources/device/plugin_tool.h"
#include "resources/http/http_down_load.h"
#include "resources/loader/res_loader.h"
#include "resources/log/qv_debug.h"
#include "resources/movies/movie_cache.h"
#include "resources/pool/obj_cache_mgr.h"
#include "resources/scenes/scene_loader.h"
#include "resources/scripting/lua_db_table.h"
#include "resources/scripting/lua_debug.h"
#include "resources/scripting/lua_util.h"
#include "resources/settings/game_settings.h"
#include "resources/update/pack_repair.h"
#include "resources/update/update_init_controller.h"
#include "script-host/driver/global_update.h"
#include "script-host/encoding/lua_sec.h"
#include "script-host/libraries/host_vector3.h"
#include "script-host/libraries/lua_class_factory.h"
#include "script-host/libraries/lua_compress_api.h"
#include "script-host/libraries/lua_date_time.h"
#include "script-host/libraries/lua_quaternion.h"
#include "script-host/timers/tick_manager.h"
#include "script-host/vm/lua_init_ctr.h"
#include "script-host/vm/lua_instance.h"
#include "script-host/vm/register_lua_wrapper.h"
#include "sdk/platform_sdk_controller.h"
#include "sdk/platform_state.h"
#include "sdk/publisher/jx_sdk.h"
#include "sound/sources/audio_manager.h"
#include "ui/common/vexa_tools.h"
#include "ui/input/ui_camera.h"
#include "ui/scripting/lua_color.h"
#include "ui/scripting/lua_long.h"
#include "ui/scripting/lua_n_tools.h"
#include "ui/scripting/lua_transform.h"
#include "ui/text/ui_label.h"

namespace client {
namespace {

// Plain assignments of static functions: nothing is registered with a script machine here, only
// the addresses are left for LuaInitCtr and RegisterLuaWrapper to call.
void WireBindings() {
  LuaInitCtr::setup.fast_bindings = &CustomRawFuncDic::GetRawFuncDic;
  RegisterLuaWrapper::publish_binding = &LuaWrappersRegisterToLua::PublishByName;
}

void WireScriptStart() {
  ScriptSetup& setup = LuaInitCtr::setup;
  // These lists are assigned whole, so anything put in them earlier is dropped; the `restarted`
  // listeners below are appended instead.
  setup.base_libraries = {&LuaDebug::RegisterToLua, &LuaDBTable::RegisterToLua};
  setup.update_libraries = {&LuaNTools::RegisterToLua};
  // A lambda rather than a stored string, so the folder is asked of PluginTool at the time of use
  // and not during the wiring.
  setup.data_folder = [] { return PluginTool::SharedInstance()->get_PersisitentDataPath(); };
  setup.restarted.Add([] { TimerManager::Instance().Init(); });
  setup.restarted.Add([] { KZTimerManager::Instance().Init(); });
}

/// In the order in which the game's scripts get them.
void WireGameLibraries() {
  // LuaNTools stands here and in update_libraries as well, so a change to its registration reaches
  // both lists.
  LuaInitCtr::setup.game_libraries = {
      // clang-format off
      &LuaNetwork::RegisterToLua,
      &HostVector3::RegisterToLua,
      &LuaQuaternion::RegisterToLua,
      &LuaColor::RegisterToLua,
      &LuaNTools::RegisterToLua,
      &LuaLong::RegisterToLua,
      &LuaDateTime::RegisterToLua,
      &LuaUtil::RegisterToLua,
      &LuaClassFactory::RegisterToLua,
      &LuaCamCtr::RegisterToLua,
      &LuaTransform::RegisterToLua,
      &LuaSec::RegisterToLua,
      &LuaCompressAPI::RegisterToLua,
      &LuaAvatarFactory::RegisterToLua,
      &LuaRecordFile::RegisterToLua,
      &LuaRecordReader::RegisterToLua,
      &LuaQVMoviePlayerTool::RegisterToLua,
      // clang-format on
  };
}

void WireStartUp() {
  // The null second argument gives the new object no parent, unlike the label in
  // WireStatisticsLabel, which is hung under the camera's object.
  UpdateInitController::instantiate = [](const std::string& path) {
    return VEXATools::AddChildByPath(path, nullptr);
  };

  // This call takes effect at once, whereas the hooks set below wait until the driver uses them.
  PackRepair::Listen();
  DriverServices& driver = GlobalUpdate::services();
  driver.load_bundle = &ResLoader::ServeBundleNode;
  driver.is_restarting = &PackRepair::IsRestarting;
  driver.open_resources.Add([] {
    // Only a base::Error is reworded here, to add the folder that was searched; its own text is
    // kept at the front of the new message. Exceptions of other types pass through unchanged.
    try {
      ResLoader::InitData();
    } catch (const base::Error& failure) {
      base::Fail(
          "{}: no pack (data, index, fragment) opens in {}, where the update script installs "
          "the package's from temp/",
          failure.what(), PluginTool::SharedInstance()->get_PersisitentDataPath());
    }
  });
  driver.open_resources.Add(&ResLoader::Init);
  driver.vm_started.Add([] { GameSettings::Instance().Init(); });
  // The machine is fetched when the event fires, not captured here, so the controller gets the one
  // that is current at that moment.
  driver.vm_started.Add([] { UpdateInitController::DoString(LuaInstance::instance().Get()); });
  driver.set_log_switch.Add([](bool on) { QVDebug::IsShowLog = on; });
  // True only for a device with a notch whose stored screen type is negative: with a notch, -1
  // gives true and 0 gives false. Without a notch the && stops early and the settings are not
  // read.
  driver.is_notch_unsettled = [] {
    return PluginTool::SharedInstance()->GetHasNotch() &&
           GameSettings::Instance().GetPlayerPrefScreenType() < 0;
  };
  driver.assume_notch.Add([] { GameSettings::Instance().SetScreenType(1, false); });
}

void WireDriver() {
  DriverServices& driver = GlobalUpdate::services();
  driver.load_scene.Add(
      [](const std::string& name) { SceneLoader::Instance().LoadNeededScene(name); });
  // Damage of the pack that the game meets from now on is met in play.
  driver.load_scene.Add([](const std::string&) { PackRepair::EndStart(); });
  OrvanEngine::SceneManager::SetMissingNote(&SceneLoader::NoteOnMissing);

  // The lambda fetches the singleton anew in each update, so the wiring itself does not touch
  // PingManager.
  driver.update.Add([] { PingManager::Instance().UpdatePingServer(); });
  driver.update.Add(&LuaNetwork::Update);
  // The network has a step in both phases. Sending from late_update leaves the work done in update
  // free to add to what goes out.
  driver.late_update.Add(&LuaNetwork::SendByteThisFrame);
  driver.late_update.Add([] { HttpDownLoad::Instance().Update(); });
}

void WireSdk() {
  DriverServices& driver = GlobalUpdate::services();
  // The second listener of set_log_switch; WireStartUp adds the one for QVDebug, so one switch
  // sets both flags. PlatformState::Instance is followed only when the switch is set, and must
  // exist by then.
  driver.set_log_switch.Add([](bool on) { PlatformState::Instance->isOpenLog = on; });
  driver.start_sdk.Add(&PlatformSDKController::StartOn);
  // Reads the flag on each call, so a value set after the wiring still counts.
  PluginTool::uses_publisher_sdk = [] { return QVPlatformState::is82SDK; };
  PluginTool::publisher_intent_param = &jxsdk::JXSDK::GetLastIntentParam;
}

void WireSound() {
  // The volume is read at each request, so a change in AudioManager needs no message to VEXATools.
  VEXATools::sound_volume = [] { return AudioManager::Instance().get_AudioVolume(); };
}

/// No look's record of a material outlives the battle that destroyed it.
void WireLooks() {
  // Both stores are static and would otherwise keep their entries from one battle to the next, so
  // their emptying is tied to the clearing of the object pool.
  ObjCacheMgr::on_clear().Add([] {
    PropertyParameterColor::dictColor.clear();
    MaterialParameter::ForgetKeywordHolders();
  });
}

void WireStatisticsLabel() {
  using namespace OrvanEngine;
  // Gives null when there is no UI camera yet or the path yields no object, so the caller must be
  // ready to go without a label.
  GameControl::label_service.make = [](const std::string& path, float z) -> Handle<Component> {
    if (!UICamera::lastCamera) return nullptr;
    const Handle<GameObject> object =
        VEXATools::AddChildByPath(path, UICamera::lastCamera->get_gameObject());
    if (!object) return nullptr;
    // The position is a copy, so it has to be written back. Only z changes: (3, 5, 0) with z = -2
    // becomes (3, 5, -2).
    Vector3 position = object->transform().get_localPosition();
    position.z = z;
    object->transform().set_localPosition(position);
    return object->GetComponent<UILabel>();
  };
  GameControl::label_service.set_text = [](Component& label, const std::string& text) {
    // The cast is unchecked. It holds because `make` hands out nothing but UILabel components, so
    // a component from elsewhere must not be passed in.
    static_cast<UILabel&>(label).set_text(text);
  };
}

void WireFollowers() {
  AvatarControl::launch_follow = &LaunchFollow;
  AvatarControl::launch_new_follow = &LaunchNewFollow;
  AvatarControl::look_at = &LookAtUnit;
  AvatarControl::start_bullet_countdown = &StartBulletCountdown;
  AvatarControl::body_shake = &ShakeBody;
  AvatarControl::end_move = &PlayEndMove;
  // The follower factories are emptied together with the pool, by the same event that WireLooks
  // listens to.
  ObjCacheMgr::on_clear().Add([] {
    FollowFactory::Instance().Clear();
    NewFollowFactory::Instance().Clear();
  });
}

}  // namespace

void WireSubsystems() {
  static bool wired = false;
  // The exchange sets the flag and tests its old value in one step. Without it a second call would
  // append the listeners again, and the ping update, for one, would then run twice in each update.
  if (std::exchange(wired, true)) return;

  WireBindings();
  WireScriptStart();
  WireGameLibraries();
  WireStartUp();
  WireDriver();
  WireStatisticsLabel();
  WireSound();
  WireFollowers();
  WireSdk();
  WireLooks();
}

}  // namespace client
