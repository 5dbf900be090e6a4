/*
 * Sends press and drag messages to a roulette receiver and reads back what its script heard.
 * Choose strings the messages together through Send, which aims the pointer relative to the disc's
 * centre. The second test bypasses input and checks the angle arithmetic alone.
 */
#include "ui/scripting/lua_roulette_receiver.h"

#include "platform/engine/render/camera.h"
#include "support/script/scripted_scene.h"

namespace client {
namespace {

using namespace OrvanEngine;

class Wheel : public test::ScriptedScene {
 protected:
  Wheel() {
    camera->set_orthographic(true);
    camera->set_orthographicSize(100);
    camera->get_gameObject()->AddComponent<UICamera>();

    vm.Run("Chat = class('Talk_OnPressRoulette')");
    const auto behaviour = Author("Talk", "Chat");
    wheel = behaviour->get_gameObject()->AddComponent<LuaRouletteReceiver>();
    wheel->SubCount = 6;
    wheel->myCollider = disc->AddComponent<BoxCollider>();
    wheel->myCollider->set_size({100, 100, 0});
    for (int i = 0; i < 6; ++i) wheel->mOnHoverSprs.push_back(NewObject("Highlight", disc));
    disc->transform().set_position({20, 0, 0});
    disc->SetActive(false);
    Wake(wheel);
  }

  void Send(const char* message, bool pressed, Vector3 from_center = {}) {
    const auto pointer = MakeRef<UICamera::MouseOrTouch>();
    pointer->isPressed = pressed;
    pointer->pos = camera->WorldToScreenPoint(disc->transform().get_position() + from_center);
    UICamera::lastCamera = camera;
    wheel->SendMessage(message, pointer);
  }

  /// Presses, drags after so long, and lets go.
  std::string Choose(Vector3 from_center, double seconds = 0.2) {
    Send("OnPress", true);
    RunFor(seconds);
    Send("OnDrag", true, from_center);
    // The release is sent at the disc's centre, so the sector reported has to come from the drag
    // before it.
    Send("OnPress", false);
    return TakeCalls();
  }

  Handle<Camera> camera = NewObject("Camera")->AddComponent<Camera>();
  Handle<GameObject> disc = NewObject("Disc");
  Handle<LuaRouletteReceiver> wheel;
};

TEST_F(Wheel, ReportsTheSectorUnderTheFinger) {
  // Sectors here are 60 degrees wide, count from 1 and run clockwise from the top: (40, 5) lies at
  // about 83 degrees, hence 2, and (-5, 40) at about 353, hence 6. The highlights count from 0.
  EXPECT_EQ(Choose({40, 5, 0}), "Talk_OnPressRoulette(self,2)");
  EXPECT_TRUE(wheel->mOnHoverSprs[1]->get_activeSelf());
  EXPECT_FALSE(wheel->mOnHoverSprs[0]->get_activeSelf() || disc->get_activeSelf());
  EXPECT_EQ(Choose({-5, 40, 0}), "Talk_OnPressRoulette(self,6)");

  // The collider reaches 50 from its centre, so 55 misses it. The next call hits, but holds for
  // too short a time.
  EXPECT_EQ(Choose({55, 0, 0}), "");
  EXPECT_EQ(Choose({40, 5, 0}, 0.05), "");
}

TEST_F(Wheel, KeepsTheIndexWithinItsSectors) {
  // The offset is added and the sum wrapped: 340 + 30 becomes 10, in sector 1, and 10 - 30 becomes
  // 340, in sector 6. Sector counts of 0 and 361 give index 0.
  const struct {
    int sectors;
    float offset, angle;
    int index;
  } cases[] = {{6, 0, 360, 1},  {7, 0, 359, 7}, {6, 30, 340, 1},
               {6, -30, 10, 6}, {0, 0, 10, 0},  {361, 0, 10, 0}};
  for (const auto& [sectors, offset, angle, index] : cases) {
    wheel->SubCount = sectors;
    wheel->OffectAngle = offset;
    EXPECT_EQ(wheel->GetIndexByAngle(angle), index) << sectors << " sectors, " << angle;
  }
}

}  // namespace
}  // namespace client
