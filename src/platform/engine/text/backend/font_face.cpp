/*
 * Turns single characters into bitmaps of pixel coverage through FreeType, from a font that is
 * either wholly in memory or read piecemeal through a stream callback. Both constructors start a
 * library of their own, open the first face in it and refuse a font that does not scale. Draw then
 * sets the size, loads the outline into the face's one glyph slot, alters it there for bold or
 * italic, checks its extent and renders it. The result points into that slot.
 */
#include "platform/engine/text/backend/font_face.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <freetype/ftsynth.h>

#include "base/error.h"
#include "platform/engine/assets/stored_data.h"
#include "platform/engine/text/glyph_atlas.h"

namespace OrvanEngine {
namespace {

constexpr int kSubpixels = 64;  // FreeType's unit of length.

/// Whether the outline could go into the atlas's largest texture. A file may give a glyph any size,
/// and drawing one tens of thousands of pixels high takes up to a gigabyte and seconds.
bool FitsTheAtlas(const FT_Outline& outline) {
  FT_BBox box;
  FT_Outline_Get_CBox(&outline, &box);
  // The control box encloses the control points too, so it is never smaller than the outline. At a
  // side of 4096 pixels the limit is 262144 subpixels.
  constexpr FT_Pos kMostSubpixels = FT_Pos{GlyphAtlas::kMaxSide} * kSubpixels;
  return box.xMax - box.xMin <= kMostSubpixels && box.yMax - box.yMin <= kMostSubpixels;
}

/// FreeType's stream reading: a count of 0 asks whether the offset can be reached.
unsigned long ReadStored(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                         unsigned long count) {
  const auto& file = *static_cast<const StoredData*>(stream->descriptor.pointer);
  // A seek reports failure by a nonzero result, while a read reports how many bytes it delivered.
  if (count == 0) return offset <= file.size() ? 0 : 1;
  return file.ReadAt(offset, {buffer, count});
}

void RequireScalable(FT_Error error, FT_Face face) {
  // The error is tested first, because after a failed open there is no face for the macro to look
  // into.
  if (error != 0 || !FT_IS_SCALABLE(face)) base::Fail("Not a TrueType or OpenType font");
}

}  // namespace

void FontFace::Closer::operator()(FT_Library library) const { FT_Done_FreeType(library); }

void FontFace::Start() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) base::Fail("Cannot start FreeType");
  library_.reset(library);
}

FontFace::FontFace(base::ByteView file) {
  Start();
  const FT_Error error =
      FT_New_Memory_Face(library_.get(), file.data(), std::ssize(file), 0, &face_);
  RequireScalable(error, face_);
}

FontFace::FontFace(const StoredData& file) : stream_(std::make_unique<FT_StreamRec>()) {
  stream_->size = file.size();
  stream_->descriptor.pointer = const_cast<StoredData*>(&file);  // Only read through.
  stream_->read = &ReadStored;
  Start();
  FT_Open_Args args = {};
  args.flags = FT_OPEN_STREAM;
  args.stream = stream_.get();
  const FT_Error error = FT_Open_Face(library_.get(), &args, 0, &face_);
  RequireScalable(error, face_);
}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const { return FT_Get_Char_Index(face_, character) != 0; }

std::optional<GlyphBitmap> FontFace::Draw(char32_t character, int size, bool bold, bool italic) {
  if (size != size_ && FT_Set_Pixel_Sizes(face_, 0, size) != 0) return std::nullopt;
  // Remembered only once it is set, so a size that failed is tried again.
  size_ = size;

  const FT_UInt index = FT_Get_Char_Index(face_, character);
  // Index 0 is the font's own substitute for missing characters, which is refused here. Embedded
  // bitmaps are passed over in favour of outlines.
  if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
    return std::nullopt;
  }
  const FT_GlyphSlot glyph = face_->glyph;
  if (bold) FT_GlyphSlot_Embolden(glyph);
  if (italic) FT_GlyphSlot_Oblique(glyph);
  // Checked after the styles, which widen the outline, and before rendering, which allocates the
  // pixels.
  if (glyph->format == FT_GLYPH_FORMAT_OUTLINE && !FitsTheAtlas(glyph->outline)) {
    return std::nullopt;
  }
  if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) != 0) return std::nullopt;

  // Rounds to the nearest pixel: 672 subpixels are 10.5 pixels and give 704 / 64 = 11.
  return GlyphBitmap{.advance = static_cast<int>((glyph->advance.x + kSubpixels / 2) / kSubpixels),
                     .left = glyph->bitmap_left,
                     .top = glyph->bitmap_top,
                     .width = static_cast<int>(glyph->bitmap.width),
                     .height = static_cast<int>(glyph->bitmap.rows),
                     .stride = glyph->bitmap.pitch,
                     .coverage = glyph->bitmap.buffer};
}

}  // namespace OrvanEngine
