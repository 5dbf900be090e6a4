/*
 * Checks sprites that go beyond a plain image: frame animation, two- and three-colour gradients,
 * and a five-cornered chart drawn as a mesh. The animation tests add small images to a fresh atlas
 * and step time by hand, reading the sprite's name after each stretch. The gradient and chart
 * tests read the generated vertices, colours and triangles, so they depend on the order in which
 * corners are emitted.
 */
#include "platform/engine/render/mesh.h"
#include "platform/engine/render/mesh_renderer.h"
#include "support/ui/ui_test.h"
#include "ui/sprites/gradient_sprites.h"
#include "ui/sprites/ui_create_polygon.h"
#include "ui/sprites/ui_sprite_animation.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::HasEdges;
using test::IsNear;
using testing::ElementsAre;

class SpriteKindsTest : public test::UiTest {
 protected:
  /// Adds images of 10 x 20 pixels under these names to the atlas.
  void AddImages(std::initializer_list<const char*> names) {
    // The new images are appended to the existing list, because tests still rely on "plain" being
    // there.
    std::vector<Ref<UIAtlas::Sprite>> list = atlas->get_spriteList();
    for (const char* name : names) {
      const auto image = MakeRef<UIAtlas::Sprite>();
      image->name = name;
      image->inner = image->outer = {0, 0, 10, 20};
      list.push_back(image);
    }
    atlas->set_spriteList(list);
  }

  Ref<UIAtlas> atlas = NewAtlas();
};

TEST_F(SpriteKindsTest, AnAnimationPlaysItsFramesInTheOrderOfTheirNamesAndThenLeaves) {
  AddImages({"k2", "k10", "k1", "g1"});
  const auto sprite = NewSprite<UISprite>(atlas);
  const auto animation = sprite->get_gameObject()->AddComponent<UISpriteAnimation>();
  animation->set_namePrefix("k");
  animation->set_framesPerSecond(0);
  RunFrames();
  // Names sort as text, so "k10" comes before "k2", and the prefix keeps "g1" out.
  EXPECT_THAT(animation->frames(), ElementsAre("k1", "k10", "k2"));
  // The first update already advances, so k1 is not seen until the animation wraps round, at which
  // point it ends.
  EXPECT_EQ(sprite->get_spriteName(), "k10") << "a new frame in every frame at 0 a second";
  EXPECT_EQ(sprite->get_Dimensions(), Vector2(10, 20));
  RunFrames();
  EXPECT_EQ(sprite->get_spriteName(), "k2");
  RunFrames();
  EXPECT_FALSE(sprite) << "it does not loop, and leaves at the end of the frame that shows k1";

  const auto still = NewSprite<UISprite>(atlas);
  still->set_spriteName("plain");
  const auto single = still->get_gameObject()->AddComponent<UISpriteAnimation>();
  single->set_namePrefix("g");
  single->set_framesPerSecond(0);
  RunFrames(3);
  EXPECT_EQ(still->get_spriteName(), "plain") << "one frame is no animation";
}

TEST_F(SpriteKindsTest, AnAnimationAtTenFramesASecondWaitsItsTurn) {
  AddImages({"a1", "a2"});
  const auto sprite = NewSprite<UISprite>(atlas);
  const auto animation = sprite->get_gameObject()->AddComponent<UISpriteAnimation>();
  animation->set_namePrefix("a");
  animation->mLoop = true;
  animation->set_framesPerSecond(10);
  // Six frames make 0.09 seconds, just short of the 0.1 that one image lasts. Two more make 0.12,
  // and the first step goes to the second name, so "plain" is followed by a2 and not a1.
  RunFrames(6, 0.015);
  EXPECT_EQ(sprite->get_spriteName(), "plain");
  RunFrames(2, 0.015);
  EXPECT_EQ(sprite->get_spriteName(), "a2");
  // Fifteen frames make 0.225 seconds in all, past the second step at 0.2.
  RunFrames(7, 0.015);
  EXPECT_EQ(sprite->get_spriteName(), "a1") << "round again";
}

