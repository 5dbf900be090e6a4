/*
 * Covers an atlas from looking up sprites by name to building its texture while sprites are on
 * screen. Most checks go through what the panel draws, so a sprite that kept stale coordinates or
 * an old texture would show up as a wrong colour or edge. The packing algorithm is also tested
 * alone, with no atlas or scene.
 */
#include "ui/sprites/ui_atlas.h"

#include "support/resources/test_pack.h"
#include "support/ui/ui_test.h"
#include "ui/sprites/ui_sprite.h"
#include "ui/sprites/ui_texture_packer.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::HasEdges;
using test::PngFile;
using testing::Contains;
using testing::ElementsAre;

class UIAtlasTest : public test::UiTest {
 protected:
  /// The colour in the middle of the first quad that the panel draws.
  Color Shown() const {
    // Corners 0 and 2 are opposite, so their average is the middle of the quad, away from any
    // neighbour in the texture.
    const Vector2 uv = (MeshOf(*panel)->get_uv()[0] + MeshOf(*panel)->get_uv()[2]) / 2;
    const auto texture = Cast<Texture2D>(MaterialsOf(*panel)[0]->get_mainTexture());
    return texture->GetPixel(uv.x * texture->get_width(), uv.y * texture->get_height());
  }

  Ref<UIAtlas> atlas = NewAtlas();
};

TEST_F(UIAtlasTest, FindsAndListsSprites) {
  std::vector<Ref<UIAtlas::Sprite>> list;
  for (const char* name : {"Red Button", "", "button red big", "apple"}) {
    list.emplace_back(MakeRef<UIAtlas::Sprite>())->name = name;
  }
  atlas->set_spriteList(list);
  EXPECT_EQ(atlas->GetSprite("apple"), list[3]);
  EXPECT_FALSE(atlas->ContainSprite(""));
  EXPECT_THAT(log.TakeWarnings(), ElementsAre("Expected a valid name, found nothing"));

  // The full list leaves out the empty name and sorts without regard to case.
  EXPECT_THAT(atlas->GetListOfSprites(), ElementsAre("apple", "button red big", "Red Button"));
  // A search splits at spaces and wants every word, in any case and order, and its results keep
  // the order of the atlas. A name equal to the whole search, as below, is returned alone.
  EXPECT_THAT(atlas->GetListOfSprites("BUT  red"), ElementsAre("Red Button", "button red big"));
  EXPECT_THAT(atlas->GetListOfSprites("red button"), ElementsAre("Red Button"));
}

TEST_F(UIAtlasTest, AReplacementTakesOverTheSpritesButCannotCloseACircle) {
  const auto sprite = NewSprite<UISprite>(atlas);
  const Ref<UIAtlas> other = NewAtlas();
  // The rectangle is written in pixels and must be set before the switch to TexCoords, which
  // converts it. In a texture 100 pixels wide, 10 becomes 0.1; y counts from the top, so the image
  // ends up at v 0.9 to 1.
  other->GetSprite("plain")->outer = {0, 0, 10, 10};
  other->set_coordinates(UIAtlas::Coordinates::TexCoords);
  RunFrames();

  atlas->set_replacement(other);
  RunFrames();
  EXPECT_EQ(MaterialsOf(*panel)[0]->get_mainTexture(), other->get_texture());
  EXPECT_THAT(UvsOf(*sprite), ElementsAre(HasEdges(0, 0.9f, 0.1f, 1)));
  EXPECT_TRUE(UIAtlas::CheckIfRelated(other, atlas));
  // The atlas already points to other, so pointing back would make a lookup go round for ever.
  EXPECT_THROW(other->set_replacement(atlas), base::Error);
}

TEST_F(UIAtlasTest, RepackingMovesLiveSpritesAndAFailureChangesNothing) {
  const test::TestPack pack({{"Red.png", PngFile(4, 4, Color::get_red())},
                             {"Green.png", PngFile(4, 4, Color::get_green())},
                             {"Blue.png", PngFile(4, 4, Color::get_blue())},
                             {"Long.png", PngFile(5000, 1, Color::get_blue())}});
  const auto sprite = NewSprite<UISprite>(atlas);
  sprite->AddAtlasTex("Red");
  sprite->UpdateAtlas();
  sprite->set_spriteName("Red");
  RunFrames(2);
  const Ref<Texture> first = atlas->get_texture();

  // One missing image is logged and the rest are still packed; "Red" is named again although the
  // atlas holds it.
  for (const char* path : {"Missing", "Green", "Red", "Blue"}) atlas->AddTex(path);
  atlas->UpdateAtlas();
  RunFrames();
  EXPECT_THAT(log.TakeErrors(), Contains("Missing,PackTexture not found"));
  EXPECT_EQ(Shown(), Color::get_red());
  // The reference tests false because repacking destroyed the old texture.
  EXPECT_FALSE(first);
  EXPECT_EQ(atlas->get_texture()->get_width(), 16);
  EXPECT_EQ(atlas->get_texture()->get_height(), 8);
  // Green starts at 5, one 4-pixel image and a pixel of gap from the left. With y counted from the
  // top, 4 in a height of 8 is the bottom row.
  EXPECT_EQ(atlas->GetSprite("Green")->outer, Rect(5, 4, 4, 4));

  atlas->AddTex("Long");
  EXPECT_THROW(atlas->UpdateAtlas(), base::Error);
  log.TakeErrors();
  // Blue has not been on screen before, so showing it proves that the failed update left both the
  // texture and the sprite list usable.
  sprite->set_spriteName("Blue");
  RunFrames();
  EXPECT_EQ(Shown(), Color::get_blue());
}

TEST(UITexturePacker, EveryRuleFillsTheBinWithoutOverlaps) {
  for (int rule = 0; rule < 5; ++rule) {
    UITexturePacker packer(64, 48);
    std::vector<Rect> placed;
    for (int i = 0; i < 200; ++i) {
      // Widths cycle through 1 to 13 and heights through 1 to 11. Together the 200 rectangles far
      // exceed the 64 x 48 bin, so some inserts must fail, and those are skipped.
      const auto place = packer.Insert(1 + i * 7 % 13, 1 + i * 5 % 11,
                                       static_cast<UITexturePacker::FreeRectChoiceHeuristic>(rule));
      if (!place) continue;
      const Rect rect(place->x, place->y, place->width, place->height);
      ASSERT_TRUE(place->FitsIn(64, 48));
      for (const Rect& other : placed) ASSERT_FALSE(rect.Overlaps(other));
      placed.push_back(rect);
    }
    EXPECT_GT(packer.Occupancy(), 0.9f) << rule;
  }
}

}  // namespace
}  // namespace client
