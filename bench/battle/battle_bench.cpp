/*
 * Measures three parts of the battle screen: the cost of the fog grid by map size and sphere
 * radius, the allocations and delay of touch input, and the allocations of a frame with flying
 * followers. The fog grid and the follower factories are shared instances, so the code clears them
 * when a measurement is done. Input runs the whole way from a posted touch through the frame loop
 * and the joystick source to a counter in a script.
 */
#include <string>

#include "base/error.h"
#include "battle/fog/render_map_control.h"
#include "battle/followers/follow_control.h"
#include "battle/followers/follow_factory.h"
#include "battle/followers/new_follow_control.h"
#include "battle/input/joystick_input.h"
#include "battle/joystick/joystick_ctr.h"
#include "battle/joystick/skill_btn.h"
#include "battle/scripting/lua_avatar_factory.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/render/texture_2d.h"
#include "platform/engine/scene/clock.h"
#include "platform/engine/scene/frame_loop.h"
#include "platform/engine/scene/game_object.h"
#include "support/battle/battle_sources.h"
#include "support/bench.h"
#include "support/script/script_vm.h"
#include "ui/input/ui_camera.h"

namespace client {
namespace {

using namespace OrvanEngine;

void StepFrame() {
  Clock::Advance(1.0 / 60);
  FrameLoop::Step();
}

/// The fog grid over the starting rectangle, at a size.
Ref<RenderMapControl> FogGrid(int width, int height) {
  const Ref<RenderMapControl> grid = RenderMapControl::Instance();
  // The size has to be set before Build, as the same instance is reused for grids of different
  // sizes.
  grid->TexWidth = width;
  grid->TexHeight = height;
  grid->Build();
  grid->RenderSphere({150, 50}, 30, 1);
  return grid;
}

double UpdateMapSecondsPerCell(int width, int height) {
  const Ref<RenderMapControl> grid = FogGrid(width, height);
  // Only the four updates are timed, not the building of the grid. The result is divided by all
  // cells visited, 524,288 for 512 x 256.
  const double seconds = bench::Seconds([&] {
    for (int k = 0; k < 4; ++k) grid->UpdateMap();
  });
  grid->Clear();
  return seconds / (4.0 * width * height);
}

/// What the grid's clouds load: their shader comes with the content, their texture and effect here.
test::Sources CloudSources() {
  const base::Bytes png = Texture2D::New(1, 1)->EncodeToPNG();
  return {
      {std::string(RenderMapControl::kCloudTexture) + ".png", std::string(png.begin(), png.end())},
      {std::string(RenderMapControl::kCloudEffect) + ".prefab.json", R"({"name": "Cloud"})"}};
}

SK_BENCHMARK(FogGrid) {
  const test::TestPack pack(CloudSources(), test::Content::kWith);
  bench::ReportCostRatio(
      "battle: UpdateMap per cell, 1024 x 512 / 512 x 256", 1.2,
      [] { return UpdateMapSecondsPerCell(1024, 512); },
      [] { return UpdateMapSecondsPerCell(512, 256); });

  const Ref<RenderMapControl> grid = FogGrid(512, 256);
  const auto sphere = [&](float radius) {
    // The radius is copied because it is a parameter that is gone when the closure runs; the grid
    // outlives the closure and is held by reference.
    return [&grid, radius] {
      grid->RenderSphere({150, 50}, radius, 1);
      // The second call repeats the sphere with the opposite sign, so that repeated runs do not
      // pile up calls of one sign.
      grid->RenderSphere({150, 50}, radius, -1);
    };
  };
  // The larger sphere reaches far beyond the map, so a ratio near 1 shows that the cost follows
  // the cells on the map and not the radius.
  bench::ReportRatio("battle: RenderSphere ten times the map / one that just covers it", 1.2,
                     {sphere(1600)}, {sphere(160)});
  grid->Clear();
  FrameLoop::Shutdown();
}

/// The battle screen's controls with six shown buttons, a touch source and its script object.
class Controls {
 public:
  Controls() {
    camera_->set_orthographic(true);
    // Half the screen's height as the orthographic size makes one world unit one pixel, so
    // distances given to Finger are pixels.
    camera_->set_orthographicSize(Screen::get_height() / 2.0f);
    camera_->get_transform()->set_position({0, 0, -100});
    camera_->get_gameObject()->AddComponent<UICamera>();
    hub_ = Object::Instantiate(ResLoader::Load<GameObject>("Battle/Controls"))
               ->GetComponent<JoystickCtr>();
    // Button 0 differs from the other five in press type, range type and the flag after them, so
    // both sorts are present in the measured update.
    for (int k = 0; k < 6; ++k) {
      hub_->SetSkillBtn(k, 1000 + k, k == 0 ? PressType::PressCast : PressType::UnpressCast,
                        k == 0 ? SkillRangeType::NoTarget : SkillRangeType::DirSkillFilter, k == 0,
                        true, {});
    }
    // The types have to be published and the factory registered before the script below calls
    // GetJoystickInput and hands the source back.
    vm_.Publish<JoystickCtr, JoystickInput>();
    LuaAvatarFactory::RegisterToLua(vm_.lua());
    vm_.Run(R"(
      Client = {OnlickNotice = function() end}
      player = {commands = 0}
      function player:AddCommandFromJoystick() self.commands = self.commands + 1 end
      function player:GetFaceDirEnum_Visual() return 1 end
      function player:IsSkillEnable() return true end
      source = LuaAvatarFactory.GetJoystickInput(player))");
    source_ = vm_.Eval<Ref<JoystickInput>>("source");
    source_->SetJoystickCtr(hub_);
    StepFrame();
  }
  ~Controls() { FrameLoop::Shutdown(); }

