/*
 * Measures the battle HUD at a busy moment: what a frame allocates with texts, bars and followers
 * alive together, and whether the cost of one bar stays level as their number grows. Hud builds a
 * scene with two cameras and moves it forward by hand, one fixed time step per frame. Much of the
 * state lies in singletons and static pointers, so one Hud may live at a time, and its destructor
 * resets them for the next. The test pack must outlive the Hud objects, since the prefabs come
 * from it.
 */
#include <utility>

#include "avatars/avatar/avatar_control.h"
#include "base/error.h"
#include "battle/followers/follow_control.h"
#include "battle/followers/follow_factory.h"
#include "battle/followers/new_follow_control.h"
#include "battle/hud/hud_ctr_in_ui.h"
#include "battle/hud/scene_ui_mgr.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/clock.h"
#include "platform/engine/scene/frame_loop.h"
#include "platform/engine/scene/game_object.h"
#include "support/bench.h"
#include "support/resources/test_pack.h"
#include "ui/screen/ui_root.h"

namespace client {
namespace {

using namespace OrvanEngine;

constexpr int kTexts = 200;
constexpr int kBars = 50;
constexpr int kFewBars = 5;
constexpr int kTimedFrames = 200;

/// Rises for a minute, so that every item is still shown in the frames measured.
constexpr char kItem[] = R"({"name": "HpRise", "components": [
    {"class": "HpRiseBehaviour", "mTweenPos": ".", "mLableArt": "./Art"},
    {"class": "TweenPosition", "from": [0, 10, 0], "to": [0, 60, 0], "duration": 60}],
  "children": [{"name": "Art", "components": [{"class": "UILabelArt"}],
                "children": [{"name": "Cell", "components": [{"class": "UISprite"}]}]}]})";

// The clock moves first, so that the step sees a full 1/60 s whatever the machine's speed. A tween
// of 60 s therefore lasts about 3600 of these frames.
void StepFrame() {
  Clock::Advance(1.0 / 60);
  FrameLoop::Step();
}

/// What the items and followers load.
test::Sources HudSources() {
  return {{"UI/Prefab/KZFightObj/HpCriticalRise.prefab.json", kItem},
          {"Effects/Spark.prefab.json", R"({"name": "Spark"})"}};
}

/// Bars over units that move in every frame, and rising numbers.
class Hud {
 public:
  Hud(int bars, int texts) {
    world_->set_orthographic(true);
    world_->set_orthographicSize(5);
    world_->get_transform()->set_position({0, 0, -10});
    HUDCtrInUI::SetCam(world_);
    ui_->set_orthographic(true);
    ui_->set_orthographicSize(1);
    root_ = GameObject::New("UI Root")->AddComponent<UIRoot>();
    StepFrame();
    root_->mCamera = ui_;

    // Units get their positions in Frame(), not here, so a caller runs one Frame() before it
    // measures.
    for (int k = 0; k < bars; ++k) {
      const auto unit = MakeRef<AvatarControl>();
      unit->game_object = GameObject::New("Unit");
      const Handle<HUDCtrInUI> bar = GameObject::New("Bar")->AddComponent<HUDCtrInUI>();
      bar->SetUp(unit);
      units_.push_back(unit);
    }
    texts_.parent = GameObject::New("Texts");
    for (int k = 0; k < texts; ++k) texts_.AddCritical(k * 0.1f, 0, 1, 1000 + k);
    StepFrame();
    // Counts the components really present under the parent, so a prefab that fails to load or a
    // limit on texts stops the run instead of making the frame look cheap. With texts = 0 the
    // count must be 0 as well.
    const std::size_t shown = texts_.parent->GetComponentsInChildren<HpRiseBehaviour>().size();
    if (std::cmp_not_equal(shown, texts))
      base::Fail("{} rising texts are shown, not {}", shown, texts);
  }
  // Empties both follower pools and drops the static references to this scene before the frame
  // loop shuts down. Without this, the next Hud in the same process would start with followers, a
  // camera and a UI root left from this one.
  ~Hud() {
    FollowFactory::Instance().Clear();
    NewFollowFactory::Instance().Clear();
    HUDCtrInUI::SetCam(nullptr);
    UIRoot::mSelf = nullptr;
    SceneUIMgr::ForgetInstance();
    FrameLoop::Shutdown();
  }

