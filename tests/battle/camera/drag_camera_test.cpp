// The camera's drag zones as the battle interface has them: fingers on a zone pan the battle
// camera, and the mini-map's frame shows where it is while the finger is down.

#include "battle/camera/drag_camera_controls.h"
#include "battle/hud/little_map_drag.h"
#include "platform/engine/input/input.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/scene/game_object.h"
#include "support/battle/battle_test.h"
#include "ui/input/ui_camera.h"
#include "ui/sprites/ui_sprite.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;

/// The battle camera follows the hero on a level of 100 x 100; an interface camera of one unit a
/// pixel; the mini-map, 200 x 100 for a world of 100 x 100, in the interface's left-top corner.
class DragCamera : public test::BattleTest {
 protected:
  // The members with initialisers (ui, battle, hero) exist before this body runs, so it only fills
  // in the rest. The camera is renamed and the mini-map built before any test adds a zone, because
  // the zones are expected to have found both by the end of their first frame.
  DragCamera() {
    battle->get_gameObject()->set_name("fz2dCamera");  // As it is named in the battle scene.
    ui->set_orthographic(true);
    // The orthographic size is half the view's height, so 720 pixels give 360 and one unit is one
    // pixel. Fingers can then be given as pixel offsets from the screen's centre.
    ui->set_orthographicSize(Screen::get_height() / 2.0f);
    ui->get_transform()->set_position({0, 0, -100});
    input = ui->get_gameObject()->AddComponent<UICamera>();

    const Handle<GameObject> clone = NewObject("LittleMapDrag(Clone)");
    clone->transform().set_position({-600, 350, 0});
    const Handle<GameObject> map = NewObject("Drag1", clone);
    map->AddComponent<BoxCollider>();
    frame = NewObject("ViewFrame", map);
    frame->AddComponent<UISprite>();
    little_map = map->AddComponent<LittleMapDrag>();
    little_map->viewFrameObj = frame;
    little_map->BigMapSize = {100, 100};
    little_map->SetBoxSize({200, 100});
    // Hidden from the start, so that a test which sees it active knows that the finger brought it
    // up.
    frame->SetActive(false);

    // Scripts can call methods such as get_M_IsDragCamera on the global "zone" once its class is
    // published.
    vm.Publish<DragCameractr, DragCameraRplayerCtr, DieDragCtr>();
    vm.Run("Client = {OnlickNotice = function() end}; hero:MakeCamFollowU()");
    RunFrames();
    // Taken after a frame has put the camera on the hero. The tests measure their shifts from this
    // point.
    followed = CameraAt();
  }
  ~DragCamera() override { Screen::Reset(); }  // Some change the resolution.

  /// A zone at the interface's origin.
  template <class Zone>
  Handle<Zone> AddZone() {
    const Handle<GameObject> object = NewObject("Zone");
    object->set_tag(input->fullMsgGameObjTag);
    // The collider has to be there before the zone, which resizes it. This size is a placeholder
    // for the zones that fit themselves to the screen.
    object->AddComponent<BoxCollider>()->set_size({100, 100, 1});
    const Handle<Zone> zone = object->AddComponent<Zone>();
    // Each call replaces the global, so scripts speak to the zone added last.
    vm.SetGlobal("zone", zone);
    // The frame lets the zone start, after which its size and its links to the camera and mini-map
    // can be read.
    RunFrames();
    return zone;
  }

  /// A finger at a point of the interface, and the frame it is seen in.
  void Finger(TouchPhase phase, Vector2 at) {
    // Touches are posted in screen pixels: at 1280 x 720 the point (10, 0) becomes (650, 360). The
    // finger's number stays the same, so that Began, Moved and Ended make up one touch.
    Input::Post(TouchEvent{.finger = 1, .phase = phase, .position = ui->WorldToScreenPoint(at)});
    RunFrames();
  }

  Vector3 CameraAt() const { return battle->get_transform()->get_position(); }
  Vector3 FrameAt() const { return frame->get_transform()->get_position(); }
  // Where the frame should lie when the camera is at a world position, by the mini-map's own
  // conversion and with z at 0.
  Vector3 FrameOver(Vector3 world) const {
    const Vector2 mini = little_map->WorldToMini({world.x, world.y});
    return {mini.x, mini.y, 0};
  }

  const Handle<Camera> ui = NewObject("Interface")->AddComponent<Camera>();
  const Handle<CameraControl> battle = AddCamera();
  const Ref<AvatarControl> hero = SpawnHero();
  Handle<UICamera> input;
  Handle<GameObject> frame;
  Handle<LittleMapDrag> little_map;
  Vector3 followed;
};

TEST_F(DragCamera, AZoneIsSizedByTheScreensWidthAndAtMost500By200) {
  const Handle<DragCameractr> zone = AddZone<DragCameractr>();
  EXPECT_EQ(zone->m_Camera, battle->GetComponent<Camera>());
  struct Case {
    int width, height;
    Vector3 size;
  };
  // The sizes fit 0.4 and 0.35 of the width, then the limits. 1920 gives 768 and 672, cut to 500
  // and 200; 1000 gives 400 and 350, the second cut to 200; 400 gives 160 and 140, both under the
  // limits.
  const Case cases[] = {{1920, 1080, {500, 200, 1}},
                        {1000, 600, {400, 200, 1}},
                        {400, 800, {160, 140, 1}}};  // Both parts are of the width.
  for (const Case& c : cases) {
    // The resolution comes before the zone, and each case adds a new one, since the size is read
    // from a zone that started under that resolution.
    Screen::SetResolution(c.width, c.height, false);
    const Handle<DragCameractr> sized = AddZone<DragCameractr>();
    EXPECT_EQ(sized->GetComponent<BoxCollider>()->get_size(), c.size) << c.width;
  }
  Screen::Reset();  // 1280 x 720.
  const Handle<DragCameraRplayerCtr> whole = AddZone<DragCameraRplayerCtr>();
  EXPECT_EQ(whole->GetComponent<BoxCollider>()->get_size(), Vector3(1280, 720, 1));
  EXPECT_EQ(whole->LMDrag, little_map);
}

