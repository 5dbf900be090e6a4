/*
 * Checks decorations that build their own meshes or move with the camera: flowers from a prefab, a
 * field of clouds and a background layer. Flowers are created through the script VM and checked
 * both in their material and on screen, clouds are built by calling their methods directly without
 * running a frame, and the background is driven by moving the main camera.
 */
#include "animation/scene-decoration/background_control.h"
#include "animation/scene-decoration/cloud_control.h"
#include "animation/scene-decoration/flower_control.h"
#include "platform/engine/scene/transform.h"
#include "support/battle/battle_test.h"
#include "support/render/render_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::IsNear;
using testing::HasSubstr;

constexpr Color kBackground = {0.1f, 0.1f, 0.1f, 1};

// Two flowers, 4 apart in x and 1 in y. The expected vertex count, bounds and pixels below follow
// from these positions and from sizeScale.
constexpr const char* kFlowers = R"({
  "name": "Flowers",
  "components": [
    {"class": "MeshFilter"},
    {"class": "MeshRenderer"},
    {"class": "FlowerControl", "mFlowerPos": [[-2, 0, 0], [2, 1, 0]], "sizeScale": 2,
     "mMeshRender": ".", "mParticleMeshFilter": "."}
  ]
})";

class SceneDecorationTest : public test::BattleTest {
 protected:
  SceneDecorationTest()
      : BattleTest({{"Scene/Flowers.prefab.json", kFlowers}}, test::Content::kWith) {
    // At() and the background look the camera up as the main one, so no handle to it is kept.
    AddCamera()->GetComponent<Camera>()->set_backgroundColor(kBackground);
    vm.Publish<FlowerControl>();
  }

  Color32 At(float x, float y) const {
    const Vector3 pixel = Camera::get_main()->WorldToScreenPoint({x, y});
    return window.Pixel(Mathf::FloorToInt(pixel.x), Mathf::FloorToInt(pixel.y));
  }

  test::OffscreenWindow window{160, 100};
};

TEST_F(SceneDecorationTest, FlowersFadeInFromThePoolAndFaceTheCamera) {
  vm.Run(R"(
    flowers = FlowerControl.Create('Scene/Flowers', Vector3.new_Instance_Single_Single_Single(1, 0, 0))
    flowers:AlphaTween(0, 1, 2))");
  const Handle<FlowerControl> flowers = vm.Eval<Handle<FlowerControl>>("flowers");
  ASSERT_TRUE(flowers);
  const Ref<Material> material = flowers->mMeshRender->get_sharedMaterial();
  ASSERT_TRUE(material);
  // Read before any frame has run: AlphaTween writes its start value itself, so the flowers can't
  // flash up at full strength first.
  EXPECT_EQ(material->GetFloat("_Alpha"), 0) << "written at the start";
  EXPECT_EQ(material->GetFloat("_SizeScale"), 2);
  EXPECT_NE(material, ResLoader::Load<Material>(FlowerControl::kMaterialPath)) << "a copy";

  const Mesh& mesh = *flowers->mParticleMesh;
  EXPECT_EQ(mesh.get_vertexCount(), 8);
  // Four vertices and two triangles for each flower; the second flower's indices are the first's
  // plus 4.
  EXPECT_EQ(mesh.get_triangles(), (std::vector{0, 1, 3, 1, 2, 3, 4, 5, 7, 5, 6, 7}));
  // The positions span 4 by 1. With 2 added on every side that makes 8 by 5, and z stays flat.
  EXPECT_EQ(mesh.get_bounds().get_size(), Vector3(8, 5, 0)) << "widened by the size";

  RunFor(1);
  EXPECT_NEAR(material->GetFloat("_Alpha"), 0.5f, 0.02f);
  RunFor(1.5);
  // 2.5 seconds have passed in a tween of 2. The comparison is exact because the tween writes its
  // end value instead of stopping at the last frame before it.
  EXPECT_EQ(material->GetFloat("_Alpha"), 1) << "the end is written too";
  // The object stands at x = 1, so the flower at -2 appears at -1 and covers y from -1 to 1. The
  // point at 1.5 lies just above it.
  EXPECT_THAT(At(-1, 0), test::Shows(Color::get_white()));  // The first flower, 2 wide.
  EXPECT_THAT(At(-1, 1.5f), test::Shows(kBackground));

  flowers->SizeTween(3, 1, 0);
  EXPECT_EQ(flowers->sizeScale, 1) << "no length: at the end at once";
  // A negative length, like zero, goes straight to the end value, and the material is updated as
  // well as the field.
  flowers->SizeTween(3, 1, -1);
  EXPECT_EQ(material->GetFloat("_SizeScale"), 1);
}

