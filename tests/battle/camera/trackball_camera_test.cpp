/*
 * Drives a camera that circles a model by a virtual trackball, calling its editor update by hand
 * with a made-up pointer instead of real input. The tests compare the direction from camera to
 * model before and after each step. They also cover the projection behind the turn and the
 * distance kept from the model.
 */
#include "battle/camera/simple_trackball_camera.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/game_object.h"
#include "support/engine/engine_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;

class TrackballCamera : public test::EngineTest {
 protected:
  TrackballCamera() {
    const Handle<GameObject> object = NewObject("Preview");
    object->get_transform()->set_position({0, 0, -3});
    trackball = object->AddComponent<SimpleTrackballCamera>();
    trackball->previewCamera = object->AddComponent<Camera>();
    trackball->Init(model);
  }

  Vector3 Dir() const {
    return (model->get_transform()->get_position() - trackball->get_transform()->get_position())
        .get_normalized();
  }
  // One update with the given input. The trackball compares the pointer with that of the step
  // before, so the order of calls matters.
  void Step(bool dragging, Vector3 pointer) {
    trackball->isDragging = dragging;
    trackball->mousePos = pointer;
    trackball->UpdateByEditor();
  }

  const Handle<GameObject> model = NewObject("Model");
  Handle<SimpleTrackballCamera> trackball;
};

TEST_F(TrackballCamera, TheBallIsASphereInsideAndASheetOutside) {
  // At 0.8 the sheet gives z = 0.5 / 0.8 = 0.625, where the sphere would give 0.6. At 0.5 the
  // sphere gives the root of 1 - 0.25, 0.866.
  EXPECT_THAT(SimpleTrackballCamera::ProjectToSphere(1, 0.8f, 0), IsNear({0.8f, 0, 0.62501f}));
  EXPECT_THAT(SimpleTrackballCamera::ProjectToSphere(1, 0.5f, 0), IsNear({0.5f, 0, 0.86603f}));
  EXPECT_EQ(SimpleTrackballCamera::TrackBall(0.1f, 0.2f, 0.1f, 0.2f, 1),
            Quaternion::get_identity());
  EXPECT_NE(SimpleTrackballCamera::TrackBall(0, 0, 0.3f, 0, 1), Quaternion::get_identity());
}

TEST_F(TrackballCamera, ADragTurnsItAndItsEndStepsBackOnce) {
  // It was placed 3 away; after Init it stands 8 away, and turning keeps that distance.
  EXPECT_THAT(trackball->get_transform()->get_position(), IsNear({0, 0, -8}));
  Step(false, {});
  const Vector3 rest = Dir();
  Step(true, {100, 100, 0});  // Only records the pointer.
  EXPECT_THAT(Dir(), IsNear(rest));
  Step(true, {100, 100, 0});
  EXPECT_THAT(Dir(), IsNear(rest)) << "no movement, no turn";
  Step(true, {160, 100, 0});
  const Vector3 turned = Dir();
  EXPECT_GT((turned - rest).get_magnitude(), 0.01f);
  // This second turn is the one that the release takes back, leaving the direction of the first.
  Step(true, {220, 100, 0});
  Step(false, {});
  EXPECT_THAT(Dir(), IsNear(turned, 1e-3f)) << "the direction before the last step";
  EXPECT_NEAR((trackball->get_transform()->get_position()).get_magnitude(), 8, 1e-3);

  trackball->IsPanOn = false;
  // With panning off, moving the model does not pull the camera along.
  model->get_transform()->set_position({5, 0, 0});
  Step(false, {});
  EXPECT_NEAR(trackball->get_transform()->get_position().get_magnitude(), 8, 1e-3)
      << "about the old place";
}

}  // namespace
}  // namespace client
