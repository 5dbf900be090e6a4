/*
 * Drives the scene manager and the battle worlds from Lua through the bindings. The fixture
 * assigns the raw function dictionary, registers the wrappers and leaves the manager in the global
 * `manager`; each test runs a script on it and checks the outcome from Lua, from C++ or from both.
 */
#include "bindings/fast/custom_raw_func_dic.h"
#include "bindings/library/int_ptr.h"
#include "bindings/registry/lua_wrappers_register_to_lua.h"
#include "network/battle/game_client.h"
#include "platform/battle-world/zuvi_rozi.h"
#include "support/engine/engine_test.h"
#include "support/script/script_vm.h"

namespace client {
namespace {

class BattleWorldEntriesTest : public test::EngineTest {
 protected:
  BattleWorldEntriesTest() {
    Register::RawFuncDic = CustomRawFuncDic::GetRawFuncDic();
    LuaWrappersRegisterToLua::RegisterToLua(vm.lua());
    vm.Run("manager = GameClient.get_Instance():get_scene_manager_()");
  }
  // The body of a destructor runs before the members go, so the instance is forgotten while `vm`
  // still exists.
  ~BattleWorldEntriesTest() override { GameClient::ForgetInstance(); }

  test::ScriptVm vm;
};

TEST_F(BattleWorldEntriesTest, TheLatestSceneTableGetsTheFrames) {
  // Handing the manager its own current reference must not lose the table: the frame that follows
  // still reaches "second".
  vm.Run(R"lua(
    local function RenderUpdate(scene) rendered = scene.name end
    manager:SetSceneRefToHost({name = "first", RenderUpdate = RenderUpdate})
    manager:SetSceneRefToHost({name = "second", RenderUpdate = RenderUpdate})
    manager:set_SceneObjRef(manager:get_SceneObjRef())
    manager:RenderUpdate()
    manager:set_SceneObjRef(-1)
  )lua");
  EXPECT_EQ(vm.Show("rendered, manager:get_SceneObjRef()"), "second,-1");
}

TEST_F(BattleWorldEntriesTest, AWorldLivesUntilItsHandleIsHandedBack) {
  vm.Run(R"lua(
    kept, deleted = manager:InitGameWorld(), LogicSceneManager.InitGameWorld()
    LogicSceneManager.DelGameWorld(deleted)
    LogicSceneManager.DelGameWorld(deleted)
  )lua");
  EXPECT_FALSE(ZuviRozi::DeleteGameWorld(vm.Eval<IntPtr>("deleted").ToInt64()));
  // The colon passes the manager where the handle belongs, so the call fails and the world stays,
  // as the next line shows by deleting it.
  EXPECT_NE(vm.ErrorOf("manager:DelGameWorld(kept)"), "");
  EXPECT_TRUE(ZuviRozi::DeleteGameWorld(vm.Eval<IntPtr>("kept").ToInt64()));
}

}  // namespace
}  // namespace client
