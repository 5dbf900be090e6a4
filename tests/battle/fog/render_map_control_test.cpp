/*
 * Tests the fog grid without drawing it: shapes add to or take from a count in each cell, and a
 * cell is seen while its count is above 0. UpdateMap then carries the state over to the texture,
 * which also keeps that of the update before. Cloud points and effects are laid out from the same
 * grid. Build has to come before painting, and Clear ends the grid's use.
 */
#include "battle/fog/render_map_control.h"

#include "platform/engine/render/shader.h"
#include "platform/engine/render/texture_2d.h"
#include "platform/engine/scene/game_object.h"
#include "support/battle/battle_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using testing::ElementsAreArray;

/// A grid of one cell a world unit, over (0, 0) to (300, 100).
class FogGrid : public test::BattleTest {
 protected:
  FogGrid()
      : BattleTest(
            {{"Effect/Scene_Pref/ep_Scene_test_Cloud_01.prefab.json", R"({"name": "Cloud"})"}}) {
    Build(300, 100);
  }
  ~FogGrid() override { grid->Clear(); }

  // The world rectangle stays the same, so sizes other than 300 x 100 change how much world a cell
  // covers.
  void Build(int width, int height) {
    grid->LeftBottom = {0, 0};
    grid->RightTop = {300, 100};
    grid->TexWidth = width;
    grid->TexHeight = height;
    grid->Build();
    log.TakeErrors();  // The cloud shader and texture are not in this pack.
  }

  /// The cells whose count is not 0, as "x,y".
  std::vector<std::string> Counted() const {
    std::vector<std::string> cells;
    // x is the outer loop, so the expected lists run through y first.
    for (int x = 0; x < grid->TexWidth; ++x) {
      for (int y = 0; y < grid->TexHeight; ++y) {
        if (grid->CellCount(x, y) != 0) cells.push_back(fmt::format("{},{}", x, y));
      }
    }
    return cells;
  }

  const Ref<RenderMapControl> grid = RenderMapControl::Instance();
};

TEST_F(FogGrid, CirclesAndRectanglesCountTheCellsWhoseCornersTheyCover) {
  struct Case {
    const char* what;
    std::function<void(RenderMapControl&)> paint;
    std::vector<std::string> cells;
  };
  const std::vector<Case> cases = {
      {"no radius",
       [](auto& g) {
         g.RenderSphere({10.5f, 10.5f}, 0, 1);
       },
       {}},
      {"radius 1",
       [](auto& g) {
         g.RenderSphere({10.5f, 10.5f}, 1, 1);
       },
       {"10,10", "10,11", "11,10", "11,11"}},
      {"off the grid",
       [](auto& g) {
         g.RenderSphere({-0.5f, 0.5f}, 1, 1);
       },
       {"0,0", "0,1"}},
      {"a rectangle",
       [](auto& g) { g.RenderRect(298, 5, 4, 2, 1); },
       {"298,5", "298,6", "299,5", "299,6"}},
      {"an empty one", [](auto& g) { g.RenderRect(3, 3, 0, 5, 1); }, {}},
      {"a world rectangle past the right",
       [](auto& g) {
         g.RenderRectByRealPos({298.5f, 1}, {5, 1}, 1);
       },
       {"298,1", "299,1"}},
      {"past the left",
       [](auto& g) {
         // Three cells from -2 are -2, -1 and 0, and only the last is on the grid.
         g.RenderRectByRealPos({-2, 1}, {3, 1}, 1);
       },
       {"0,1"}},
  };
  for (const Case& c : cases) {
    // Counts add up across calls, so each case starts from an empty grid.
    grid->ClearRender();
    c.paint(*grid);
    EXPECT_THAT(Counted(), ElementsAreArray(c.cells)) << c.what;
  }
}

