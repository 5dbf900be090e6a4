/*
 * Tries growing sheet sizes until the textures fit or the limit ends the search, then copies them
 * in. For each size, Arrange builds a fresh packer and feeds it the textures through InsertPadded
 * and Insert, which scores the free rectangles and hands the winner to PlaceRect. That splits and
 * prunes the free list, on which the next Insert depends. The target texture is not touched before
 * a complete arrangement exists.
 */
#include "ui/sprites/ui_texture_packer.h"

#include <algorithm>

namespace client {

using namespace OrvanEngine;

namespace {

using Rule = UITexturePacker::FreeRectChoiceHeuristic;

int Right(PixelRect rect) { return rect.x + rect.width; }
int Top(PixelRect rect) { return rect.y + rect.height; }

// Disjoint intervals give 0, and so do touching ones: 0 to 10 and 6 to 20 share 4, but 0 to 10 and
// 10 to 20 share nothing.
int CommonIntervalLength(int begin1, int end1, int begin2, int end2) {
  return std::max(std::min(end1, end2) - std::max(begin1, begin2), 0);
}
int CommonWidth(PixelRect a, PixelRect b) {
  return CommonIntervalLength(a.x, Right(a), b.x, Right(b));
}
int CommonHeight(PixelRect a, PixelRect b) {
  return CommonIntervalLength(a.y, Top(a), b.y, Top(b));
}

bool IsContainedIn(PixelRect a, PixelRect b) {
  return a.x >= b.x && a.y >= b.y && Right(a) <= Right(b) && Top(a) <= Top(b);
}

/// Returns the place of the texture itself, with as much padding reserved as there is room for.
std::optional<PixelRect> InsertPadded(UITexturePacker& packer, const Texture& texture,
                                      int padding) {
  const int width = texture.get_width(), height = texture.get_height();
  // The padding is reserved to the right of the texture and above it. A failed Insert changes
  // nothing, so the next request starts from the same free list.
  for (const auto& [x, y] : {std::pair(padding, padding), {padding, 0}, {0, padding}, {0, 0}}) {
    if (const auto place = packer.Insert(width + x, height + y, Rule::RectBestAreaFit)) {
      return PixelRect{place->x, place->y, width, height};
    }
  }
  return std::nullopt;
}

std::optional<std::vector<PixelRect>> Arrange(std::span<const Ref<Texture2D>> textures, int width,
                                              int height, int padding) {
  UITexturePacker packer(width, height);
  std::vector<PixelRect> places;
  for (const Ref<Texture2D>& texture : textures) {
    const std::optional<PixelRect> place = InsertPadded(packer, *texture, padding);
    if (!place) return std::nullopt;
    places.push_back(*place);
  }
  return places;
}

}  // namespace

std::optional<std::vector<Rect>> UITexturePacker::PackTextures(
    Texture2D& texture, std::span<const Ref<Texture2D>> textures, int width, int height,
    int padding, int maxSize) {
  // Doubling a side of 0 would never make it grow.
  if (width < 1 || height < 1) return std::nullopt;
  for (; width <= maxSize || height <= maxSize; (width <= height ? width : height) *= 2) {
    // Starting at 256 by 256 with a maxSize of 512, the next sizes are 512 by 256, 512 by 512 and
    // 512 by 1024, the last one swapped from 1024 by 512.
    if (width > maxSize || height > maxSize) std::swap(width, height);
    const auto places = Arrange(textures, width, height, padding);
    if (!places) continue;

    texture.Resize(width, height);
    const Vector2 size(width, height);
    std::vector<Rect> coordinates;
    for (std::size_t i = 0; i < textures.size(); ++i) {
      const auto [x, y, w, h] = (*places)[i];
      texture.SetPixels32(x, y, w, h, textures[i]->GetPixels32());
      coordinates.emplace_back(x / size.x, y / size.y, w / size.x, h / size.y);
    }
    return coordinates;
  }
  return std::nullopt;
}

std::optional<PixelRect> UITexturePacker::Insert(int width, int height, Rule rule) {
  std::optional<PixelRect> best;
  Score best_score;
  for (const PixelRect& free : freeRectangles) {
    if (width > free.width || height > free.height) continue;
    const PixelRect placed{free.x, free.y, width, height};
    const Score score = ScoreRect(placed, free, rule);
    if (best && score >= best_score) continue;
    best = placed;
    best_score = score;
  }
  if (best) PlaceRect(*best);
  return best;
}

UITexturePacker::Score UITexturePacker::ScoreRect(PixelRect placed, PixelRect free,
                                                  Rule rule) const {
  // The braces matter: this minmax returns values, where the form with two arguments would return
  // references to temporaries that are gone. A 30 by 40 request in 100 by 50 leaves 70 and 10, so
  // short_side is 10.
  const auto [short_side, long_side] =
      std::minmax({free.width - placed.width, free.height - placed.height});
  switch (rule) {
    case Rule::RectBestShortSideFit:
      return {short_side, long_side};
    case Rule::RectBestLongSideFit:
      return {long_side, short_side};
    case Rule::RectBottomLeftRule:
      return {Top(placed), placed.x};
    case Rule::RectContactPointRule:
      // Negated, because more contact is better and the lowest score wins.
      return {-ContactPointScoreNode(placed), 0};
    default:
      return {free.width * free.height - placed.width * placed.height, short_side};
  }
}

/// The length of its edges that touch the bin or what is in it.
int UITexturePacker::ContactPointScoreNode(PixelRect placed) const {
  int length = 0;
  if (placed.x == 0 || Right(placed) == binWidth) length += placed.height;
  if (placed.y == 0 || Top(placed) == binHeight) length += placed.width;
  for (const PixelRect& used : usedRectangles) {
    if (used.x == Right(placed) || Right(used) == placed.x) length += CommonHeight(used, placed);
    if (used.y == Top(placed) || Top(used) == placed.y) length += CommonWidth(used, placed);
  }
  return length;
}

void UITexturePacker::PlaceRect(PixelRect placed) {
  const auto is_hit = [&](PixelRect free) {
    return CommonWidth(free, placed) > 0 && CommonHeight(free, placed) > 0;
  };
  // The count is fixed beforehand because SplitFreeNode appends to the list being walked. The
  // added pieces do not overlap the placed rectangle, so they need no visit and survive the erase
  // below.
  for (std::size_t i = 0, count = freeRectangles.size(); i < count; ++i) {
    if (is_hit(freeRectangles[i])) SplitFreeNode(freeRectangles[i], placed);
  }
  std::erase_if(freeRectangles, is_hit);
  PruneFreeList();
  usedRectangles.push_back(placed);
}

/// Adds what is left of `free` below, above, left and right of `placed`.
void UITexturePacker::SplitFreeNode(PixelRect free, PixelRect placed) {
  // For a 30 by 40 request at the origin of an empty 100 by 100 bin, this leaves 100 by 60 above
  // and 70 by 100 on the right, which overlap.
  for (const PixelRect rest : {PixelRect{free.x, free.y, free.width, placed.y - free.y},
                               {free.x, Top(placed), free.width, Top(free) - Top(placed)},
                               {free.x, free.y, placed.x - free.x, free.height},
                               {Right(placed), free.y, Right(free) - Right(placed), free.height}}) {
    if (!rest.empty()) freeRectangles.push_back(rest);
  }
}

void UITexturePacker::PruneFreeList() {
  // Erases one at a time: of two equal rectangles the first goes, and the second then has no twin
  // and stays. Marking them all and erasing together would lose both.
  for (auto free = freeRectangles.begin(); free != freeRectangles.end();) {
    const bool is_covered = std::ranges::any_of(freeRectangles, [&](const PixelRect& other) {
      return &other != &*free && IsContainedIn(*free, other);
    });
    free = is_covered ? freeRectangles.erase(free) : std::next(free);
  }
}

float UITexturePacker::Occupancy() const {
  float area = 0;
  // The cast keeps the product from overflowing an int. Reserved padding counts as used.
  for (const PixelRect& used : usedRectangles) area += static_cast<float>(used.width) * used.height;
  return area / binWidth / binHeight;
}

}  // namespace client
