/*
 * Checks how the battle camera chooses its place and zoom each frame: it follows the hero, is held
 * within the level, and gives way to drags, detaching and shakes. Commands mostly come through
 * scripts, as in battle, and frames of a fixed length make the results exact. The last tests cover
 * a separate field-of-view tween and the script library that converts scene positions through the
 * same camera.
 */
#include "battle/camera/camera_control.h"

#include "battle/camera/fov_control.h"
#include "battle/camera/shake_view_control.h"
#include "battle/scripting/lua_cam_ctr.h"
#include "support/battle/battle_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;
using testing::ElementsAre;

class CameraControlTest : public test::BattleTest {
 protected:
  // Half the view's width in world units: the half-height of 5 times the aspect of 1280 x 720,
  // about 8.889.
  static constexpr float kHalfWidth = 5 * 1280.f / 720;

  CameraControlTest() {
    vm.Run("hero:MakeCamFollowU()");
    RunFrames();
  }

  Vector3 Centre() const { return camera->get_transform()->get_position(); }
  float Zoom() const { return camera->SceneCam->get_ZoomFactor(); }
  void Shake(const std::string& path) {
    camera->TriggerScreenShake(ResLoader::Load<ScreenShakeAsset>(path));
  }

  const Handle<CameraControl> camera = AddCamera();
  const Ref<AvatarControl> hero = SpawnHero();
};

TEST_F(CameraControlTest, SitsOnItsTargetWithinTheLevel) {
  // After one frame the hero is at x = 1 on its way to 6, while SetPositionImmi below puts it in
  // place at once. The camera's y of 1 is the height of the collider's centre.
  vm.Run("hero:SetPosition(6, 0)");
  RunFrames();
  EXPECT_THAT(Centre(), IsNear({1, 1, -10}));  // In the same frame, at the collider's centre.

  vm.Run("hero:SetPositionImmi(49, -49)");
  RunFrames();
  // The hero stands near the corner, so the view's edges meet the level's: 50 - 8.889 = 41.111 and
  // -50 + 5 = -45.
  EXPECT_THAT(Centre(), IsNear({50 - kHalfWidth, -45, -10}));
  vm.Run("camera:SetSceneCamZoom(2)");
  // A level of no size cannot hold the view. The right and top limits win, and zoom 2 halves the
  // view: 0 - 8.889 / 2 and 0 - 5 / 2.
  camera->SetCameraViewRect({}, {});
  RunFrames();
  EXPECT_THAT(Centre(), IsNear({-kHalfWidth / 2, -2.5f, -10}));
}

TEST_F(CameraControlTest, ADragOrADetachSuspendsFollowing) {
  vm.Run("hero:SetPositionImmi(5, 0); camera:set_DragCameraType(2)");
  RunFrames();
  // The drag ends and the camera is detached in one script, with no frame between in which it
  // could jump to the hero.
  vm.Run("camera:set_DragCameraType(0); camera:SetCameraBackTomainPlayer(false)");
  RunFrames();
  EXPECT_EQ(Centre().x, 0);
  vm.Run("camera:SetCameraBackTomainPlayer(true)");
  RunFrames();
  EXPECT_EQ(Centre().x, 5);
}

TEST_F(CameraControlTest, AForcedZoomStepsTwiceAndGoesOnWhileDragged) {
  vm.Run("hero:ChangeCamView(2, 1)");
  RunFrames(1, 0.25);
  EXPECT_EQ(Zoom(), 1.25f);
  vm.Run("camera:CamZoomTimeTweenTo(3.25, 2, true)");
  RunFrames(1, 0.25);
  // From 1.25 to 3.25 in 2 s is 0.25 a frame, and the forced tween takes two such steps while
  // following: 1.75. Dragged, it takes one: 2.
  EXPECT_EQ(Zoom(), 1.75f);
  vm.Run("camera:set_DragCameraType(1)");
  RunFrames(1, 0.25);
  EXPECT_EQ(Zoom(), 2);
  // Five steps would do; the others show that it stops at its target.
  RunFrames(9, 0.25);
  EXPECT_EQ(Zoom(), 3.25f);
}

