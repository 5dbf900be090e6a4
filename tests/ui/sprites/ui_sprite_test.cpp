/*
 * Checks the quads that plain, sliced, tiled and filled sprites produce, as edges in local units
 * and in texture coordinates. The numbers follow from two images in a 100 x 100 atlas: "plain", 50
 * pixels square without borders, and "frame", 50 pixels square with a border of 10 around a
 * 30-pixel middle. The fill test compares geometry with a formula for each direction at many
 * points, using the two helpers above it.
 */
#include <climits>

#include "support/ui/ui_test.h"
#include "ui/sprites/ui_filled_sprite.h"
#include "ui/sprites/ui_tiled_sprite.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::HasEdges;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class UISpriteTest : public test::UiTest {
 protected:
  template <class T>
  T& NewFrame(int width, int height) {
    const Handle<T> sprite = NewSprite<T>(atlas);
    sprite->SetDimesions(width, height);
    sprite->set_spriteName("frame");
    return *sprite;
  }

  Ref<UIAtlas> atlas = NewAtlas();
};

TEST_F(UISpriteTest, ShowsTheNamedImageOrElseTheLastOne) {
  UISprite& sprite = *NewSprite<UISprite>(atlas);
  EXPECT_EQ(sprite.get_spriteName(), "plain");
  EXPECT_THAT(UvsOf(sprite), ElementsAre(HasEdges(0, 0.5f, 0.5f, 1)));
  sprite.set_spriteName("frame");
  // An unknown name leaves the image as it was, so the coordinates below are still those of
  // "frame".
  sprite.set_spriteName("unknown");
  EXPECT_THAT(UvsOf(sprite), ElementsAre(HasEdges(0.5f, 0, 1, 0.5f)));

  sprite.set_spriteName("plain");
  sprite.IsKeepOriSize = true;
  RunFrames();
  EXPECT_EQ(sprite.get_Dimensions(), Vector2(50, 50));
  EXPECT_EQ(sprite.GetSpriteSizeByName("unknown"), Vector2());
  EXPECT_THAT(log.TakeMessages(), ElementsAre("GetSpriteSizeByName Wrong!Wrong spriteName."));
}

TEST_F(UISpriteTest, PivotPaddingAndDrawRegionPlaceTheQuad) {
  UISprite& sprite = *NewSprite<UISprite>(atlas);
  sprite.set_pivot(UIWidget::Pivot::Right);
  sprite.set_drawRegion({0.25f, 0, 1, 0.5f});
  // Pivot Right puts the full quad at x -100 to 0 and y -50 to 50. The region cuts a quarter off
  // the left and half off the top, which leaves -75 and 0.
  EXPECT_THAT(QuadsOf(sprite), ElementsAre(HasEdges(-75, -50, 0, 0)));

  sprite.set_drawRegion({0, 0, 1, 1});
  sprite.set_pivot(UIWidget::Pivot::TopLeft);
  sprite.get_sprite()->paddingLeft = 0.1f;
  sprite.get_sprite()->paddingBottom = 50;
  // The left padding of 0.1 moves both vertical edges by 10, whereas the bottom padding lifts only
  // the lower edge.
  EXPECT_THAT(QuadsOf(sprite), ElementsAre(HasEdges(10, -50, 110, 0)));

  sprite.get_sprite()->paddingBottom = sprite.get_sprite()->outer.height = 0;
  EXPECT_THAT(QuadsOf(sprite), ElementsAre(HasEdges(10, -100, 110, 0))) << "no NaN";
}

TEST_F(UISpriteTest, SlicesKeepTheirBorders) {
  UISlicedSprite& sprite = NewFrame<UISlicedSprite>(100, 60);
  // A pixel size of 2 doubles the 10-pixel border to 20. Quads go column by column from the bottom
  // up, so index 2 is the top left corner and 4 the centre.
  atlas->set_pixelSize(2);
  ASSERT_THAT(QuadsOf(sprite), SizeIs(9));
  EXPECT_THAT(QuadsOf(sprite)[2], HasEdges(0, 40, 20, 60));
  EXPECT_THAT(QuadsOf(sprite)[4], HasEdges(20, 20, 80, 40));
  EXPECT_THAT(UvsOf(sprite)[4], HasEdges(0.6f, 0.1f, 0.9f, 0.4f));

  sprite.set_fillCenter(false);
  EXPECT_THAT(QuadsOf(sprite), SizeIs(8));
  sprite.set_width(1);
  // The width cannot fall below the two borders, 2 x 20.
  EXPECT_EQ(sprite.get_width(), 40);
  sprite.set_drawRegion({0, 0, 1, 0});
  // The region has no height, yet the drawn height stays at the two borders; a region without
  // width, as below, draws nothing.
  EXPECT_THAT(sprite.get_drawingDimensions(), HasEdges(0, 0, 40, 40));
  sprite.set_drawRegion({0, 0, 0, 1});
  EXPECT_THAT(QuadsOf(sprite), IsEmpty());

  sprite.set_drawRegion({0, 0, 1, 1});
  sprite.set_spriteName("plain");
  EXPECT_THAT(QuadsOf(sprite), SizeIs(1));
}

