/*
 * Draws small scenes and checks single window pixels, the upload counter and the logged errors.
 * The fixture's constructor makes a camera under which one world unit is one pixel, with y counted
 * upwards, so positions in a scene can be compared directly with those given to Pixel. Tests
 * change objects, run frames and then read the window, which shows a change after the next frame
 * has run.
 */
#include "platform/engine/render/line_renderer.h"
#include "platform/engine/render/render_settings.h"
#include "platform/engine/render/skinned_mesh_renderer.h"
#include "platform/engine/render/sprite_renderer.h"
#include "support/render/render_test.h"

namespace OrvanEngine {
namespace {

using test::Shows;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kRed = Color::get_red();
constexpr Color kGreen = Color::get_green();
constexpr Color kBlue = Color::get_blue();
constexpr Color kBlack = Color::get_black();
constexpr Color kWhite = Color::get_white();

class Renderers : public test::RenderTest {
 protected:
  Renderers() { NewPixelCamera(); }

  /// Red and green below, blue and white above.
  static Ref<Texture2D> FourColours() {
    const Ref<Texture2D> texture = Texture2D::New(2, 2);
    // Point filtering keeps the quarters flat, so that a pixel well inside one has its exact
    // colour.
    texture->set_filterMode(FilterMode::Point);
    // Rows go from the bottom up: red is (0, 0), green (1, 0), blue (0, 1) and white (1, 1).
    texture->SetPixels({kRed, kGreen, kBlue, kWhite});
    texture->Apply();
    return texture;
  }

  // The counter is a running total, so the result is the difference across one frame.
  std::uint64_t UploadsOfAFrame() {
    const std::uint64_t before = counters().uploads;
    RunFrames();
    return counters().uploads - before;
  }
};

TEST_F(Renderers, EachSubMeshHasItsMaterialAndIndexesGoBeyondSixteenBits) {
  const Handle<MeshRenderer> renderer = NewQuad({}, nullptr);
  // Four materials for three submeshes. The null leaves submesh 1 undrawn, and the fourth is drawn
  // over the last submesh: half green over blue gives {0, 0.5, 0.5}.
  renderer->set_sharedMaterials({Paint(kRed), nullptr, Paint(kBlue), Paint({0, 1, 0, 0.5f})});
  Mesh& mesh = *renderer->GetComponent<MeshFilter>()->get_mesh();
  // Beyond 65535: cut to sixteen bits, 70000 would become 4464 and point at the filler vertices.
  constexpr int kFirst = 70000;
  std::vector<Vector3> vertices(kFirst);
  for (const float x : {0, 20, 40}) vertices.insert(vertices.end(), {{x, 0}, {x, 20}, {x + 20, 0}});
  mesh.Clear();
  mesh.set_vertices(vertices);
  mesh.set_subMeshCount(3);
  // Filled out of order, so a submesh must keep its own triangles while others are written before
  // or after it.
  for (const int submesh : {2, 0, 1}) {
    const int first = kFirst + 3 * submesh;
    mesh.SetTriangles(std::vector{first, first + 1, first + 2}, submesh);
  }

  RunFrames();
  EXPECT_THAT(window.Pixel(4, 4), Shows(kRed));
  EXPECT_THAT(window.Pixel(24, 4), Shows(kBlack));
  EXPECT_THAT(window.Pixel(44, 4), Shows({0, 0.5f, 0.5f}));

  // There are 70009 vertices, so kFirst + 9 is the first index past the end. The next call gives
  // two indexes, which make no triangle.
  EXPECT_THROW(mesh.set_triangles({0, 1, kFirst + 9}), base::Error);
  EXPECT_THROW(mesh.set_triangles({0, 1}), base::Error);
  // Fewer vertices are accepted although the submeshes still point at 70000 and above. Drawing
  // finds the mismatch, leaves the mesh out and logs it once, not once per frame.
  mesh.set_vertices({{0, 0}, {64, 64}});
  RunFrames(2);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("vertices or bones that it does not have")));
  EXPECT_THAT(window.Pixel(4, 4), Shows(kBlack));
}

