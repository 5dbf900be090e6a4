/*
 * Compares path searches over a polygon map with a plain A* on the same map cut into 256 x 256
 * cells, both in time and in the length of the paths. Random boxes are the common source: they are
 * written as the text that Vandrel2D loads and also marked as blocked cells in GridSearch. The
 * same 200 pairs of free points then go through both searches.
 */
#include <algorithm>
#include <cmath>
#include <random>

#include "avatars/paths/vandrel_2d.h"
#include "fmt/format.h"
#include "platform/engine/scene/frame_loop.h"
#include "support/bench.h"
#include "support/resources/test_device.h"

namespace client {
namespace {

using namespace OrvanEngine;

constexpr int kSide = 256;
constexpr int kHolesASide = 10;  // 100 boxes, one in each of 10 x 10 plots: none touch.
constexpr int kSearches = 200;

struct Box {
  int x0, y0, x1, y1;  // Cells, the ends excluded.
};

std::vector<Box> MakeBoxes(std::mt19937& random) {
  std::vector<Box> boxes;
  const int plot = kSide / kHolesASide;
  // A plot is 25 cells wide, so sizes run from 4 to 19. The upper limit keeps the divisor plot - 5
  // - w below at 1 or more; a size of 20 would make it zero.
  std::uniform_int_distribution<int> size(4, plot - 6);
  for (int i = 0; i < kHolesASide; ++i) {
    for (int k = 0; k < kHolesASide; ++k) {
      const int w = size(random), h = size(random);
      // A box lies within cells 3 to 21 of its plot: with w = 4 the random part is 0 to 15, so x
      // is at most 18 and the end 22. Neighbouring boxes thus keep at least six free cells between
      // them.
      const int x = i * plot + 3 + static_cast<int>(random() % static_cast<unsigned>(plot - 5 - w));
      const int y = k * plot + 3 + static_cast<int>(random() % static_cast<unsigned>(plot - 5 - h));
      boxes.push_back({x, y, x + w, y + h});
    }
  }
  return boxes;
}

std::string MapText(const std::vector<Box>& boxes) {
  // Doubled braces are literal ones in a format string. The first polygon is the map's outline,
  // and the boxes follow as further polygons.
  std::string text = fmt::format(
      "LevelNavConfig = {{{{{{0, 0}}, {{{0}, 0}}, {{{0}, {0}}}, {{0, {0}}}}},\n", kSide);
  for (const Box& b : boxes) {
    // A box from (3, 4) to (9, 10) becomes {{3, 4}, {3, 10}, {9, 10}, {9, 4}}, which runs round
    // the opposite way to the outline.
    text += fmt::format("{{{{{0}, {1}}}, {{{0}, {3}}}, {{{2}, {3}}}, {{{2}, {1}}}}},\n", b.x0, b.y0,
                        b.x1, b.y1);
  }
  return text + "}";
}

/// A plain A* over the cells, to eight neighbours, that cuts no corner. It keeps its memory.
class GridSearch {
 public:
  explicit GridSearch(const std::vector<Box>& boxes)
      : blocked_(kSide * kSide),
        g_(kSide * kSide),
        seen_(kSide * kSide),
        closed_(kSide * kSide),
        parent_(kSide * kSide) {
    for (const Box& b : boxes) {
      for (int x = b.x0; x < b.x1; ++x) {
        for (int y = b.y0; y < b.y1; ++y) blocked_[Index(x, y)] = true;
      }
    }
  }

  bool Blocked(int x, int y) const {
    // The bounds are tested first, so cells outside the map count as blocked and never reach the
    // index.
    return x < 0 || y < 0 || x >= kSide || y >= kSide || blocked_[Index(x, y)];
  }

