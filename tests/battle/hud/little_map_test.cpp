// The mini-map: fingers on it steer the battle camera, and a frame shows what the camera sees.

#include "battle/hud/little_map_drag.h"
#include "platform/engine/input/input.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/collider_2d.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/scene/game_object.h"
#include "support/battle/battle_test.h"
#include "ui/controls/ui_checkbox.h"
#include "ui/sprites/ui_sprite.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;

/// A mini-map 200 x 100 that reaches right and down from the interface's origin, for a world map
/// of 100 x 100 about the origin; an interface camera of one unit a pixel.
class LittleMap : public test::BattleTest {
 protected:
  LittleMap() {
    battle = AddCamera();
    battle->get_gameObject()->set_name("fz2dCamera");  // As it is named in the battle scene.
    ui->set_orthographic(true);
    ui->set_orthographicSize(Screen::get_height() / 2.0f);
    ui->get_transform()->set_position({0, 0, -100});
    const Handle<UICamera> input = ui->get_gameObject()->AddComponent<UICamera>();
    battle->UICam = ui;

    const Handle<GameObject> map = NewObject("LittleMap");
    map->set_tag(input->fullMsgGameObjTag);
    map->AddComponent<BoxCollider>();
    frame = NewObject("ViewFrame", map);
    frame->AddComponent<UISprite>();
    drag = map->AddComponent<LittleMapDrag>();
    drag->viewFrameObj = frame;
    drag->BigMapSize = {100, 100};
    drag->SetBoxSize({200, 100});
    vm.Publish<LittleMapDrag>();
    vm.SetGlobal("drag", drag);
    vm.Run("Client = {OnlickNotice = function() end}");
    RunFrames();
  }

  /// A finger at a point of the interface.
  void Finger(TouchPhase phase, Vector2 at) {
    Input::Post(TouchEvent{.finger = 1, .phase = phase, .position = ui->WorldToScreenPoint(at)});
    RunFrames();
  }

  Vector3 CameraAt() const { return battle->get_transform()->get_position(); }
  static float HalfViewWidth() { return 5.0f * Screen::get_width() / Screen::get_height(); }

  const Handle<Camera> ui = NewObject("Interface")->AddComponent<Camera>();
  Handle<CameraControl> battle;
  Handle<GameObject> frame;
  Handle<LittleMapDrag> drag;
};

TEST_F(LittleMap, AFingerOnTheMapSteersTheCameraUntilItLifts) {
  const Handle<BoxCollider> box = drag->box;
  EXPECT_EQ(box->get_size(), Vector3(200, 100, 1));  // Its depth is kept, and is the centre's z.
  EXPECT_EQ(box->get_center(), Vector3(100, -50, 1));

  Finger(TouchPhase::Began, {150, -25});  // Three quarters across, a quarter down.
  EXPECT_EQ(battle->m_DragCameraType, DragCameraType::MapDrag);
  EXPECT_THAT(CameraAt(), IsNear(Vector3(25, 25, -10), 1e-3f));
  EXPECT_THAT(frame->get_transform()->get_position(), IsNear(Vector3(150, -25, 0), 1e-3f));

  Finger(TouchPhase::Moved, {199, -1});  // The right-top corner, held inside the level.
  EXPECT_THAT(CameraAt(), IsNear(Vector3(50 - HalfViewWidth(), 45, -10), 0.1f));

  Finger(TouchPhase::Ended, {199, -1});
  EXPECT_EQ(battle->m_DragCameraType, DragCameraType::None);
  EXPECT_FALSE(frame->get_activeSelf());
  EXPECT_EQ(frame->get_transform()->get_localPosition(), Vector3());
}

TEST_F(LittleMap, TheFrameMarksAWorldPointAndIsSizedOnlyWithTheShownWorld) {
  drag->SetViewFramePosition({0, 0, 0});
  EXPECT_THAT(frame->get_transform()->get_position(), IsNear(Vector3(100, -50, 0)));
  drag->SetViewFramePosition({-50, -50, 0});
  EXPECT_THAT(frame->get_transform()->get_position(), IsNear(Vector3(0, -100, 0)));

  const Handle<UISprite> sprite = drag->viewFrameSprite;
  const int width_before = sprite->get_width();
  drag->SetViewFrameDimensions();  // There is no "CameraColiider4" yet.
  EXPECT_EQ(sprite->get_width(), width_before);

  NewObject("CameraColiider4")->AddComponent<BoxCollider2D>()->set_size({100, 100});
  drag->SetViewFrameDimensions();
  EXPECT_EQ(sprite->get_height(), 10);
  EXPECT_NEAR(sprite->get_width(), 2 * 2 * HalfViewWidth(), 1);

  // Inside the map it shows; a frame wider than the map never does.
  frame->get_transform()->set_localPosition({100, -50, 0});
  drag->CheckFrameOutMap();
  EXPECT_TRUE(frame->get_activeSelf());
  sprite->set_width(300);
  drag->CheckFrameOutMap();
  EXPECT_FALSE(frame->get_activeSelf());
}

TEST_F(LittleMap, AQuickTipGoesWhereTheFingerLiftsAndPassesOnItsButton) {
  const Handle<GameObject> map = NewObject("Tips");
  map->transform().set_position({-300, 0, 0});
  map->AddComponent<BoxCollider>()->set_size({200, 200, 0});
  const Handle<GameObject> tip = NewObject("Tip");
  const Handle<GameObject> button = NewObject("TipsBtn", tip);
  // Behind the map until the tip comes to the pointer, on the interface camera's plane.
  button->transform().set_localPosition({0, 0, 99});
  button->AddComponent<BoxCollider>()->set_size({40, 40, 0});
  const Handle<UICheckbox> heard = button->AddComponent<UICheckbox>();
  map->AddComponent<LittleMapQuickMessageTips>()->quickMessageTips = tip;
  RunFrames();
  EXPECT_FALSE(tip->get_activeSelf());
  const bool checked = heard->get_isChecked();

  tip->SetActive(true);  // As the scripts show it.
  Finger(TouchPhase::Began, {-250, 50});
  Finger(TouchPhase::Ended, {-250, 50});
  const Vector3 at = tip->get_transform()->get_position();
  EXPECT_THAT(Vector3(at.x, at.y, 0), IsNear(Vector3(-250, 50, 0), 0.5f));
  EXPECT_NE(heard->get_isChecked(), checked);  // It heard "OnClick".
}

TEST_F(LittleMap, TheFrameObjectReachesTheScripts) {
  EXPECT_TRUE(vm.Eval<bool>("drag:get_ViewFrameObj():get_name() == 'ViewFrame'"));
}

}  // namespace
}  // namespace client
