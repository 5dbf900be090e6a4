/*
 * Posts device attitudes to the input system, lets simulated time pass and checks where a
 * GyroObject has moved its transform.
 */
#include "resources/device/gyro_object.h"

#include "platform/engine/input/input.h"
#include "support/engine/engine_test.h"

using namespace OrvanEngine;

namespace client {
namespace {

using GyroObjectTest = test::EngineTest;

TEST_F(GyroObjectTest, FollowsTheTiltWithinItsBox) {
  const Handle<GyroObject> layer = NewObject("Layer")->AddComponent<GyroObject>();
  const Handle<Transform> place = layer->get_transform();
  place->set_localPosition({100, 0, 7});
  // The limits are relative to the starting place, so x may run from 80 to 120.
  layer->maxX = layer->maxY = 20;
  layer->minX = layer->minY = -20;
  layer->isReverseY = true;
  RunFrames();
  const auto tilt = [](float about_x, float about_y, double seconds) {
    Input::Post(AttitudeEvent{Quaternion::Euler({about_x, about_y, 0})});
    RunFor(seconds);
  };

  tilt(0, 5, 0.05);
  EXPECT_EQ(place->get_localPosition().x, 100);  // The speed is still building up.
  RunFor(2);
  EXPECT_THAT(place->get_localPosition(), test::IsNear({90, 0, 7}, 1));

  tilt(0, 60, 2);
  EXPECT_EQ(place->get_localPosition().x, 80);
  // Tilt beyond the edge is not saved up: 5 degrees back moves the layer 10 units from 80 at once.
  tilt(0, 55, 2);
  EXPECT_THAT(place->get_localPosition(), test::IsNear({90, 0, 7}, 1));

  layer->Move(0.4f, 1);
  EXPECT_NEAR(place->get_localPosition().y, 2, 0.01);
  Object::DestroyImmediate(layer);
  EXPECT_FALSE(Input::get_gyro()->get_enabled());
}

}  // namespace
}  // namespace client