TEST_F(SceneDecorationTest, APoolWithoutTheObjectGivesNoFlowers) {
  EXPECT_TRUE(vm.Eval<bool>("FlowerControl.Create('Scene/Nothing', Vector3.get_zero()) == nil"));
  log.TakeErrors();
}

TEST_F(SceneDecorationTest, CloudsLayAJitteredGridAndANarrowFieldStillOneStep) {
  const Handle<GameObject> object = NewObject("Clouds");
  object->AddComponent<MeshRenderer>();
  const Handle<CloudControl> clouds = object->AddComponent<CloudControl>();
  // CheckRender comes first and gets the renderer and its material ready; ReBuildVertices then
  // makes the mesh.
  clouds->CheckRender();
  clouds->ReBuildVertices();
  const Ref<Mesh> mesh = clouds->mParticleMesh;
  // 16 vertices are four clouds of four corners each, a grid of two by two.
  EXPECT_EQ(mesh->get_vertexCount(), 16);
  EXPECT_EQ(mesh->get_triangles().size(), 24);
  EXPECT_EQ(mesh->get_bounds().get_size(), Vector3(15, 15, 1));
  for (const Vector3 vertex : mesh->get_vertices()) {
    EXPECT_LE(std::abs(vertex.x), 3) << "a step of 5 about the middle, and half a unit of jitter";
  }
  EXPECT_EQ(clouds->mMeshRender->get_sharedMaterial()->GetFloat("_Alpha"), 0.6f);

  // Dividing 2 by the space of 5 gives no whole step, and spreading the clouds over zero steps
  // would give infinite or NaN positions. The grid must keep one step, and so the same 16
  // vertices.
  clouds->width_ = 2;  // Narrower than the space.
  clouds->ReBuildVertices();
  // `mesh` still holds its reference; it tests false because the object behind it has been
  // destroyed.
  EXPECT_FALSE(mesh) << "the old mesh is destroyed";
  EXPECT_EQ(clouds->mParticleMesh->get_vertexCount(), 16);
  for (const Vector3 vertex : clouds->mParticleMesh->get_vertices()) {
    EXPECT_TRUE(std::isfinite(vertex.x));
  }
}

TEST_F(SceneDecorationTest, ABackgroundFollowsTheCameraByItsShare) {
  const Handle<GameObject> back = NewObject("Back", NewObject("Scene"));  // Centred on its root.
  back->get_transform()->set_position({1, 2, 30});
  back->AddComponent<BackgroundControl>();
  // One frame runs with the camera still at its old place, so that the background has started
  // before the camera moves.
  RunFrames();
  Camera::get_main()->get_transform()->set_position({10, 0, -10});
  RunFrames();
  // The camera went 10 along x and the background followed by 8, from 1 to 9, while y and z
  // stayed.
  EXPECT_THAT(back->get_transform()->get_position(), IsNear({9, 2, 30}));

  // With its camera's object inactive the scene has no main camera, and the background added next
  // must log that once and carry on.
  Camera::get_main()->get_gameObject()->SetActive(false);
  NewObject("Lost")->AddComponent<BackgroundControl>();
  RunFrames();
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(HasSubstr("not find main camera in scene?")));
}

}  // namespace
}  // namespace client
