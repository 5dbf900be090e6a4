/*
 * Packs glyph bitmaps into shelves of a one-channel texture and finds them by key. Add looks for
 * room, doubling the texture until there is some or the largest size is reached, and copies the
 * pixels in. Growing and emptying both set the mark that TakeRebuilt hands over once. The
 * texture's size must agree with width_ and height_, by which pixels are addressed; Repair
 * restores this.
 */
#include "platform/engine/text/glyph_atlas.h"

#include <algorithm>

#include "platform/engine/text/backend/font_face.h"

namespace OrvanEngine {
namespace {

constexpr int kGap = 1;        // So that filtering never reaches a neighbour.
constexpr int kShelfStep = 4;  // Heights are rounded up to this, for glyphs to share shelves.

}  // namespace

GlyphAtlas::GlyphAtlas() {
  Repair();
  // The first Repair goes through Clear, which sets the mark, but no coordinates have been handed
  // out yet.
  rebuilt_ = false;
}

const GlyphAtlas::Glyph* GlyphAtlas::Find(Key key) const {
  const auto found = glyphs_.find(key);
  return found != glyphs_.end() ? &found->second : nullptr;
}

bool GlyphAtlas::Use(Key key, int frame) {
  const auto found = glyphs_.find(key);
  if (found == glyphs_.end()) return false;
  found->second.used_in = frame;
  return true;
}

bool GlyphAtlas::HoldsGlyphsUnusedIn(int frame) const {
  return std::ranges::any_of(glyphs_,
                             [frame](const auto& entry) { return entry.second.used_in != frame; });
}

bool GlyphAtlas::Add(Key key, const GlyphBitmap& bitmap, int frame) {
  // The bottom may be negative: a top of 9 and a height of 12 give -3, a descender.
  Glyph glyph = {{}, bitmap.advance, bitmap.left, bitmap.top - bitmap.height, frame};
  // An empty bitmap, such as a space's, is stored for its advance and takes no room.
  if (bitmap.width > 0 && bitmap.height > 0) {
    std::optional<PixelRect> room;
    while (!(room = FindRoom(bitmap.width, bitmap.height))) {
      if (!Grow()) {
        refused_.insert(key);
        return false;
      }
    }
    glyph.place = *room;

    const std::span<std::uint8_t> pixels = texture_->pixels();
    for (int row = 0; row < bitmap.height; ++row) {
      // Turns the rows over: with room at y = 1 and a height of 10, the top row goes to y = 10 and
      // the last to y = 1.
      const int y = room->y + bitmap.height - 1 - row;
      std::copy_n(bitmap.coverage + row * bitmap.stride, bitmap.width,
                  &pixels[y * width_ + room->x]);
    }
    texture_->ApplyRows({room->y, room->y + room->height});
  }
  glyphs_.emplace(key, glyph);
  return true;
}

std::optional<PixelRect> GlyphAtlas::FindRoom(int width, int height) {
  // The gap counts towards the shelf: a height of 13 needs 14 and gets 16, while 16 needs 17 and
  // gets 20.
  const int shelf_height = (height + kGap + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& candidate) {
    return candidate.height == shelf_height && candidate.used + width + kGap <= width_;
  });
  if (shelf == shelves_.end()) {
    const int y = shelves_.empty() ? kGap : shelves_.back().y + shelves_.back().height;
    if (y + shelf_height > height_ || width + 2 * kGap > width_) return std::nullopt;
    shelf = shelves_.insert(shelves_.end(), {y, shelf_height, kGap});
  }
  // The old end of the shelf becomes the glyph's x: with 1 used, a width of 10 goes to x = 1 and
  // leaves 12 used.
  return PixelRect{std::exchange(shelf->used, shelf->used + width + kGap), shelf->y, width, height};
}

bool GlyphAtlas::Grow() {
  // The sides double in turn, width first: 256 by 256, 512 by 256, 512 by 512. Height is thus the
  // last to reach the limit, and testing it is enough.
  if (height_ == kMaxSide) return false;
  const base::Bytes old = base::ToBytes(texture_->pixels());
  const int old_width = width_;
  const int old_height = height_;
  (width_ > height_ ? height_ : width_) *= 2;

  texture_->Resize(width_, height_);
  const std::span<std::uint8_t> pixels = texture_->pixels();
  for (int y = 0; y < old_height; ++y) {
    std::copy_n(&old[y * old_width], old_width, &pixels[y * width_]);
  }
  rebuilt_ = true;
  return true;
}

void GlyphAtlas::Clear() {
  glyphs_.clear();
  refused_.clear();
  shelves_.clear();
  texture_->Resize(width_, height_);
  rebuilt_ = true;
}

void GlyphAtlas::Repair() {
  if (!texture_) {
    texture_ = MakeRef<Texture2D>(1, 1, TextureFormat::Alpha8, false);
    texture_->set_name("Font Texture");
    texture_->set_wrapMode(TextureWrapMode::Clamp);
  }
  // This also holds for the 1 by 1 texture made above, which gets its real size in Clear.
  if (texture_->get_width() != width_ || texture_->get_height() != height_) Clear();
}

}  // namespace OrvanEngine
