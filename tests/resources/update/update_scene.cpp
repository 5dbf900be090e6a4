/*
 * Sets up the device, the packs and a recording script for the tests of the update scene.
 * EnterScene adds a controller, whose instantiate hook loads the prefab; the prefab binds the
 * script table Updater, and Start publishes ctr and updater. Later calls from the host pile up in
 * the global heard, which AwaitCall polls and then clears.
 */
#include "resources/update/update_scene.h"

#include "base/file.h"
#include "platform/engine/scene/application.h"
#include "script-host/encoding/lua_sec.h"

using namespace OrvanEngine;

namespace client {
namespace {

// Gives each listed name a function that notes its call: UnzipProgress(updater, 0.5) adds
// "UnzipProgress(self,0.5)". Since ipairs stops at the first nil, arguments after one are not
// shown.
constexpr char kScript[] = R"lua(
heard = ""
Updater = {}
function Updater.Start(self) updater, ctr = self, self.UpdateCtr end
for name in ("Begin Done Failed Unreachable PackageError UnzipProgress AndroidCopayEnd"):gmatch("%a+") do
  Updater[name] = function(...)
    local shown = {}
    for i, value in ipairs({...}) do shown[i] = value == updater and "self" or tostring(value) end
    heard = heard .. name .. "(" .. table.concat(shown, ",") .. ")"
  end
end
)lua";

}  // namespace

// These members are static and outlive a test, so each test has to start by resetting them.
UpdateSceneTest::UpdateSceneTest() {
  UpdateInitController::IsInit = UpdateInitController::IsLuaInit = false;
  UpdateInitController::platformCfg = UpdateInitController::gameIDCfg = "";
  UpdateInitController::set_PlayCG(false);
  UpdateInitController::instantiate = [](const std::string& path) {
    return Object::Instantiate(ResLoader::Load<GameObject>("UI/Prefab/" + path));
  };
  device_.package.Write("assets/platformconfig", "x = 1\r\nGameDefine_version = \" 1.3.0 \"\r\n");
  test::WritePack(device_.package / "assets/temp/", Game("package"));
}

UpdateSceneTest::~UpdateSceneTest() { Object::DestroyImmediate(controller_); }

test::Sources UpdateSceneTest::Game(const std::string& where) {
  return {
      {"where.raw", where},
      {"Utils/LuaWrappersRegisterToLua.lua", ""},
      {"UI/Update/UpdateRegisterClass.lua", R"(
              Client = {FuncUIOpen = function() end, FuncUIDestroy = function() end}
              Register.RegisterClass("GameObject")
              Register.RegisterClass("UpdateInitController"))"},
      {"UI/Update/UpdateController.lua", kScript},
      {"UI/Prefab/Update/UpdateControl.prefab.json", R"({"components": [{"class": "LuaBehaviour",
              "scriptShortPath": "UI/Update/UpdateController.txt", "ScriptName": "Updater"}]})"}};
}

// The folder must end in a slash, because the file name is appended to it directly.
void UpdateSceneTest::Install(const std::string& folder, const std::string& version) {
  test::WritePack(folder, Game("installed"));
  base::WriteFileAtomically(folder + "ClientVersion.txt",
                            LuaSec::EncryDESString(version, "QWMRTZPB"));
}

void UpdateSceneTest::EnterScene() {
  Object::DestroyImmediate(GameObject::Of(controller_));
  controller_ = NewObject("Controller")->AddComponent<UpdateInitController>();
  RunFrames(6);
}

std::string UpdateSceneTest::AwaitCall(const std::string& name) {
  std::string heard;
  EXPECT_TRUE(RunUntil([&] {
    heard = vm_.Eval<std::string>("heard");
    return heard.find(name + '(') != std::string::npos;
  })) << heard;
  vm_.Run("heard = ''");
  return heard;
}

// A missing entry reads as an empty string, just like an empty one.
std::string UpdateSceneTest::Entry(const std::string& name) {
  return std::string(base::AsText(ResLoader::LoadRaw(name).value_or(base::Bytes())));
}

}  // namespace client
