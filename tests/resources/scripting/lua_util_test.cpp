/*
 * Calls the helper functions that scripts use for arithmetic, cameras, objects, files and
 * application settings, and checks both the results and the effects on the engine. The two
 * libraries are shortened to U and E in the script VM. File tests work on a single path inside a
 * temporary folder that belongs to the fixture.
 */
#include "resources/scripting/lua_util.h"

#include "base/file.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/application.h"
#include "script-host/libraries/orvan_engine_util.h"
#include "support/script/library_test.h"

namespace client {
namespace {

using namespace OrvanEngine;

class Utilities : public test::LibraryTest {
 protected:
  Utilities() {
    vm.Publish<OrvanEngineUtil, Vector2>();
    LuaUtil::RegisterToLua(vm.lua());
    vm.SetGlobal("path", folder / "save");
    vm.Run("U, E = LuaUtil, OrvanEngineUtil");
  }

  test::TempFolder folder;
};

TEST_F(Utilities, CalculateIntoTexts) {
  vm.SetGlobal("point", Vector2(2, 3));
  ExpectResults({
      {"U.NumberDividePercent(1, 300, true), U.NumberDividePercent(0, 5, true)", "1,0"},
      {"U.NumberDividePercent(1, 3, true), U.NumberDividePercent(1, 3)", "33,33.3333333333333"},
      {"U.NumberDivide(1, 8), U:HashEncrypt('a')", "0.125,0cc175b9c0f1b6a831c399e269772661"},
      {"U.IsInRect(point, 2, 0, 5, 3), U.IsInRect(point, 2.5, 0, 5, 3)", "true,false"},
  });
}

TEST_F(Utilities, BlackOutOrSwitchOffEveryCamera) {
  const auto first = NewObject("First")->AddComponent<Camera>();
  const auto second = NewObject("Second")->AddComponent<Camera>();
  vm.Run("U.HideAllCam(true)");
  // Blacking out keeps the cameras enabled and moves the near plane far away; passing false
  // disables them instead.
  EXPECT_EQ(second->get_nearClipPlane(), 1000);
  EXPECT_TRUE(second->get_enabled());
  vm.Run("U.HideAllCam(false)");
  EXPECT_FALSE(first->get_enabled() || second->get_enabled());
}

TEST_F(Utilities, DestroyEveryActiveObject) {
  const Handle<GameObject> child = NewObject("Child", NewObject("Parent"));
  const Handle<GameObject> asleep = NewObject("Asleep");
  asleep->SetActive(false);
  vm.Run("U.DeleteAllGameObject()");
  EXPECT_FALSE(child);
  EXPECT_TRUE(asleep);
  EXPECT_THAT(log.TakeMessages(), testing::ElementsAre(testing::StartsWith("destroy all go 2   ")));
}

TEST_F(Utilities, WriteReadAndDeleteFiles) {
  // The second text is shorter, so any remainder of the first would show when it is read back.
  vm.Run("E.save_FileEncryptWrite(path, 'a long secret') E.save_FileEncryptWrite(path, 'short')");
  EXPECT_THAT(*base::ReadTextFile(folder / "save"), testing::Not(testing::HasSubstr("short")));
  EXPECT_EQ(vm.Show("E.read_FileUnencryptRead(path)"), "short");

  // Text stored unencrypted must come back unchanged from the decrypting reader too.
  vm.Run("E.save_FileWriteAllText(path, '存档')");
  ExpectResults({
      {"E.read_FileReadAllText(path), E.read_FileUnencryptRead(path)", "存档,存档"},
      {"U.DeleteFile(path), U.DeleteFile(path), E.get_FileIsExist(path)", "true,false,false"},
      {"E.delete_FileDelete(path)", ""},
  });
  ExpectErrors({"E.read_FileReadAllText(path)", "E.read_FileUnencryptRead(path)"});
}

TEST_F(Utilities, KnowOneSettingAndNeedNoAnimator) {
  vm.Run("E.set_ApplicationBoolData(2, true) E.AnimatorPlay5(nil, 'Run', 0, 0)");
  // Number 2 stands for no setting, so writing to it changes nothing and it reads as false.
  EXPECT_FALSE(Application::get_runInBackground());
  vm.Run("E.set_ApplicationIntData(1, 0)");
  ExpectResults({
      {"E.get_ApplicationBoolData(1), E.get_ApplicationBoolData(2)", "true,false"},
      {"E.get_AnimationSpeed(nil), type(E.AnimatorPlay_Static_Animator_String)", "0,function"},
  });
}

}  // namespace
}  // namespace client