  /// The length of the path between two cells' centres; 0 when there is none.
  float Search(int sx, int sy, int ex, int ey) {
    // A new stamp makes all marks of earlier searches stale at once, which saves clearing the
    // arrays. The arrays start at 0 and the first search uses 1, so nothing looks visited.
    ++stamp_;
    open_.clear();
    const int start = Index(sx, sy), end = Index(ex, ey);
    Open(start, 0, Heuristic(sx, sy, ex, ey));
    while (!open_.empty()) {
      // With std::greater the heap keeps its smallest estimate on top, and pop_heap moves that
      // entry to the back.
      std::ranges::pop_heap(open_, std::greater<>());
      const auto [f, cell] = open_.back();
      open_.pop_back();
      // A cell reached by a better way is pushed again and its old entry stays in the heap; this
      // skips the leftovers.
      if (closed_[cell] == stamp_) continue;
      closed_[cell] = stamp_;
      if (cell == end) return g_[cell];
      const int x = cell % kSide, y = cell / kSide;
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
          if ((dx == 0 && dy == 0) || Blocked(x + dx, y + dy)) continue;
          // A diagonal step needs both cells beside it free: from (5, 5) to (6, 6), those are (6,
          // 5) and (5, 6).
          if (dx != 0 && dy != 0 && (Blocked(x + dx, y) || Blocked(x, y + dy))) continue;
          const int next = Index(x + dx, y + dy);
          if (closed_[next] == stamp_) continue;
          const float g = g_[cell] + (dx != 0 && dy != 0 ? kDiagonal : 1.f);
          // g_ holds a value of this search only where seen_ has the current stamp, so the stamp
          // has to be tested before the comparison.
          if (seen_[next] == stamp_ && g >= g_[next]) continue;
          parent_[next] = cell;
          Open(next, g, g + Heuristic(x + dx, y + dy, ex, ey));
        }
      }
    }
    return 0;
  }

 private:
  static constexpr float kDiagonal = 1.41421356f;
  static int Index(int x, int y) { return y * kSide + x; }
  static float Heuristic(int x, int y, int ex, int ey) {
    // The length of the way on an empty grid, which never exceeds the real one: for 3 across and 1
    // up it is 3 + 0.414.
    const int dx = std::abs(x - ex), dy = std::abs(y - ey);
    return static_cast<float>(std::max(dx, dy)) +
           (kDiagonal - 1) * static_cast<float>(std::min(dx, dy));
  }
  void Open(int cell, float g, float f) {
    g_[cell] = g;
    seen_[cell] = stamp_;
    open_.push_back({f, cell});
    std::ranges::push_heap(open_, std::greater<>());
  }

  std::vector<bool> blocked_;
  std::vector<float> g_;
  std::vector<unsigned> seen_, closed_;
  std::vector<int> parent_;
  std::vector<std::pair<float, int>> open_;
  unsigned stamp_ = 0;
};

float Length(const std::vector<Vector2>& path) {
  float length = 0;
  for (std::size_t i = 1; i < path.size(); ++i) length += Vector2::Distance(path[i - 1], path[i]);
  return length;
}

SK_BENCHMARK(PathSearches) {
  std::mt19937 random(7);
  const std::vector<Box> boxes = MakeBoxes(random);
  const test::TestDevice device;
  // The map text has to be in the package before the component that reads it is added.
  device.package.Write("assets/Script/GameConfig/Level1Nav2D.txt", MapText(boxes));
  const Handle<Vandrel2D> map = GameObject::New("Map")->AddComponent<Vandrel2D>();
  GridSearch grid(boxes);

  std::vector<std::pair<Vector2, Vector2>> pairs;
  std::uniform_int_distribution<int> cell(0, kSide - 1);
  while (pairs.size() < kSearches) {
    const int x0 = cell(random), y0 = cell(random), x1 = cell(random), y1 = cell(random);
    if (grid.Blocked(x0, y0) || grid.Blocked(x1, y1)) continue;
    // Points lie at cell centres, so cutting off the fraction later gives the same cell back.
    pairs.push_back({{x0 + 0.5f, y0 + 0.5f}, {x1 + 0.5f, y1 + 0.5f}});
  }

  float longest = 0;
  for (const auto& [from, to] : pairs) {
    const float polygons = Length(map->FindPath(from, to));
    const float cells = grid.Search(static_cast<int>(from.x), static_cast<int>(from.y),
                                    static_cast<int>(to.x), static_cast<int>(to.y));
    // A length of 0 means no path or the same cell twice; both are skipped, which also avoids
    // dividing by zero.
    if (cells > 0) longest = std::max(longest, polygons / cells);
  }

  bench::ReportRatio(
      "a path search on the map of 100 holes, against A* over its 256 x 256 cells", 1,
      {[&] {
         // DoNotOptimize keeps the compiler from dropping searches whose results nobody reads.
         for (const auto& [from, to] : pairs) benchmark::DoNotOptimize(map->FindPath(from, to));
       },
       kSearches},
      {[&] {
         for (const auto& [from, to] : pairs) {
           benchmark::DoNotOptimize(grid.Search(static_cast<int>(from.x), static_cast<int>(from.y),
                                                static_cast<int>(to.x), static_cast<int>(to.y)));
         }
       },
       kSearches});
  bench::Report("the longest such path, against the cells' path", longest, 1);
  FrameLoop::Shutdown();
}

}  // namespace
}  // namespace client