  int Commands() { return vm_.Eval<int>("player.commands"); }
  void Update() { source_->Update(); }
  Vector3 StickAt() const { return hub_->DirectionJoyStick->get_transform()->get_position(); }
  // Takes a world position and posts it as a screen point; the callers step a frame afterwards for
  // it to take effect.
  void Finger(TouchPhase phase, Vector3 at) {
    Input::Post(TouchEvent{.phase = phase, .position = camera_->WorldToScreenPoint(at)});
  }

 private:
  test::ScriptVm vm_;
  Handle<Camera> camera_ = GameObject::New("Camera")->AddComponent<Camera>();
  Handle<JoystickCtr> hub_;
  Ref<JoystickInput> source_;
};

SK_BENCHMARK(TouchInput) {
  const test::TestPack pack(test::ControlSources());
  Controls controls;
  // Measured before any finger is posted, so the update finds nothing to send.
  bench::ReportAllocations("battle: an input update with six buttons and nothing to send",
                           [&] { controls.Update(); });

  // A touch posted before a frame, and the update at the end of that frame.
  int late_frames = 0;
  const Vector3 stick = controls.StickAt();
  controls.Finger(TouchPhase::Began, stick);
  StepFrame();
  controls.Update();
  controls.Finger(TouchPhase::Moved, stick + Vector3(150, 0, 0));
  // The count is taken after the first touch has been handled, so only commands from the drag end
  // the loop. A break skips the increment: a command in the first frame reports 0, in the second
  // 1, and none in three frames reports 3.
  for (const int before = controls.Commands(); late_frames < 3; ++late_frames) {
    StepFrame();
    controls.Update();
    if (controls.Commands() > before) break;
  }
  bench::Report("battle: frames from a posted touch to AddCommandFromJoystick", late_frames, 1);
  controls.Finger(TouchPhase::Ended, stick);
  StepFrame();
}

SK_BENCHMARK(Followers) {
  const test::TestPack pack(test::Sources{{"Effects/Spark.prefab.json", R"({"name": "Spark"})"}});
  const Handle<GameObject> target = GameObject::New("Target");
  target->get_transform()->set_position({1e6f, 0, 0});  // Far enough to fly for the whole run.
  for (int k = 0; k < FollowFactory::MaxFollow; ++k) {
    const Handle<FollowControl> follower = FollowFactory::Instance().GetFollow("Effects/Spark");
    follower->target_ = target;
    follower->speed = 1;
  }
  for (int k = 0; k < NewFollowFactory::MaxFollow; ++k) {
    const Handle<NewFollowControl> follower =
        NewFollowFactory::Instance().GetFollow("Effects/Spark");
    follower->target_ = target;
    // Unlike the followers of the first loop, these are started by an explicit call once their
    // target is set.
    follower->Play();
  }
  bench::ReportAllocations("battle: a frame with 40 live followers", [] { StepFrame(); });
  // A follower that arrived early would leave fewer than 40 at work and make the count of
  // allocations meaningless, so the benchmark fails instead of reporting it.
  if (FollowFactory::Instance().live() + NewFollowFactory::Instance().live() != 40) {
    base::Fail("The followers landed during the run");
  }
  FollowFactory::Instance().Clear();
  NewFollowFactory::Instance().Clear();
  FrameLoop::Shutdown();
}

}  // namespace
}  // namespace client
