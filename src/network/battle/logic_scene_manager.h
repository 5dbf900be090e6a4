#pragma once

#include "base/host_object.h"
#include "script-host/vm/lua_ref.h"

namespace client {

/// Carries the engine's frames and fixed steps to the scripts' battle scene, a table whose
/// functions it calls as methods. Those that the table lacks are skipped.
class LogicSceneManager : public HostObject {
 public:
  bool IsFakeCoreUpdate = false;  ///< Call "FakeCoreUpdate" once for each logic frame that passes.
  bool OpenFixedUpdate = false;   ///< Call "FixedUpdate" at each fixed step.
  bool hasEnterBattle = false;

  // Kept for the scripts, which give them their meaning.
  int frame_count_ = 0;
  float lowFreqUpdateCD = 2;
  float lowFreqPreTime = 0;  ///< Entering sets it to the real time.

  /// The scene table's place in the registry, or -1.
  int get_SceneObjRef() const { return SceneObjRef.index(); }
  void set_SceneObjRef(int reference) { SceneObjRef.SetIndex(reference); }

  /// Calls `Client.OnEnterBattleScene(manager)`, and marks the game as running.
  void EnterBattleScene();

  /// Catches up on the logic frames, calls "RenderUpdate" and then moves the avatars.
  void RenderUpdate();
  void FixedUpdate();

  /// Lets go of the scene table, if a battle was entered.
  void GameEnd();

  // These need the script's stack, so fast bindings of the same names do their work.
  void SetSceneRefToHost() {}
  void InitGameWorld() {}
  void DelGameWorld() {}

  SK_HOST_SECTION;

  LuaRef SceneObjRef;

 private:
  void CatchUp();

  /// The real time up to which logic frames have been run; 0 before the first.
  float mFakeCStartTime = 0;
};

}  // namespace client
