/*
 * Draws meshes for single frames and through a trail, then reads window pixels to see what was
 * shown; two further checks need no picture, on how long set bounds last and how random directions
 * spread. Scene positions match pixels, so a square of 10 moved by (20, 20) covers 20 to 30 on
 * both axes. A change shows in the pixels once RunFrames has drawn it.
 */
#include "platform/engine/math/random.h"
#include "platform/engine/render/graphics.h"
#include "platform/engine/render/trail_renderer.h"
#include "platform/engine/scene/transform.h"
#include "support/render/render_test.h"

namespace OrvanEngine {
namespace {

using test::Shows;

constexpr Color kRed = Color::get_red();
constexpr Color kBlack = Color::get_black();

/// Queues a mesh in every frame, as a trail does after all updates.
struct Drawer : ScriptComponent {
  // Queuing has to happen inside the frame, because a mesh queued before the frame starts is
  // dropped by that start.
  void LateUpdate() override {
    Graphics::DrawMesh(mesh, Matrix4x4::Translate({20, 20, 0}), material, layer);
  }

  Ref<Mesh> mesh;
  Ref<Material> material;
  int layer = 0;
};

class FrameMeshes : public test::RenderTest {
 protected:
  FrameMeshes() { NewPixelCamera(); }

  /// A square of 10 at the origin, facing the camera.
  static Ref<Mesh> Square() {
    const Ref<Mesh> mesh = Mesh::New();
    mesh->set_vertices({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}});
    mesh->set_triangles({0, 1, 2, 2, 3, 0});
    return mesh;
  }
};

TEST_F(FrameMeshes, ADrawnMeshShowsForOneFrameOnTheLayersItsCameraSees) {
  const Ref<Mesh> mesh = Square();
  const Ref<Material> red = Paint(kRed);
  const Handle<Camera> camera = Camera::get_allCameras().front();

  Graphics::DrawMesh(mesh, Matrix4x4::Translate({20, 20, 0}), red, 0);
  RunFrames();  // Queued before the frame began, so forgotten by its start.
  EXPECT_THAT(window.Pixel(25, 25), Shows(kBlack));

  const Handle<Drawer> drawer = NewObject("drawer")->AddComponent<Drawer>();
  drawer->mesh = mesh;
  drawer->material = red;
  RunFrames();
  EXPECT_THAT(window.Pixel(25, 25), Shows(kRed));
  EXPECT_THAT(window.Pixel(5, 5), Shows(kBlack));

  camera->set_cullingMask(1 << 0);
  drawer->layer = 3;
  RunFrames();
  EXPECT_THAT(window.Pixel(25, 25), Shows(kBlack));

  // Layer 0 is one the camera sees, so black here can come from nothing but the inactive drawer
  // queuing no mesh.
  drawer->get_gameObject()->SetActive(false);
  drawer->layer = 0;
  RunFrames();
  EXPECT_THAT(window.Pixel(25, 25), Shows(kBlack));
}

TEST_F(FrameMeshes, SetBoundsHoldUntilTheMeshChanges) {
  const Ref<Mesh> mesh = Square();
  EXPECT_EQ(mesh->get_bounds().get_size(), Vector3(10, 10, 0));
  mesh->set_bounds(Bounds({0, 0, 0}, {40, 40, 1}));
  EXPECT_EQ(mesh->get_bounds().get_size(), Vector3(40, 40, 1));
  // An equal copy of the vertices goes in, which leaves the set bounds in force; the different
  // square after it drops them for bounds measured anew.
  mesh->set_vertices(std::vector(mesh->get_vertices()));
  EXPECT_EQ(mesh->get_bounds().get_size(), Vector3(40, 40, 1)) << "an unchanged write";
  mesh->set_vertices({{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}});
  EXPECT_EQ(mesh->get_bounds().get_size(), Vector3(2, 2, 0));
  mesh->set_bounds(Bounds({0, 0, 0}, {40, 40, 1}));
  mesh->RecalculateBounds();
  EXPECT_EQ(mesh->get_bounds().get_size(), Vector3(2, 2, 0));
}

TEST_F(FrameMeshes, ATrailFollowsItsObjectAgesOutAndClears) {
  const Handle<GameObject> object = NewObject("runner");
  const Handle<TrailRenderer> trail = object->AddComponent<TrailRenderer>();
  trail->set_sharedMaterial(Paint(kRed));
  trail->time = 0.5f;
  // Half of the 6 lies on either side of y = 30, so the ribbon covers 27 to 33 and y = 36 is
  // outside.
  trail->startWidth = trail->endWidth = 6;
  object->get_transform()->set_position({10, 30, 0});
  RunFrames();
  for (int x = 14; x <= 50; x += 4) {
    object->get_transform()->set_position({static_cast<float>(x), 30, 0});
    RunFrames();
  }
  EXPECT_GT(trail->get_positionCount(), 5);
  EXPECT_THAT(window.Pixel(30, 30), Shows(kRed));
  EXPECT_THAT(window.Pixel(30, 36), Shows(kBlack)) << "six wide";

  RunFrames(40);  // Standing still, the path ages out.
  EXPECT_LE(trail->get_positionCount(), 1);
  EXPECT_THAT(window.Pixel(30, 30), Shows(kBlack));

  // The jump from (50, 30) to (50, 10) would lay a ribbon across (50, 20), so Clear must forget
  // the old end point too.
  object->get_transform()->set_position({50, 10, 0});
  RunFrames();
  trail->Clear();
  EXPECT_EQ(trail->get_positionCount(), 0);
  RunFrames();
  EXPECT_THAT(window.Pixel(50, 20), Shows(kBlack)) << "no ribbon back to before the clear";
}

TEST(RandomDirections, AreOfLengthOneAndSpreadOverTheSphere) {
  Random::InitState(7);
  Vector3 sum;
  for (int i = 0; i < 2000; ++i) {
    const Vector3 direction = Random::get_onUnitSphere();
    EXPECT_NEAR(direction.get_magnitude(), 1, 1e-5f);
    sum += direction;
  }
  // Evenly spread directions nearly cancel: the mean of 2000 is about 1 / sqrt(2000) = 0.022 long,
  // while directions from one half of the sphere would give about 0.5.
  EXPECT_LT((sum / 2000).get_magnitude(), 0.1f);
}

}  // namespace
}  // namespace OrvanEngine