TEST_F(CameraControlTest, ConvertsScenePositionsForTheInterface) {
  camera->UICam = NewObject("UI")->AddComponent<Camera>();
  camera->UICam->set_orthographic(true);
  camera->UICam->set_orthographicSize(1);
  // The camera's centre is at y = 1, so 3.5 lies 2.5 above it, half of the half-height. That is
  // 0.5 in an interface of half-height 1, and pixel 360 + 180 = 540.
  EXPECT_THAT(camera->WorldToScreenPos({0, 3.5f}), IsNear({0, 0.5f, 0}));
  EXPECT_THAT(camera->WorldToScreenPosWTP({0, 3.5f}), IsNear({640, 540, 0}, 0.01f));
  EXPECT_THAT(camera->GetWorldPosByUIPos(hero->game_object), IsNear({-kHalfWidth, -5, 0}));
}

TEST_F(CameraControlTest, AShakeSwingsOneAxisWhileTheOtherFollows) {
  Shake("Shakes/Side");
  vm.Run("hero:SetPositionImmi(4, 4)");
  RunFrames(2, 0.125);
  // The shake moves x from its old place, 0.25 after 0.25 s, and ignores the hero's jump to 4. y
  // follows at once: 4 + 1.
  EXPECT_THAT(Centre(), IsNear({0.25f, 5, -10}));

  camera->TriggerScreenShake(nullptr);
  // The two calls log one error between them, and neither disturbs the running shake: x goes on to
  // 0.28125.
  camera->TriggerScreenShake(MakeRef<ScreenShakeAsset>());
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Can't find screen shake asset!!"));
  RunFrames(1, 0.03125);
  EXPECT_THAT(Centre(), IsNear({0.28125f, 5, -10}));
  RunFrames(1, 0.125);
  EXPECT_THAT(Centre(), IsNear({4, 5, -10}));
}

TEST_F(CameraControlTest, AZoomShakeRidesOnAZoomTweenAndLeavesNothingBehind) {
  const Handle<GameObject> blast = NewObject("Blast");
  // Kept inactive until ShakeFile is set, because activation sets off the shake.
  blast->SetActive(false);
  blast->AddComponent<ScreenShakeBehavor>()->ShakeFile =
      ResLoader::Load<ScreenShakeAsset>("Shakes/Zoom");
  blast->SetActive(true);
  vm.Run("hero:ChangeCamView(2, 4)");
  RunFrames(1, 0.125);
  // The tween runs at 4 a second, 1 + 4 x 0.125 = 1.5, and the shake adds 0.125 on top.
  EXPECT_FLOAT_EQ(Zoom(), 1.5f + 0.125f);
  Shake("Shakes/Zoom");
  RunFrames(3, 0.125);
  // Exactly 2: the offsets of both overlapping shakes are gone again.
  EXPECT_EQ(Zoom(), 2);
}

TEST_F(CameraControlTest, TheFieldOfViewStopsAFrameShortOfItsEnd) {
  const Handle<Camera> lens = NewObject("Lens")->AddComponent<Camera>();
  FovControl::Add(lens->get_gameObject())->Change(40, 60, 1);
  RunFrames(8, 0.3);
  // Three frames make 0.9 s, 40 + 20 x 0.9 = 58. The fourth would pass the end at 1 s, and it sets
  // nothing more.
  EXPECT_NEAR(lens->get_fieldOfView(), 58, 1e-3);
}

TEST_F(CameraControlTest, TheScriptLibraryConvertsVectorsAndRefusesAnythingElse) {
  LuaCamCtr::RegisterToLua(vm.lua());
  camera->UICam = NewObject("Interface")->AddComponent<Camera>();
  vm.Run("hero:SetPositionImmi(2, 1)");
  RunFrames();
  vm.Run("flat = LuaCamCtr.WorldToScreenPosWTP(Vector3.get_zero())");
  EXPECT_THAT(vm.Eval<Vector3>("flat"), IsNear(camera->WorldToScreenPosWTP({})));
  EXPECT_THAT(vm.Eval<Vector3>("LuaCamCtr.WorldToScreenPos(Vector3.get_one())"),
              IsNear(camera->WorldToScreenPos({1, 1})));
  EXPECT_THAT(vm.ErrorOf("LuaCamCtr.WorldToScreenPos(3)"), testing::HasSubstr("expected a vector"));
  // With the camera gone, the library answers with a script error that can be caught.
  GameObject::DestroyImmediate(camera->get_gameObject());
  EXPECT_THAT(vm.ErrorOf("LuaCamCtr.WorldToScreenPos(Vector3.get_one())"),
              testing::HasSubstr("no battle camera"));
}

}  // namespace
}  // namespace client
