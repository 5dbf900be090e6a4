/*
 * Checks the grid overlay twice: by the pixels it leaves in a rendered window, and by the number
 * of line ends it lists for ordinary and extreme sizes.
 */
#include "script-host/developer/simple_grid_overlay.h"

#include <cmath>

#include "support/render/render_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using test::Shows;

using Grid = test::RenderTest;

TEST_F(Grid, DrawsTheMainLinesOverTheSubLines) {
  const auto grid = NewPixelCamera()->get_gameObject()->AddComponent<SimpleGridOverlay>();
  grid->showSub = true;
  grid->gridSizeX = grid->gridSizeY = 40;
  grid->largeStep = 20;
  grid->smallStep = 10;
  grid->startX = 30.5f;
  grid->offsetY = 10.5f;
  grid->mainColor = Color::get_red();
  RunFrames();
  window.Keep("grid");

  // The large step of 20 is a multiple of the small step of 10, so main and sub lines coincide
  // here; red shows that the main line is drawn on top.
  EXPECT_THAT(window.Pixel(30, 15), Shows(Color::get_red()));
  EXPECT_THAT(window.Pixel(15, 50), Shows(Color::get_red()));
  EXPECT_THAT(window.Pixel(20, 15), Shows(grid->subColor));
  EXPECT_THAT(window.Pixel(15, 15), Shows(Color::get_black()));

  grid->IsgridShow = false;
  RunFrames();
  EXPECT_THAT(window.Pixel(30, 15), Shows(Color::get_black()));
}

TEST(GridLines, EndForEverySizeAndStep) {
  const auto grid = MakeRef<SimpleGridOverlay>();
  const struct {
    int size;
    float step;
    std::size_t lines;
  } cases[] = {{0, 1, 3},   {2, 1, 27},       {-1, 1, 0},        {2, 0, 0},     {2, -1, 0},
               {2, NAN, 0}, {2, INFINITY, 0}, {INT32_MAX, 1, 0}, {2, 1e-45f, 0}};
  // Reused for each case, so ListLines has to replace what the previous case left.
  std::vector<Vector3> ends;
  // Size 2 by step 1 gives 3 positions along an axis, hence 3 x 3 lines in each of 3 directions,
  // 27 in all, with two ends apiece. Steps that would not advance, and counts too large to list,
  // must yield nothing rather than loop on.
  for (const auto& [size, step, lines] : cases) {
    grid->gridSizeX = grid->gridSizeY = grid->gridSizeZ = size;
    grid->ListLines(step, ends);
    EXPECT_EQ(ends.size(), 2 * lines) << size << " by " << step;
  }
}

}  // namespace
}  // namespace client