TEST_F(DragCamera, ADragPansWithTheFingerAndTheReleaseGivesTheCameraBack) {
  AddZone<DragCameractr>();
  Finger(TouchPhase::Began, {0, 0});
  EXPECT_TRUE(frame->get_activeSelf());
  EXPECT_THAT(FrameAt(), IsNear(FrameOver(followed), 1e-3f));
  // Touching alone shows the frame but is not a drag yet; that takes a move.
  EXPECT_FALSE(vm.Eval<bool>("zone:get_M_IsDragCamera()"));

  Finger(TouchPhase::Moved, {10, 0});
  Finger(TouchPhase::Moved, {10, -4});
  EXPECT_EQ(battle->m_DragCameraType, DragCameraType::NormatDrag);
  EXPECT_TRUE(vm.Eval<bool>("zone:get_M_IsDragCamera()"));
  // The steps add up: (10, 0) and then (0, -4) shift the camera by (10, -4), one world unit a
  // pixel at the default speed.
  EXPECT_THAT(CameraAt(), IsNear(followed + Vector3(10, -4, 0), 1e-3f));
  EXPECT_THAT(FrameAt(), IsNear(FrameOver(CameraAt()), 1e-3f));

  Finger(TouchPhase::Ended, {10, -4});
  EXPECT_EQ(battle->m_DragCameraType, DragCameraType::None);
  EXPECT_FALSE(vm.Eval<bool>("zone:get_M_IsDragCamera()"));
  EXPECT_FALSE(frame->get_activeSelf());
  EXPECT_THAT(CameraAt(), IsNear(followed, 1e-3f));  // Back on the hero.
}

TEST_F(DragCamera, ARecordedShiftKeepsTheCameraWhereItWasDraggedWithinTheLevel) {
  vm.Run("camera:set_MRecordPlayerShift(true)");
  const Handle<DragCameractr> zone = AddZone<DragCameractr>();
  zone->m_speed = 3;
  Finger(TouchPhase::Began, {0, 0});
  Finger(TouchPhase::Moved, {5, 0});
  Finger(TouchPhase::Ended, {5, 0});
  // Further frames would carry the camera back to the hero if the shift had not been recorded.
  RunFrames(3);
  // Five pixels at speed 3 are 15 units.
  EXPECT_THAT(CameraAt(), IsNear(followed + Vector3(15, 0, 0), 1e-3f));

  Finger(TouchPhase::Began, {0, 0});
  Finger(TouchPhase::Moved, {45, 0});  // Far past the level's right edge.
  const float half_width = 5.0f * Screen::get_width() / Screen::get_height();
  // The level ends at x = 50 and the view is 5 high and 8.889 wide from its centre, so the centre
  // stops at 41.111. The drag itself asked for 45 x 3 = 135 units more.
  EXPECT_NEAR(CameraAt().x, 50 - half_width, 1e-3f);
  Finger(TouchPhase::Ended, {45, 0});
}

TEST_F(DragCamera, TheDeathDragPansAgainstTheFingerUntilTheZoneIsDisabled) {
  const Handle<DieDragCtr> zone = AddZone<DieDragCtr>();
  Finger(TouchPhase::Began, {0, 0});
  Finger(TouchPhase::Moved, {10, 0});
  EXPECT_EQ(battle->m_DragCameraType, DragCameraType::DieDrag);
  EXPECT_THAT(CameraAt(), IsNear(followed - Vector3(10, 0, 0), 1e-3f));
  EXPECT_THAT(FrameAt(), IsNear(FrameOver(CameraAt()), 1e-3f));

  Finger(TouchPhase::Ended, {10, 0});
  RunFrames(3);
  // Unlike the ordinary drag, lifting the finger hides the frame but leaves the drag type and the
  // camera's place as they are. Disabling the zone is what ends it.
  EXPECT_EQ(battle->m_DragCameraType, DragCameraType::DieDrag);
  EXPECT_FALSE(frame->get_activeSelf());
  EXPECT_THAT(CameraAt(), IsNear(followed - Vector3(10, 0, 0), 1e-3f));

  zone->set_enabled(false);
  RunFrames();
  EXPECT_EQ(battle->m_DragCameraType, DragCameraType::None);
  EXPECT_THAT(CameraAt(), IsNear(followed, 1e-3f));
}

TEST_F(DragCamera, WithoutTheMiniMapTheDeathDragMovesNothing) {
  // The rename comes before the zone is added, so that the zone finds no mini-map under the
  // expected name. The drag type is still set, but the camera stays on the hero.
  little_map->get_gameObject()->set_name("Elsewhere");
  AddZone<DieDragCtr>();
  Finger(TouchPhase::Began, {0, 0});
  Finger(TouchPhase::Moved, {10, 0});
  EXPECT_EQ(battle->m_DragCameraType, DragCameraType::DieDrag);
  EXPECT_THAT(CameraAt(), IsNear(followed, 1e-3f));
  Finger(TouchPhase::Ended, {10, 0});
}

}  // namespace
}  // namespace client
