#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine/render/texture_2d.h"

namespace OrvanEngine {

struct GlyphBitmap;

/// Keeps glyphs in the rows of one texture, which doubles when it is full. A glyph keeps its pixels
/// then, but not its texture coordinates.
class GlyphAtlas {
 public:
  static constexpr int kMaxSide = 4096;

  using Key = std::uint64_t;

  struct Glyph {
    PixelRect place;
    int advance = 0;
    int left = 0;     ///< From the pen.
    int bottom = 0;   ///< Above the baseline.
    int used_in = 0;  ///< The last frame that asked for it.
  };

  GlyphAtlas();

  const Ref<Texture2D>& texture() const { return texture_; }
  int width() const { return width_; }
  int height() const { return height_; }

  const Glyph* Find(Key key) const;
  /// Find, noting that the frame asks for the glyph.
  bool Use(Key key, int frame);

  /// False when there is no room, even at the largest size.
  bool Add(Key key, const GlyphBitmap& bitmap, int frame);

  /// Whether some glyph was last asked for before the frame.
  bool HoldsGlyphsUnusedIn(int frame) const;

  /// Whether Add found no room for the glyph since the atlas was last emptied.
  bool WasRefused(Key key) const { return refused_.contains(key); }

  /// Forgets every glyph, and keeps the size.
  void Clear();

  /// Starts afresh if somebody has destroyed or resized the texture.
  void Repair();

  /// Whether texture coordinates have gone stale since it was last asked.
  bool TakeRebuilt() { return std::exchange(rebuilt_, false); }

 private:
  /// A row for glyphs of about one height, filled from the left.
  struct Shelf {
    int y;
    int height;
    int used;
  };

  std::optional<PixelRect> FindRoom(int width, int height);
  bool Grow();

  Ref<Texture2D> texture_;
  int width_ = 256;
  int height_ = 256;
  std::vector<Shelf> shelves_;
  std::unordered_map<Key, Glyph> glyphs_;
  std::unordered_set<Key> refused_;
  bool rebuilt_ = false;
};

}  // namespace OrvanEngine