  /// As many of both kinds as their pools allow, flying at a point too far to reach.
  void LaunchFollowers() {
    const Handle<GameObject> target = GameObject::New("Target");
    target->get_transform()->set_position({1e6f, 0, 0});
    // Takes followers up to the pool's limit. The target lies a million units away, so none should
    // land and return to its pool while frames are measured.
    for (int k = 0; k < FollowFactory::MaxFollow; ++k) {
      const Handle<FollowControl> follower = FollowFactory::Instance().GetFollow("Effects/Spark");
      follower->target_ = target;
      follower->speed = 1;
    }
    for (int k = 0; k < NewFollowFactory::MaxFollow; ++k) {
      const Handle<NewFollowControl> follower =
          NewFollowFactory::Instance().GetFollow("Effects/Spark");
      follower->target_ = target;
      follower->Play();
    }
  }
  static int LiveFollowers() {
    return FollowFactory::Instance().live() + NewFollowFactory::Instance().live();
  }

  void Frame() {
    ++frame_;
    // Lays the units out in rows of ten and shifts them by 0.01 a frame, so that no bar can reuse
    // its last position. Unit 37 in frame 100 stands at x = 7 - 5 + 1 = 3 and y = 3 - 2 = 1.
    for (std::size_t k = 0; k < units_.size(); ++k) {
      units_[k]->game_object->get_transform()->set_position(
          {static_cast<float>(k % 10) - 5 + 0.01f * frame_, static_cast<float>(k / 10) - 2, 0});
    }
    StepFrame();
  }

 private:
  Handle<Camera> world_ = GameObject::New("World")->AddComponent<Camera>();
  Handle<Camera> ui_ = GameObject::New("Interface")->AddComponent<Camera>();
  Handle<UIRoot> root_;
  SceneUIMgr& texts_ = SceneUIMgr::Instance();
  std::vector<Ref<AvatarControl>> units_;
  int frame_ = 0;
};

/// Seconds a bar, in frames of only bars.
double SecondsPerBar(int bars) {
  Hud hud(bars, 0);
  // The first placement of the units is kept out of the timing.
  hud.Frame();
  const double seconds = bench::Seconds([&] {
    for (int k = 0; k < kTimedFrames; ++k) hud.Frame();
  });
  // Divides by frames times bars: 200 frames of 50 bars make 10,000 shares. The part of a frame
  // that does not depend on bars is spread over them too, and so weighs more on the run with 5.
  return seconds / (static_cast<double>(kTimedFrames) * bars);
}

SK_BENCHMARK(HudFrame) {
  const test::TestPack pack(HudSources());
  {
    // This scope ends before the cost ratio is taken, because SecondsPerBar builds Hud objects of
    // its own on the same singletons.
    Hud hud(kBars, kTexts);
    hud.LaunchFollowers();
    hud.Frame();
    bench::ReportAllocations(
        "battle: a frame of 200 rising texts, 50 bars on moving units and 40 live followers",
        [&] { hud.Frame(); });
    // Checked after the measurement: a follower that had landed would have left fewer than 40 at
    // work in the later frames.
    if (Hud::LiveFollowers() != 40) base::Fail("The followers landed during the run");
  }
  bench::ReportCostRatio(
      "battle: a bar's cost in a frame, 50 bars / 5", 1.2, [] { return SecondsPerBar(kBars); },
      [] { return SecondsPerBar(kFewBars); });
}

}  // namespace
}  // namespace client