TEST_F(UISpriteTest, TilesAreCutAtTheEdgesOrSpacedOut) {
  UITiledSprite& sprite = NewFrame<UITiledSprite>(100, 45);
  // Only the 30-pixel middle is tiled: 100 by 45 takes four columns and two rows. The last tile is
  // cut to 10 x 15, and its texture coordinates are cut with it so that the image does not shrink.
  ASSERT_THAT(QuadsOf(sprite), SizeIs(8));
  EXPECT_THAT(QuadsOf(sprite)[7], HasEdges(90, 30, 100, 45));
  EXPECT_THAT(UvsOf(sprite)[7], HasEdges(0.6f, 0.1f, 0.7f, 0.25f));

  sprite.set_height(20);
  // Each 40-unit cell holds a transparent gap of 10 and then a tile of 30. The third gap ends at
  // 90, where a whole tile no longer fits, so none follows.
  sprite.OneCellSize = {40, 0};
  EXPECT_THAT(QuadsOf(sprite),
              ElementsAre(HasEdges(0, 0, 10, 20), HasEdges(10, 0, 40, 20), HasEdges(40, 0, 50, 20),
                          HasEdges(50, 0, 80, 20), HasEdges(80, 0, 90, 20)));
  EXPECT_EQ(FillOf(sprite).cols[0].a, 0);

  sprite.SetDimesions(INT_MAX, INT_MAX);
  // The number of tiles has to be capped, or a huge size would exhaust memory.
  EXPECT_LT(FillOf(sprite).verts.size, 1'000'000);
  sprite.get_sprite()->inner.height = 4;
  sprite.UpdateUVs();
  EXPECT_THAT(QuadsOf(sprite), IsEmpty());
}

TEST_F(UISpriteTest, AnExactNumberOfTilesLeavesNoSliver) {
  EXPECT_THAT(QuadsOf(NewFrame<UITiledSprite>(90, 60)), SizeIs(6));
}

// Takes quads with clockwise corners. A point counts as inside unless it lies strictly left of
// some edge, so points on an edge are covered, and a quad collapsed to one point would cover
// everything.
bool Covers(const VertexList& verts, Vector2 point) {
  const auto is_left_of = [&](Vector2 from, Vector2 to) {
    return Vector3::Cross(to - from, point - from).z > 0;
  };
  for (int quad = 0; quad < verts.size; quad += 4) {
    bool inside = true;
    for (int i = 0; i < 4; ++i) inside &= !is_left_of(verts[quad + i], verts[quad + (i + 1) % 4]);
    if (inside) return true;
  }
  return false;
}

// Gives the counterclockwise angle from the start as a share of a turn, from 0 up to 1. From 90
// degrees, the direction (-1, 0) is a quarter turn, 0.25.
float TurnsFrom(float start_degrees, Vector2 direction) {
  const float degrees = std::atan2(direction.y, direction.x) * Mathf::Rad2Deg;
  return Mathf::Repeat(degrees - start_degrees, 360) / 360;
}

TEST_F(UISpriteTest, EachFillCoversItsShareFromEitherEndWithoutBendingTheImage) {
  using enum UIFilledSprite::FillDirection;
  // The amount at which a fill reaches a point of the unit square.
  const std::pair<UIFilledSprite::FillDirection, float (*)(Vector2)> kSweeps[] = {
      {Horizontal, [](Vector2 p) { return p.x; }},
      {Vertical, [](Vector2 p) { return p.y; }},
      {Radial90, [](Vector2 p) { return 4 * TurnsFrom(0, p); }},
      {Radial180,
       [](Vector2 p) {
         // The pivot is the middle of the bottom edge; doubling x makes the half square round. The
         // sweep runs clockwise from the left, where the share is 0.5 and the result 0, to the
         // right, where it is 1.
         return 1 - 2 * TurnsFrom(0, {2 * p.x - 1, p.y});
       }},
      {Radial360, [](Vector2 p) { return TurnsFrom(90, p - Vector2(0.5f, 0.5f)); }},
  };
  UIFilledSprite& sprite = *NewSprite<UIFilledSprite>(atlas);
  for (const auto& [direction, reached_at] : kSweeps) {
    sprite.set_fillDirection(direction);
    // Each amount from 0 to 16 sixteenths is tried twice, plain on even steps and inverted on odd
    // ones: step 5 is 2/16, inverted.
    for (int step = 0; step < 2 * 17; ++step) {
      sprite.set_invert(step % 2 == 1);
      sprite.set_fillAmount(step / 2 / 16.0f);
      const UIGeometry fill = FillOf(sprite);
      for (int i = 0; i < 49; ++i) {
        // A 7 x 7 grid from (0.05, 0.09) to about (0.907, 0.947), which keeps clear of the
        // square's border.
        const Vector2 point(i % 7 / 7.0f + 0.05f, i / 7 / 7.0f + 0.09f);
        const float reached = sprite.get_invert() ? 1 - reached_at(point) : reached_at(point);
        ASSERT_EQ(Covers(fill.verts, point * 100), reached < sprite.get_fillAmount())
            << static_cast<int>(direction) << ", step " << step << ", " << point.ToString();
      }
      for (int i = 0; i < fill.verts.size; ++i) {
        // Each corner must keep the place in the image that it has in the full sprite, where 100
        // units span 0.5 of the texture. Otherwise a partial fill would stretch the picture.
        ASSERT_EQ(fill.uvs[i], Vector2(fill.verts[i]) / 200 + Vector2(0, 0.5f));
      }
    }
  }
}

}  // namespace
}  // namespace client