TEST_F(FogGrid, TheTextureShowsTheCellNowAndAtTheLastUpdate) {
  // Two viewers come and one leaves: 1 + 1 - 1 = 1, so the cell is still seen.
  for (const int value : {1, 1, -1}) grid->RenderRect(5, 5, 1, 1, value);
  EXPECT_EQ(grid->CellColor(5, 5), Color(1, 0, 0, 0));
  grid->UpdateMap();
  grid->RenderRect(5, 5, 1, 1, -1);
  EXPECT_EQ(grid->CellColor(5, 5), Color(0, 0, 0, 0)) << "g follows only at the next update";
  grid->UpdateMap();
  // r is the cell now and g what it was at the update before this one, hence 1 here although the
  // count is already 0. One more update brings g to 0 as well.
  EXPECT_EQ(grid->CellColor(5, 5), Color(0, 1, 0, 0));
  EXPECT_EQ(grid->fogTex->GetPixel(5, 5).g, 1);
  grid->UpdateMap();
  EXPECT_EQ(grid->CellColor(5, 5), Color(0, 0, 0, 0));
  EXPECT_EQ(Shader::GetGlobalVector("_MapTexWH"), Vector4(300, 100, 1 / 300.0f, 1 / 100.0f));

  // 40000 - 65536 = -25536, which reads as unseen. Cells off the grid read as 0 too.
  grid->SetRenderRect(7, 7, 1, 1, 40000);  // Cut to 16 bits: below 0.
  EXPECT_EQ(grid->GetRColor(7, 7), 0);
  EXPECT_EQ(grid->GetRColor(-1, 7), 0);
}

TEST_F(FogGrid, CloudsLieOnAlignedPointsInsideOrOutsideARectangle) {
  grid->set_SpaceSize(4);
  grid->ReBuildVertices({1, 1}, {9, 5}, false);
  // The corners are first aligned down to multiples of 4, (0, 0) and (8, 4), and the edges count
  // as inside: three columns by two rows.
  EXPECT_THAT(grid->cloud_points(),
              ElementsAreArray(std::vector<Vector3>{
                  {0, 0, 0}, {0, 4, 0}, {4, 0, 0}, {4, 4, 0}, {8, 0, 0}, {8, 4, 0}}));
  grid->ReBuildVertices({1, 1}, {9, 5}, true);
  // The whole grid has 300 / 4 by 100 / 4 points. Between the aligned corners only x = 4 is
  // strictly inside, and no y is, so nothing is left out.
  EXPECT_EQ(grid->cloud_points().size(), 75u * 25) << "none is strictly inside";
  EXPECT_EQ(grid->cloud_points()[1], Vector3(0, 4, 0));

  grid->set_SpaceSize(0);  // Counts as 1, and rebuilds with the last corners.
  EXPECT_EQ(grid->get_SpaceSize(), 1);
  EXPECT_EQ(grid->cloud_points().size(), 300u * 100 - 7 * 3) << "x 2 to 8, y 2 to 4";
}

TEST_F(FogGrid, ABuildFixesTheSizeAndANewSizeGetsANewTexture) {
  const Ref<Texture2D> first = grid->fogTex;
  grid->TexWidth = 10;  // Not until the next Build.
  grid->RenderRect(200, 50, 1, 1, 1);
  // Column 200 would be off a grid 10 wide; painting still goes by the size of the last Build.
  EXPECT_EQ(grid->GetRColor(200, 50), 1);

  Build(64, 32);
  // The old texture is destroyed, not just replaced, so references held elsewhere turn empty.
  EXPECT_FALSE(first);
  EXPECT_EQ(grid->fogTex->get_width(), 64);
  EXPECT_EQ(grid->GetRColor(200, 50), 0);

  grid->Clear();
  // Painting after Clear is ignored without failing.
  grid->RenderRect(1, 1, 1, 1, 1);
  EXPECT_EQ(grid->GetRColor(1, 1), 0);
  EXPECT_FALSE(grid->mParticelObject);
}

TEST_F(FogGrid, CloudEffectsLeaveCellsThatStopBeingSeen) {
  AddCamera();
  grid->RenderRect(0, 0, 300, 100, 1);
  // An effect need not appear on the first update, so the loop waits for one, with a limit that
  // keeps a failure from hanging the test.
  for (int frame = 0; frame < 200 && grid->cloud_effects_in_use() == 0; ++frame) {
    grid->RenderUpdate();
  }
  ASSERT_EQ(grid->cloud_effects_in_use(), 1);
  // With no cell seen any more, a single update has to give the effect up.
  grid->ClearRender();
  grid->RenderUpdate();
  EXPECT_EQ(grid->cloud_effects_in_use(), 0);
}

}  // namespace
}  // namespace client
