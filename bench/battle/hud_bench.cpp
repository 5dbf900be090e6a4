#include "avatars/avatar/avatar_control.h"
#include "base/error.h"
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

/// Rises for a minute, so that every item is still shown in the frames measured.
constexpr char kItem[] = R"({"name": "HpRise", "components": [
    {"class": "HpRiseBehaviour", "mTweenPos": ".", "mLableArt": "./Art"},
    {"class": "TweenPosition", "from": [0, 10, 0], "to": [0, 60, 0], "duration": 60}],
  "children": [{"name": "Art", "components": [{"class": "UILabelArt"}],
                "children": [{"name": "Cell", "components": [{"class": "UISprite"}]}]}]})";

void StepFrame() {
  Clock::Advance(1.0 / 60);
  FrameLoop::Step();
}

/// Bars over units that move in every frame, and rising numbers.
class Hud {
 public:
  Hud() {
    world_->set_orthographic(true);
    world_->set_orthographicSize(5);
    world_->get_transform()->set_position({0, 0, -10});
    HUDCtrInUI::SetCam(world_);
    ui_->set_orthographic(true);
    ui_->set_orthographicSize(1);
    root_ = GameObject::New("UI Root")->AddComponent<UIRoot>();
    StepFrame();
    root_->mCamera = ui_;

    for (int k = 0; k < kBars; ++k) {
      const auto unit = MakeRef<AvatarControl>();
      unit->game_object = GameObject::New("Unit");
      const Handle<HUDCtrInUI> bar = GameObject::New("Bar")->AddComponent<HUDCtrInUI>();
      bar->SetUp(unit);
      units_.push_back(unit);
    }
    SceneUIMgr& texts = SceneUIMgr::Instance();
    texts.parent = GameObject::New("Texts");
    for (int k = 0; k < kTexts; ++k) texts.AddCritical(k * 0.1f, 0, 1, 1000 + k);
    StepFrame();
    const std::size_t shown = texts.parent->GetComponentsInChildren<HpRiseBehaviour>().size();
    if (shown != kTexts) base::Fail("{} rising texts are shown, not {}", shown, kTexts);
  }
  ~Hud() {
    HUDCtrInUI::SetCam(nullptr);
    UIRoot::mSelf = nullptr;
    SceneUIMgr::ForgetInstance();
    FrameLoop::Shutdown();
  }

  void Frame() {
    ++frame_;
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
  std::vector<Ref<AvatarControl>> units_;
  int frame_ = 0;
};

SK_BENCHMARK(HudFrame) {
  const test::TestPack pack(
      test::Sources{{"UI/Prefab/KZFightObj/HpCriticalRise.prefab.json", kItem}});
  Hud hud;
  hud.Frame();
  bench::ReportAllocations("battle: a frame of 200 rising texts and 50 bars on moving units",
                           [&] { hud.Frame(); });
}

}  // namespace
}  // namespace client
