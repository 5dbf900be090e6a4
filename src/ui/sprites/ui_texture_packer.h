#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/engine/render/texture_2d.h"

namespace client {

/// Places rectangles in a bin, unrotated, by the maximal-rectangles method: it keeps every largest
/// rectangle of free space, overlapping as they may, and puts each request into a corner of one.
class UITexturePacker {
 public:
  using PixelRect = OrvanEngine::PixelRect;

  /// Which free rectangle a request goes into. On a tie, the earlier one wins.
  enum class FreeRectChoiceHeuristic {
    RectBestShortSideFit,
    RectBestLongSideFit,
    RectBestAreaFit,
    RectBottomLeftRule,
    RectContactPointRule,
  };

  UITexturePacker(int width, int height)
      : binWidth(width), binHeight(height), freeRectangles{{0, 0, width, height}} {}

  /// None when there is no room.
  std::optional<PixelRect> Insert(int width, int height, FreeRectChoiceHeuristic rule);

  /// The part of the bin that is used, from 0 to 1.
  float Occupancy() const;

  /// Copies the textures into one, in their order and with `padding` between them where that fits.
  /// It starts at the given size and doubles the smaller side until all fit, or until both sides
  /// exceed `maxSize`. Returns their places in texture coordinates; or none, with `texture` as it
  /// was.
  static std::optional<std::vector<OrvanEngine::Rect>> PackTextures(
      OrvanEngine::Texture2D& texture, std::span<const Ref<OrvanEngine::Texture2D>> textures,
      int width, int height, int padding, int maxSize);

 private:
  using Score = std::pair<int, int>;  // The lower, the better.

  Score ScoreRect(PixelRect placed, PixelRect free, FreeRectChoiceHeuristic rule) const;
  int ContactPointScoreNode(PixelRect placed) const;
  void PlaceRect(PixelRect placed);
  void SplitFreeNode(PixelRect free, PixelRect placed);
  void PruneFreeList();

  int binWidth;
  int binHeight;
  std::vector<PixelRect> usedRectangles;
  std::vector<PixelRect> freeRectangles;
};

}  // namespace client
