/*
 * Builds rings from small prefabs held in memory and checks the generated mesh, the material each
 * ring owns and what scripts can change on it. The fixture supplies the files and the script
 * globals `place` and `size`; Create() then goes through CircleRender.Create in the VM, as game
 * scripts do, and returns the same object to C++.
 */
#include "animation/render-helpers/circle_render.h"

#include "platform/engine/render/image.h"
#include "support/battle/battle_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using testing::ElementsAre;

// u runs round the ring, so _Percent cuts the ring off by angle. The default of 1 drops nothing,
// because u stays below 1 on these meshes. At 0.25, a ring of 73 points is cut after 18.25 steps
// of five degrees, at about 91 degrees.
constexpr const char* kRingShader = R"(name Test/Ring
property _MainTex texture white
property _Diffuse color 1 1 1 1
property _Percent float 1
[pass]
cull Off
[vertex]
out vec2 v_uv;
void main() { v_uv = a_uv; gl_Position = ClipPosition(); }
[fragment]
in vec2 v_uv;
void main() {
  if (v_uv.x > _Percent) discard;
  o_color = texture(_MainTex, v_uv) * _Diffuse;
}
)";

std::string RedPng() {
  const Image image{2, 2,
                    base::Bytes{255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255}};
  return std::string(base::AsText(image.EncodePng()));
}

class CircleRenderTest : public test::BattleTest {
 protected:
  // Health leaves out deltaAngle and gets the default of 5 degrees, while Odd leaves out radius
  // and width and gets the default inner radius of 4.9. The tests rely on these defaults.
  CircleRenderTest()
      : BattleTest({{"Rings/Ring.shader", kRingShader},
                    {"Rings/Red.png", RedPng()},
                    {"Rings/Health.prefab.json", R"({"name": "Health", "components": [
                       {"class": "MeshRenderer", "materials": [{"shader": "Rings/Ring.shader"}]},
                       {"class": "CircleRender", "radius": 2, "width": 1}]})"},
                    {"Rings/Odd.prefab.json", R"({"name": "Odd", "components": [
                       {"class": "MeshRenderer"}, {"class": "CircleRender", "deltaAngle": 7}]})"}}) {
    vm.Publish<CircleRender, Color>();
    vm.SetGlobal("place", Vector3(1, 2, 3));
    vm.SetGlobal("size", Vector3(10, 20, 10));
  }

  // Each call replaces the script global `ring`, so a script run afterwards works on the ring
  // created last. The path is pasted between single quotes and must not contain one.
  Handle<CircleRender> Create(const std::string& path) {
    vm.Run("ring = CircleRender.Create('" + path + "', place)");
    return vm.Eval<Handle<CircleRender>>("ring");
  }
};

TEST_F(CircleRenderTest, ARingOfFiveDegreesHasSeventyThreePointsAndTwoEmptyTriangles) {
  const Handle<CircleRender> ring = Create("Rings/Health");
  ASSERT_TRUE(ring);
  EXPECT_THAT(ring->get_transform()->get_position(), test::IsNear({1, 2, 3}));
  const Ref<Mesh> mesh = ring->meshFilter->get_sharedMesh();
  ASSERT_EQ(mesh, ring->mesh);
  // 360 / 5 gives 72 steps and 73 points, the last lying on the first to close the ring. Each
  // point has an inner and an outer vertex, at radius 2 less and plus half the width of 1.
  ASSERT_EQ(mesh->get_vertexCount(), 146);
  EXPECT_THAT(mesh->get_vertices()[0], test::IsNear({1.5f, 0, 0}));
  EXPECT_THAT(mesh->get_vertices()[1], test::IsNear({2.5f, 0, 0}));
  EXPECT_THAT(mesh->get_vertices()[145], test::IsNear({2.5f, 0, 0}, 1e-3f));  // Closes the ring.
  EXPECT_FLOAT_EQ(mesh->get_uv()[145].x, 72.0f / 73);                         // Not quite 1.
  EXPECT_FLOAT_EQ(mesh->get_uv()[3].y, 1);

  const std::vector<int>& triangles = mesh->get_triangles();
  // Indices are allotted per point, six for each of 73, but 73 points have 72 gaps between them.
  // The last six stay 0 and form two triangles without area, which draw nothing.
  ASSERT_EQ(triangles.size(), 6u * 73);
  EXPECT_THAT(std::vector<int>(triangles.begin() + 6, triangles.begin() + 12),
              ElementsAre(2, 3, 4, 3, 5, 4));
  EXPECT_THAT(std::vector<int>(triangles.end() - 6, triangles.end()),
              ElementsAre(0, 0, 0, 0, 0, 0));
}

TEST_F(CircleRenderTest, ARingThatDoesNotDivideTheTurnLeavesAGap) {
  const Handle<CircleRender> ring = Create("Rings/Odd");
  const Ref<Mesh> mesh = ring->mesh;
  // 360 / 7 is 51 whole steps, so there are 52 points and the last stands at 51 * 7 = 357 degrees,
  // three short of closing.
  ASSERT_EQ(mesh->get_vertexCount(), 2 * 52);
  const Vector3 last = mesh->get_vertices()[2 * 51];
  EXPECT_THAT(last, test::IsNear(Quaternion::Euler(0, 0, 357) * Vector3(4.9f, 0, 0), 1e-3f));
}

TEST_F(CircleRenderTest, ScriptsTintFillAndScaleTheirOwnCopy) {
  // `other` must be created first, so that the global `ring` names the second one. Its _Percent is
  // read at the end to show that the two rings from one prefab don't share a material.
  const Handle<CircleRender> other = Create("Rings/Health");
  const Handle<CircleRender> ring = Create("Rings/Health");
  vm.Run(R"(
    ring:SetPercent(0.25)
    ring:SetColor(Color.get_green())
    ring:SetTexture('Rings/Red')
    ring:set_scale(size))");
  EXPECT_EQ(ring->meshRender->get_sharedMaterial(), ring->mat);
  EXPECT_FLOAT_EQ(ring->mat->GetFloat("_Percent"), 0.25f);
  EXPECT_EQ(ring->mat->GetColor("_Diffuse"), Color(0, 1, 0, 1));
  EXPECT_TRUE(ring->mat->GetTexture("_MainTex"));
  // set_scale takes tenths: (10, 20, 10) becomes a local scale of (1, 2, 1).
  EXPECT_THAT(ring->get_transform()->get_localScale(), test::IsNear({1, 2, 1}));
  EXPECT_FLOAT_EQ(other->mat->GetFloat("_Percent"), 1);

  // A texture that can't be loaded clears the slot instead of leaving the red one in place.
  vm.Run("ring:SetTexture('Rings/Nothing')");
  EXPECT_FALSE(ring->mat->GetTexture("_MainTex"));
  log.TakeErrors();
}

TEST_F(CircleRenderTest, APathWithoutTemplateGivesNone) {
  EXPECT_EQ(vm.Show("CircleRender.Create('Rings/None', place)"), "nil");
  EXPECT_THAT(log.TakeErrors(), testing::Contains("Can't find :Rings/None"));
}

}  // namespace
}  // namespace client
