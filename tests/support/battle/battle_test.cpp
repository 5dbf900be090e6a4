/*
 * Sets up a battle without a window: the assets in a pack, the battle's classes in a script VM,
 * and one scene component that steps the timers and the avatars. Units are made through the script
 * function Spawn, the same way for C++ tests and for scripts. The managers are singletons that
 * outlive a test, so the destructor resets them for the next one.
 */
#include "support/battle/battle_test.h"

#include "battle/input/keyboard_input.h"
#include "battle/scripting/lua_avatar_factory.h"
#include "bindings/fast/custom_raw_func_dic.h"
#include "resources/pool/obj_cache_mgr.h"
#include "script-host/timers/tick_manager.h"
#include "sound/music/music_manager.h"
#include "sound/sources/audio_manager.h"

namespace test {

using namespace client;
using namespace OrvanEngine;

namespace {

class BattleScene final : public ScriptComponent {
  void Update() override {
    // Timers run first, so the avatars see in the same frame what a timer has changed.
    KZTimerManager::Instance().Update();
    ObjCacheMgr::Instance().OnUpdateAvatar();
  }
};

Sources WithBattleSources(Sources sources) {
  // merge leaves keys that are already there, so a test's own source wins over the battle asset of
  // the same path.
  sources.merge(BattleSources());
  return sources;
}

}  // namespace

BattleTest::BattleTest(Sources more_sources, Content content)
    : pack(WithBattleSources(std::move(more_sources)), content) {
  Register::RawFuncDic = CustomRawFuncDic::GetRawFuncDic();
  vm.Publish<AvatarControl, AnimationCallback, SimpleAnimator, SimpleState, AudioManager,
             MusicManager, CameraControl, KeyboardInput, GameObject, Transform, Vector2, Vector3>();
  LuaAvatarFactory::RegisterToLua(vm.lua());
  vm.Run(R"(
    LuaKZUITimerManager = {UpdateUI = function() end}
    function Spawn(path)
      local unit = {}
      local avatar = LuaAvatarFactory.GetAvatarCtr(unit)
      unit.Avatar_Control = avatar
      avatar:InitAvatar("Unit", path, 8, 1, 0, 0)
      avatar:SetPositionImmi(0, 0)
      return avatar, unit
    end)");
  KZTimerManager::Instance().Init();
  NewObject("Battle")->AddComponent<BattleScene>();
}

BattleTest::~BattleTest() {
  // The scene goes first, while the managers that its components may use still exist. The base
  // destructor calls Shutdown once more, so it must bear a second call.
  FrameLoop::Shutdown();
  KZTimerManager::Instance().timeEvents.clear();
  ObjCacheMgr::ForgetInstance();
  AudioManager::ForgetInstance();
  MusicManager::ForgetInstance();
}

Ref<AvatarControl> BattleTest::SpawnHero(const std::string& path) {
  // The path is pasted into a quoted Lua string and so must hold no quote or backslash.
  vm.Run("hero, unit = Spawn('" + path + "')");
  return vm.Eval<Ref<AvatarControl>>("hero");
}

Handle<GameObject> BattleTest::Place(const std::string& path) {
  return Object::Instantiate(ResLoader::Load<GameObject>(path));
}

Handle<CameraControl> BattleTest::AddCamera() {
  const Handle<CameraControl> camera = Place("Camera")->GetComponent<CameraControl>();
  camera->SetCameraViewRect({0, 0}, {100, 100});
  vm.SetGlobal("camera", camera);
  return camera;
}

std::vector<std::string> BattleTest::SoundsOn(Handle<GameObject> object) {
  std::vector<std::string> names;
  for (const Handle<AudioSource> source : object->GetComponents<AudioSource>()) {
    if (source->get_isPlaying()) names.push_back(source->get_clip()->get_name());
  }
  return names;
}

}  // namespace test
