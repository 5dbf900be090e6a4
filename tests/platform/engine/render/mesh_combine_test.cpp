/*
 * Joins small quads with CombineMeshes and checks the sub-meshes, vertices and bones that result,
 * then has a skinned renderer draw a joined mesh of hundreds of bones and reads pixels to see that
 * sampled parts follow them. Quad makes the pieces: its bind pose shifts it left by its size, so a
 * piece is drawn with its right edge at its bone.
 */
#include "platform/engine/render/mesh.h"
#include "platform/engine/render/skinned_mesh_renderer.h"
#include "support/render/render_test.h"

namespace OrvanEngine {
namespace {

using test::Shows;
using testing::ElementsAre;

// A quad of `size` at the origin that one bone moves, and whose triangles are split in two
// sub-meshes when asked.
Ref<Mesh> Quad(float size, bool split = false) {
  const Ref<Mesh> mesh = Mesh::New();
  mesh->set_vertices({{0, 0}, {0, size}, {size, size}, {size, 0}});
  mesh->set_uv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  mesh->SetQuads();
  if (split) {
    mesh->set_subMeshCount(2);
    mesh->SetTriangles(std::vector{0, 1, 2}, 0);
    mesh->SetTriangles(std::vector{0, 2, 3}, 1);
  }
  mesh->set_boneWeights(std::vector(4, BoneWeight{.weight0 = 1}));
  mesh->set_bindposes({Matrix4x4::Translate({-size, 0, 0})});
  return mesh;
}

class MeshCombineTest : public test::RenderTest {
 protected:
  MeshCombineTest() { NewPixelCamera(); }
};

TEST_F(MeshCombineTest, KeepsSubMeshesAndJoinsTheBones) {
  const Ref<Mesh> split = Quad(1, true);
  const Ref<Mesh> plain = Quad(2);
  const Ref<Mesh> whole = Mesh::New();
  // The split mesh is listed twice but brings its four vertices and its bone once, so the plain
  // one's indices start at 4 and its bone becomes number 1.
  whole->CombineMeshes(
      {{.mesh = split, .subMeshIndex = 0}, {.mesh = split, .subMeshIndex = 1}, {.mesh = plain}},
      false, false);

  EXPECT_EQ(whole->get_vertexCount(), 8);  // The split one's vertices once.
  EXPECT_EQ(whole->get_subMeshCount(), 3);
  EXPECT_THAT(whole->GetTriangles(1), ElementsAre(0, 2, 3));
  EXPECT_THAT(whole->GetTriangles(2), ElementsAre(4, 5, 6, 6, 7, 4));
  EXPECT_THAT(whole->get_bindposes(),
              ElementsAre(Matrix4x4::Translate({-1, 0, 0}), Matrix4x4::Translate({-2, 0, 0})));
  EXPECT_EQ(whole->get_boneWeights()[4].boneIndex0, 1);
  EXPECT_EQ(whole->get_uv().size(), 8);

  // Here the transform is applied: the corner (2, 2) moves by 5 to (7, 2), and the result replaces
  // what the mesh held.
  whole->CombineMeshes({{.mesh = plain, .transform = Matrix4x4::Translate({5, 0, 0})}}, true, true);
  EXPECT_EQ(whole->get_vertices()[2], Vector3(7, 2, 0));
  EXPECT_THROW(whole->CombineMeshes({{.mesh = plain, .subMeshIndex = 1}}), base::Error);
}

// Three hundred parts, each moved by a bone of its own: more than the device takes.
TEST_F(MeshCombineTest, ARendererMovesAMeshOfMoreBonesThanTheDeviceItself) {
  constexpr int kParts = 300;
  std::vector<CombineInstance> parts;
  std::vector<Handle<Transform>> bones;
  for (int i = 0; i < kParts; ++i) {
    // A new mesh for each part, since one mesh listed many times would bring its bone once.
    parts.push_back({.mesh = Quad(2)});
    const Handle<GameObject> bone = NewObject("Bone");
    // Part 299 is in column 19 and row 14, so its bone is at (59, 56) and it covers x 57 to 59 and
    // y 56 to 58.
    bone->transform().set_position(
        {static_cast<float>(i % 20 * 3 + 2), static_cast<float>(i / 20 * 4), 0});
    bones.push_back(bone->get_transform());
  }
  const Ref<Mesh> crowd = Mesh::New();
  crowd->CombineMeshes(parts, true, false);
  ASSERT_GT(crowd->get_bindposes().size(), Mesh::kMaxPaletteBones);

  const Handle<SkinnedMeshRenderer> skin = NewObject("Crowd")->AddComponent<SkinnedMeshRenderer>();
  skin->set_sharedMesh(crowd);
  skin->set_bones(bones);
  skin->set_sharedMaterial(Paint(Color::get_red()));
  RunFrames();
  window.Keep("mesh_combine_crowd");
  EXPECT_THAT(window.Pixel(1, 1), Shows(Color::get_red()));    // Part 0, from x 0 to 2.
  EXPECT_THAT(window.Pixel(2, 1), Shows(Color::get_black()));  // Between parts.
  EXPECT_THAT(window.Pixel(58, 57), Shows(Color::get_red()));  // Part 299.

  // The part now covers x 38 to 40 and y 61 to 63, above the last row, so no other part can make
  // (39, 62) red.
  bones[299]->set_position({40, 61, 0});
  RunFrames();
  EXPECT_THAT(window.Pixel(58, 57), Shows(Color::get_black()));
  EXPECT_THAT(window.Pixel(39, 62), Shows(Color::get_red()));
}

}  // namespace
}  // namespace OrvanEngine