TEST_F(Renderers, OnlyWhatChangedIsUploaded) {
  const Ref<Texture2D> texture = FourColours();
  const Handle<MeshRenderer> quad = NewQuad({0, 0, 64, 64}, Paint(kWhite));
  quad->get_sharedMaterial()->set_mainTexture(texture);
  NewObject("line")->AddComponent<LineRenderer>()->SetPositions({{0, 60, -1}, {9, 60, -1}});
  Mesh& mesh = *quad->GetComponent<MeshFilter>()->get_mesh();
  RunFrames();
  EXPECT_THAT(window.Pixel(8, 8), Shows(kRed));
  EXPECT_THAT(window.Pixel(8, 40), Shows(kBlue));

  // A move and a list of equal vertices leave the uploaded data as it was.
  quad->get_transform()->Translate({1, 0, 0});
  mesh.set_vertices(std::vector(mesh.get_vertices()));
  EXPECT_EQ(UploadsOfAFrame(), 0);

  texture->SetPixel(0, 1, kGreen);
  texture->Apply();
  mesh.set_colors(std::vector(4, Color(1, 0.5f, 1)));
  // One for the texture and one for the mesh. Vertex colours multiply the texture: green by {1,
  // 0.5, 1} is {0, 0.5, 0}.
  EXPECT_EQ(UploadsOfAFrame(), 2);
  EXPECT_THAT(window.Pixel(8, 40), Shows({0, 0.5f, 0}));

  // No Apply follows, yet the resized texture is uploaded and shown. The vertex colours are still
  // in force, but blue has no green for them to halve.
  texture->Resize(1, 1);
  texture->SetPixel(0, 0, kBlue);
  EXPECT_EQ(UploadsOfAFrame(), 1);
  EXPECT_THAT(window.Pixel(8, 8), Shows(kBlue));
}

