#pragma once

#include "avatars/avatar/avatar_control.h"
#include "battle/camera/camera_control.h"
#include "support/battle/battle_sources.h"
#include "support/engine/engine_test.h"
#include "support/script/script_vm.h"

namespace test {

/// A battle without a window: BattleSources in the pack, the battle's classes and fast bindings in
/// the VM, and a scene that steps the avatars and the timers in every frame. Scripts also have
///
///   Spawn(path) -> avatar, unit     at the origin, in view, facing right
class BattleTest : public EngineTest {
 protected:
  explicit BattleTest(Sources more_sources = {}, Content content = Content::kWithout);
  ~BattleTest() override;

  /// Makes the script globals `hero` and `unit`.
  Ref<client::AvatarControl> SpawnHero(const std::string& path = "Units/Hero");

  /// An instance of a template, outside the pool.
  static Handle<OrvanEngine::GameObject> Place(const std::string& path);

  /// The battle camera, on a level of 100 x 100 about the origin. It is the script global `camera`.
  Handle<client::CameraControl> AddCamera();

  /// The names of the clips that the object's sources are playing.
  static std::vector<std::string> SoundsOn(Handle<OrvanEngine::GameObject> object);

  TestPack pack;
  ScriptVm vm;
};

}  // namespace test
