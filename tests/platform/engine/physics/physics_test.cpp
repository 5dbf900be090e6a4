/*
 * Checks ray casts, box casts, overlap tests and bounds of 3D and 2D colliders against simple
 * geometry. The fixture builds boxes and shoots rays along z; the tests then move, disable or
 * reshape colliders and ask again. No frame runs between a change and the next query, so each
 * query has to see the scene as it is at that moment.
 */
#include "platform/engine/physics/physics.h"

#include "platform/engine/physics/physics_2d.h"
#include "platform/engine/physics/polygon_collider_2d.h"
#include "platform/engine/scene/transform.h"
#include "support/engine/engine_test.h"

namespace OrvanEngine {
namespace {

using test::IsNear;

class PhysicsTest : public test::EngineTest {
 protected:
  // Serves both the 3D and the 2D boxes, which differ only in the component and in the type of the
  // size.
  template <class Box, class Size>
  static Handle<Box> NewBox(Vector3 position, Size size) {
    const Handle<GameObject> object = NewObject("Box");
    object->transform().set_position(position);
    const Handle<Box> box = object->AddComponent<Box>();
    box->set_size(size);
    return box;
  }
  static Handle<BoxCollider> Box(Vector3 at, Vector3 size) { return NewBox<BoxCollider>(at, size); }
  static Handle<BoxCollider2D> Box2D(Vector3 at, Vector2 size) {
    return NewBox<BoxCollider2D>(at, size);
  }

  static RaycastHit Shoot(Vector3 origin, float distance = 100, int mask = Physics::AllLayers) {
    RaycastHit hit;
    const bool found = Physics::Raycast({origin, Vector3::get_forward()}, hit, distance, mask);
    // Checks on each shot that the returned flag and the filled-in hit agree; a miss must leave
    // the collider empty.
    EXPECT_EQ(found, static_cast<bool>(hit.collider));
    return hit;
  }
};

TEST_F(PhysicsTest, RayHitsTheNearestRunningColliderOfItsLayers) {
  const auto far = Box({0, 0, 9}, {2, 2, 2});
  const auto near = Box({0, 0, 5}, {2, 2, 2});
  // Layer 31 is the sign bit of an int mask, so the default mask must cover that bit too. The near
  // box spans z 4 to 6, the far one 8 to 10.
  near->get_gameObject()->set_layer(31);

  const RaycastHit hit = Shoot({0.5f, 0, 0});
  EXPECT_EQ(hit.collider, near);
  EXPECT_THAT(hit.point, IsNear({0.5f, 0, 4}));
  EXPECT_THAT(hit.normal, IsNear({0, 0, -1}));
  EXPECT_FLOAT_EQ(hit.distance, 4);
  // Mask 1 holds layer 0 alone, so the ray passes through the near box on layer 31.
  EXPECT_EQ(Shoot({}, 100, 1).collider, far);
  EXPECT_EQ(Shoot({0, 0, 5}).collider, far) << "starts inside the near one";
  EXPECT_FALSE(Shoot({}, 3.9f).collider);
  EXPECT_FALSE(Shoot({1.1f, 0, 0}).collider);
  EXPECT_FALSE(Shoot({NAN, 0, 0}).collider);

  const std::vector<RaycastHit> all = Physics::RaycastAll({{}, {0, 0, 1}});
  ASSERT_EQ(all.size(), 2u);
  // Sorted by distance, although the far box was made first.
  EXPECT_TRUE(all[0].collider == near && all[1].collider == far);

  near->set_enabled(false);
  EXPECT_EQ(Shoot({}).collider, far);
  Object::DestroyImmediate(far->get_gameObject());
  EXPECT_FALSE(Shoot({}).collider);
}

TEST_F(PhysicsTest, FlatTriggersAreHitUnlessCollapsed) {
  const auto button = Box({0, 0, 2}, {200, 80, 0});
  button->set_isTrigger(true);
  Transform& transform = *button->get_transform();
  // Mirrored in x and flat in z, the box still covers 200 * 0.01 = 2 by 80 * 0.01 = 0.8 units, so
  // its edges lie at x 1 and y 0.4.
  transform.set_localScale({-0.01f, 0.01f, 0});
  EXPECT_EQ(Shoot({0.99f, 0.39f, 0}).collider, button);
  EXPECT_FALSE(Shoot({0.99f, 0.41f, 0}).collider);

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({{-2, 0, 0}, {1, 0.1f, 1}}, hit));
  // The ray reaches the plane z = 2 after two steps of its direction: -2 + 2 = 0 and 2 * 0.1 =
  // 0.2.
  EXPECT_THAT(hit.point, IsNear({0, 0.2f, 2}));