TEST_F(Renderers, ASkinFollowsItsBonesEvenFarFromItsObjectAndWhenMirrored) {
  // A bar from y = 0 to 10 whose top edge belongs to a second bone.
  const Ref<Mesh> mesh = Mesh::New();
  mesh->set_vertices({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
  mesh->SetQuads();
  const BoneWeight low = {.weight0 = 1};
  const BoneWeight high = {.boneIndex1 = 1, .weight0 = 0.25f, .weight1 = 0.75f};
  mesh->set_boneWeights({low, high, high, low});
  // The second bind pose moves the top edge, at y = 10, to the origin of its bone. The edge
  // therefore lands on the head itself, at y = 50, as far as the head's weight goes.
  mesh->set_bindposes({Matrix4x4(), Matrix4x4::Translate({0, -10, 0})});

  const Handle<GameObject> hip = NewObject("hip");
  const Handle<GameObject> head = NewObject("head", hip);
  hip->transform().set_position({30, 0, 0});
  head->transform().set_localPosition({0, 50, 0});
  const Handle<SkinnedMeshRenderer> skin = NewObject("skin")->AddComponent<SkinnedMeshRenderer>();
  // Far outside the view: the bones alone place the skin, and its own object must neither shift
  // nor hide it.
  skin->get_transform()->set_position({-500, 0, 0});
  skin->set_sharedMesh(mesh);
  skin->set_bones({hip->get_transform(), head->get_transform()});
  skin->set_sharedMaterial(Paint(kRed));

  RunFrames();
  EXPECT_THAT(window.Pixel(35, 39), Shows(kRed));  // 0.25 * 10 + 0.75 * 50
  EXPECT_THAT(window.Pixel(35, 41), Shows(kBlack));
  EXPECT_EQ(UploadsOfAFrame(), 0);

  QualitySettings::blendWeights = BlendWeights::OneBone;  // The heavier one takes all.
  RunFrames();
  // The setting is static, so it is put back before the next frame is drawn.
  QualitySettings::blendWeights = BlendWeights::FourBones;
  EXPECT_THAT(window.Pixel(35, 49), Shows(kRed));
  EXPECT_THAT(window.Pixel(35, 51), Shows(kBlack));

  // Mirrored about x = 30, the bar covers 20 to 30 instead of 30 to 40. That also turns its
  // triangles round, and they must still be seen.
  hip->transform().set_localScale({-1, 1, 1});
  EXPECT_EQ(UploadsOfAFrame(), 1);
  EXPECT_THAT(window.Pixel(25, 20), Shows(kRed));

  // The head is a child of the hip and goes with it, which leaves the skin without bones.
  Object::DestroyImmediate(hip);
  RunFrames(2);
  EXPECT_FALSE(skin->get_isVisible());
}

TEST_F(Renderers, ALineChangesWidthAndColourAlongItsLength) {
  const Handle<LineRenderer> line = NewObject("line")->AddComponent<LineRenderer>();
  line->get_transform()->set_position({0, 32, 0});
  line->useWorldSpace = false;
  // The repeated point makes a piece of no length, which has no direction of its own and must not
  // spoil the rest.
  line->SetPositions({{0, 0}, {16, 0}, {16, 0}, {64, 0}});
  line->startWidth = 0;
  line->endWidth = 32;
  line->startColor = kRed;
  line->endColor = kBlue;

  RunFrames();
  // Halfway along, the width is 16 and covers y from 24 to 40, so 42 is outside. Near the end the
  // width is almost 32 and 42 is inside.
  EXPECT_THAT(window.Pixel(32, 32), Shows({0.5f, 0, 0.5f}, 4));
  EXPECT_THAT(window.Pixel(32, 42), Shows(kBlack));
  EXPECT_THAT(window.Pixel(63, 42), Shows(kBlue, 4));

  // The bend lies at (32, 32) in the window. With a half width of 8 its outer corner reaches (40,
  // 24), and the pixel tested is one that a cut corner would miss.
  line->SetPositions({{0, 0}, {32, 0}, {32, 32}});
  line->startWidth = line->endWidth = 16;
  line->startColor = kBlue;
  RunFrames();
  EXPECT_THAT(window.Pixel(39, 24), Shows(kBlue));  // The corner is square.
}

TEST_F(Renderers, NumbersThatAreNoneSpoilOnlyTheirOwnFrame) {
  NewQuad({0, 0, 8, 8}, Paint(kRed));
  const Handle<GameObject> odd = NewObject("odd");
  const Handle<Camera> camera = NewPixelCamera();
  const Handle<LineRenderer> line = odd->AddComponent<LineRenderer>();
  odd->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(FourColours(), {}, {}, 1);
  for (const float value : {0.0f, -1e38f, INFINITY, NAN}) {
    odd->transform().SetLocal({value, 0, value}, {}, {1, value, 1});
    line->SetPositions({{0, 0}, {value, 1}, {1, 1}});
    line->startWidth = value;
    camera->set_depth(value);
    // Alternates between the two projections, so that both meet odd numbers.
    camera->set_orthographic(!camera->get_orthographic());
    camera->set_fieldOfView(value);
    camera->set_farClipPlane(value);
    RunFrames();
    // The rectangle gets a frame of its own, and is then restored so that the next value meets a
    // camera with the full window.
    camera->set_rect({value, value, value, value});
    RunFrames();
    camera->set_rect({0, 0, 1, 1});
  }
  // With the odd object and the second camera off, the first camera must draw the quad as if
  // nothing had happened.
  odd->SetActive(false);
  camera->set_enabled(false);
  RunFrames();
  EXPECT_THAT(window.Pixel(4, 4), Shows(kRed));
}

TEST_F(Renderers, ASpriteShowsItsRectangleAboutItsPivotTintedAndFlipped) {
  const Handle<SpriteRenderer> renderer = NewObject("sprite")->AddComponent<SpriteRenderer>();
  renderer->get_transform()->set_position({32, 32, 0});
  // The upper row alone, blue and white, with its pivot at the lower left. At 0.1 pixels per unit
  // a texel is 10 units wide, so the sprite covers x from 32 to 52 and y from 32 to 42.
  renderer->sprite = Sprite::Create(FourColours(), {0, 1, 2, 1}, {0, 0}, 0.1f);
  renderer->color = {1, 0, 1};

  RunFrames();
  EXPECT_THAT(window.Pixel(37, 37), Shows(kBlue));
  EXPECT_THAT(window.Pixel(47, 37), Shows(Color::get_magenta()));
  EXPECT_THAT(window.Pixel(37, 27), Shows(kBlack));

  // Flipping is about the pivot: the sprite now covers 12 to 32, with blue next to the pivot.
  renderer->flipX = true;
  RunFrames();
  EXPECT_THAT(window.Pixel(27, 37), Shows(kBlue));
}

}  // namespace
}  // namespace OrvanEngine