TEST_F(SpriteKindsTest, GradientSpritesColourTheirImageFromBottomToTop) {
  const Color up = Color::get_red(), down = Color::get_blue(), middle = Color::get_green();
  const auto two = NewSprite<UISprite2color>(atlas);
  two->UpColor = up;
  two->DownColor = down;
  const UIGeometry turned = FillOf(*two);
  EXPECT_THAT(QuadsOf(*two), ElementsAre(HasEdges(0, 0, 100, 100)));
  // Corners run from bottom left to top left, top right and bottom right. The image fills u 0 to
  // 0.5 and v 0.5 to 1, so these two corners show it turned by 180 degrees, while the colours stay
  // upright.
  EXPECT_EQ(turned.uvs[0], Vector2(0.5f, 1)) << "the bottom left shows the top right";
  EXPECT_EQ(turned.uvs[2], Vector2(0, 0.5f));
  EXPECT_EQ(turned.cols[0], down);
  EXPECT_EQ(turned.cols[1], up);
  two->set_drawRegion({0, 0, 0, 1});
  EXPECT_EQ(FillOf(*two).verts.size, 0) << "nothing to draw";

  const auto three = NewSprite<UIColorSprite>(atlas);
  three->set_color({1, 1, 1, 0.5f});
  three->set_TopColor(up);
  three->set_MiddleColor(middle);
  three->set_BottomColor(down);
  EXPECT_THAT(QuadsOf(*three), ElementsAre(HasEdges(0, 0, 100, 50), HasEdges(0, 50, 100, 100)));
  EXPECT_THAT(UvsOf(*three),
              ElementsAre(HasEdges(0, 0.5f, 0.5f, 0.75f), HasEdges(0, 0.75f, 0.5f, 1)));
  // The lower quad comes first. Corner 0 is its bottom, corner 1 its top at the middle colour, and
  // corner 5 the top of the upper quad. The sprite's own alpha of 0.5 carries over to each.
  const UIGeometry bands = FillOf(*three);
  EXPECT_EQ(bands.cols[0], Color(0, 0, 1, 0.5f));
  EXPECT_EQ(bands.cols[1], Color(0, 1, 0, 0.5f));
  EXPECT_EQ(bands.cols[5], Color(1, 0, 0, 0.5f));
  three->set_drawRegion({0, 0, 0, 1});
  EXPECT_EQ(FillOf(*three).verts.size, 8) << "always two quads";
}

TEST_F(SpriteKindsTest, APolygonChartPutsItsCornersAndMarkersAtTheScaledValues) {
  const auto marker = NewObject("Star");
  const auto object = NewObject("Chart", panel->get_gameObject());
  // The object stays inactive until its fields are set, so that the chart wakes with its marker,
  // panel and length in place.
  object->SetActive(false);
  const auto chart = object->AddComponent<UICreatePolygon>();
  chart->SprObj = marker;
  chart->cellPanel = panel;
  chart->PloygonLength = 100;
  object->SetActive(true);
  chart->SetPloygonShape(1, 1, 1, 0.5f, 1);

  const Ref<Mesh> mesh = object->GetComponent<MeshFilter>()->get_sharedMesh();
  // Vertex 0 is the centre and vertices 1 to 5 are the corners, 72 degrees apart. The fourth
  // value, 0.5 of length 100, puts vertex 4 at 50 straight up.
  ASSERT_EQ(mesh->get_vertexCount(), 6);
  EXPECT_THAT(mesh->get_vertices()[4], IsNear({0, 50, 0}));
  EXPECT_THAT(mesh->get_vertices()[1], IsNear({-58.778524f, -80.9017f, 0}));
  // Each triangle joins two neighbouring corners to the centre; the last one, 1, 5, 0, closes the
  // ring.
  EXPECT_EQ(mesh->get_triangles(), (std::vector<int>{2, 1, 0, 3, 2, 0, 4, 3, 0, 5, 4, 0, 1, 5, 0}));
  // Markers count from 0, so marker 3 belongs to vertex 4. It hangs under the panel, not the
  // chart, at the same x and y but one unit nearer in z.
  EXPECT_EQ(chart->marker(3)->get_transform()->get_parent(), panel->get_transform());
  EXPECT_THAT(chart->marker(3)->get_transform()->get_localPosition(), IsNear({0, 50, -1}));

  chart->SprObj = nullptr;
  const auto bare = NewObject("Bare", panel->get_gameObject())->AddComponent<UICreatePolygon>();
  bare->SetPloygonShape(1, 1, 1, 1, 1);
  EXPECT_FALSE(bare->marker(0)) << "no markers to place";
}

}  // namespace
}  // namespace client