  // With no width or height left, even a ray through its centre misses.
  transform.set_localScale({});
  EXPECT_FALSE(Shoot({}).collider);
}

TEST_F(PhysicsTest, BoxFollowsItsAncestorsAndItsOwnChangesAtOnce) {
  const Handle<GameObject> parent = NewObject("Parent");
  const auto box = Box({0, 0, 10}, {2, 2, 2});
  box->get_transform()->set_parent(parent->get_transform());
  EXPECT_FLOAT_EQ(Shoot({}).distance, 9);
  parent->transform().set_position({0, 0, 1});
  EXPECT_FLOAT_EQ(Shoot({}).distance, 10);
  box->set_center({0, 0, 1});
  EXPECT_FLOAT_EQ(Shoot({}).distance, 11);
  box->set_center({});
  box->get_transform()->set_eulerAngles({0, 45, 0});
  // The centre is at z 11 and an upright edge now points at the ray, half a diagonal of the 2 by 2
  // square nearer.
  EXPECT_NEAR(Shoot({}).distance, 11 - std::sqrt(2), 1e-4);
}

TEST_F(PhysicsTest, Bounds2DTakeOffsetScaleAndFacing) {
  const auto box = Box2D({10, 0, 3}, {1, 2});
  box->set_offset({0.5f, 1});
  box->get_transform()->set_localScale({2, 2, 2});
  box->get_transform()->set_eulerAngles({0, 180, 0});
  // The offset is scaled to (1, 2), and the half turn flips its x: 10 - 1 = 9. The box then covers
  // x 8 to 10 and y 0 to 4.
  EXPECT_THAT(box->get_bounds().center, IsNear({9, 2, 3}));
  EXPECT_THAT(box->get_bounds().get_size(), IsNear({2, 4, 0}));
  EXPECT_TRUE(box->OverlapPoint({8.1f, 3.9f}));
  EXPECT_FALSE(box->OverlapPoint({10.1f, 1}));

  box->get_transform()->set_eulerAngles({0, 0, 90});
  EXPECT_THAT(box->get_bounds().get_size(), IsNear({4, 2, 0}));
}

TEST_F(PhysicsTest, BoxCastFindsTheGround) {
  const auto ground = Box2D({0, -1, 0}, {10, 2});
  ground->get_gameObject()->set_layer(10);
  Box2D({0, 1, 0}, {10, 0.1f});  // On another layer.

  // The ground's top is y 0 and its sides x -5 and 5; the cast box reaches 1 each way. From 5.9
  // its left side at 4.9 still meets the ground, from 6.1 it does not. From y 3.6 the gap is 2.6,
  // beyond the 2.5 allowed. Turned by 45 degrees, the box reaches down by the root of 2.
  const struct {
    Vector2 origin;
    float angle;
    std::optional<float> distance;
  } cases[] = {{{0, 3}, 0, 2},
               {{5.9f, 3}, 0, 2},
               {{6.1f, 3}, 0, {}},
               {{0, 3.6f}, 0, {}},
               {{0, 0.5f}, 0, 0},
               {{0, -4}, 0, {}},
               {{0, 3}, 45, 3 - std::sqrt(2.f)}};
  for (const auto& [origin, angle, distance] : cases) {
    SCOPED_TRACE(origin.ToString());
    // The direction's length of 5 must not stretch the distance.
    const RaycastHit2D hit = Physics2D::BoxCast(origin, {2, 2}, angle, {0, -5}, 2.5f, 1 << 10);
    ASSERT_EQ(hit.collider == ground, distance.has_value());
    if (!distance) continue;
    EXPECT_NEAR(hit.distance, *distance, 1e-4);
    // Holds for the cast that starts in the ground as well: distance 0, normal up, point on the
    // top.
    EXPECT_THAT(Vector3(hit.normal), IsNear({0, 1, 0}));
    EXPECT_NEAR(hit.point.y, 0, 1e-4);
  }
}

// An L of six corners about a square hole, two units to the right of the origin.
TEST_F(PhysicsTest, CastsMeetAPolygonAtItsEdgesAndInsideItsHolesNot) {
  const Handle<GameObject> object = NewObject("Wall");
  object->transform().set_position({2, 0, 0});
  const Handle<PolygonCollider2D> wall = object->AddComponent<PolygonCollider2D>();
  wall->set_pathCount(2);
  wall->SetPath(0, {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}});
  wall->SetPath(1, {{0.5f, 0.5f}, {1.5f, 0.5f}, {1.5f, 1.5f}, {0.5f, 1.5f}});

  EXPECT_TRUE(wall->OverlapPoint({2.2f, 0.2f}));
  EXPECT_FALSE(wall->OverlapPoint({3, 1}));    // In the hole.
  EXPECT_FALSE(wall->OverlapPoint({5, 3}));    // In the notch of the L.
  EXPECT_TRUE(wall->OverlapPoint({2.1f, 2}));  // On the level of a corner.
  EXPECT_THAT(wall->get_bounds().get_size(), IsNear({4, 4, 0}));

  // Hole and notch count as empty space. A ray that starts in the solid part hits at distance 0,
  // unlike the 3D rays, which pass over the collider they start in.
  const struct {
    Vector2 origin, direction;
    std::optional<float> distance;
  } cases[] = {{{0, 1}, {1, 0}, 2},     // The outer edge.
               {{5, 3}, {-1, 0}, 1},    // Into the notch, to its inner edge.
               {{7, 3}, {0, -1}, {}},   // Past the L.
               {{3, 1}, {1, 0}, 0.5f},  // Out of the hole, into the wall.
               {{2.2f, 0.2f}, {1, 0}, 0}};
  for (const auto& [origin, direction, distance] : cases) {
    SCOPED_TRACE(origin.ToString());
    const RaycastHit2D hit = Physics2D::Raycast(origin, direction, 10, -1);
    ASSERT_EQ(static_cast<bool>(hit), distance.has_value());
    if (distance) {
      EXPECT_NEAR(hit.distance, *distance, 1e-4);
    }
  }
}

}  // namespace
}  // namespace OrvanEngine
