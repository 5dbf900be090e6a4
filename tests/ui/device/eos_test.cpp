/*
 * Clicks a corner object 26 times and counts the panels that appear under the camera.
 */
#include "ui/device/eos.h"

#include "platform/engine/render/camera.h"
#include "support/engine/engine_test.h"
#include "support/resources/test_pack.h"
#include "ui/input/ui_camera.h"

using namespace OrvanEngine;

namespace client {
namespace {

using EosTest = test::EngineTest;

TEST_F(EosTest, EveryThirteenthClickOpensThePanel) {
  const test::TestPack pack(test::Sources{{"UI/Prefab/Joystick/EosPanel.prefab.json", "{}"}});
  const Handle<GameObject> camera = NewObject("Camera");
  camera->AddComponent<Camera>();
  camera->AddComponent<UICamera>();
  const Handle<Eos> eos = NewObject("Corner")->AddComponent<Eos>();

  for (int clicks = 1; clicks <= 26; ++clicks) {
    eos->SendMessage("OnClick");
    // Two frames of one second each keep the clicks apart.
    RunFrames(2, 1.0);
    // Whole-number division gives 0 up to click 12, 1 from click 13 and 2 at click 26.
    EXPECT_EQ(camera->transform().get_childCount(), clicks / 13);
  }
}

}  // namespace
}  // namespace client
