/*
 * Creates a cube and a sphere and checks that what is drawn and what rays hit agree in place and
 * size. The camera shows one unit as one pixel, so the same coordinates serve for the window and
 * for the physics.
 */
#include "platform/engine/primitives/primitives.h"

#include "platform/engine/physics/physics.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene/transform.h"
#include "support/render/render_test.h"

namespace OrvanEngine {
namespace {

using test::IsNear;
using test::Shows;

class PrimitivesTest : public test::RenderTest {
 protected:
  PrimitivesTest() { NewPixelCamera(); }

  static Handle<GameObject> Place(PrimitiveType type, Vector3 at, float size) {
    const Handle<GameObject> object = Primitives::CreatePrimitive(type);
    object->transform().set_position(at);
    // Primitives are one unit across, so the scale is the size: 20 gives the sphere a radius of
    // 10.
    object->transform().set_localScale(Vector3::get_one() * size);
    return object;
  }
};

TEST_F(PrimitivesTest, ASphereAndACubeAreSeenAndHitWhereTheyStand) {
  const Handle<GameObject> cube = Place(PrimitiveType::Cube, {16, 32, 30}, 20);
  const Handle<GameObject> sphere = Place(PrimitiveType::Sphere, {48, 32, 30}, 20);
  cube->transform().set_eulerAngles({30, 40, 0});  // Every face drawn, none turned inside out.
  RunFrames();
  window.Keep("primitives");
  EXPECT_EQ(sphere->get_name(), "Sphere");
  EXPECT_THAT(window.Pixel(16, 32), Shows(Color::get_white()));
  EXPECT_THAT(window.Pixel(48, 32), Shows(Color::get_white()));
  // About 9 from the centre, so inside the circle. The next pixel is about 12 away, yet within the
  // sphere's bounding square.
  EXPECT_THAT(window.Pixel(48 + 8, 32 + 3), Shows(Color::get_white()));
  EXPECT_THAT(window.Pixel(48 + 8, 32 + 8), Shows(Color::get_black()));  // Outside the circle.

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({{48 + 6, 32, -50}, {0, 0, 1}}, hit));
  EXPECT_EQ(hit.collider->get_gameObject(), sphere);
  // From z -50 to the centre at 30 is 80. At 6 from the axis the surface lies root(100 - 36) = 8
  // nearer, which also gives the normal (6, 0, -8) / 10.
  EXPECT_NEAR(hit.distance, 80 - 8, 1e-3f);  // The radius of 10 at 6 from the axis.
  EXPECT_THAT(hit.normal, IsNear({0.6f, 0, -0.8f}));
  EXPECT_FALSE(Physics::Raycast({{48 + 11, 32, -50}, {0, 0, 1}}, hit));
  EXPECT_FALSE(Physics::Raycast({{48, 32, 30}, {0, 0, 1}}, hit));  // From inside.
  ASSERT_TRUE(Physics::Raycast({{16, 32, -50}, {0, 0, 1}}, hit));
  EXPECT_EQ(hit.collider->get_gameObject(), cube);
  EXPECT_THAT(sphere->GetComponent<SphereCollider>()->get_bounds().get_size(),
              IsNear({20, 20, 20}));
}

}  // namespace
}  // namespace OrvanEngine
