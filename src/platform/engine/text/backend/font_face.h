#pragma once

#include <memory>
#include <optional>

#include "base/bytes.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct FT_StreamRec_;

namespace OrvanEngine {

class StoredData;

/// One glyph as coverage from 0 to 255, the top row first. All measures are in pixels.
struct GlyphBitmap {
  int advance = 0;
  int left = 0;  ///< From the pen.
  int top = 0;   ///< Above the baseline.
  int width = 0;
  int height = 0;
  int stride = 0;
  const std::uint8_t* coverage = nullptr;  ///< Valid until the face draws again.
};

/// Draws the outlines of a font file.
class FontFace {
 public:
  /// The bytes must outlive the face. Throws Error when they hold no scalable font.
  explicit FontFace(base::ByteView file);

  /// The same for a file that is read as glyphs are drawn. It must be verified, and outlive the
  /// face. A glyph whose bytes no longer read as they were verified is missing.
  explicit FontFace(const StoredData& file);

  ~FontFace();

  bool Has(char32_t character) const;

  /// Bold and italic are made from the plain outline. Nothing for a glyph that is missing or
  /// broken.
  std::optional<GlyphBitmap> Draw(char32_t character, int size, bool bold, bool italic);

 private:
  struct Closer {
    void operator()(FT_LibraryRec_* library) const;
  };

  void Start();

  std::unique_ptr<FT_StreamRec_> stream_;  // Outlives the library, which closes the face.
  std::unique_ptr<FT_LibraryRec_, Closer> library_;
  FT_FaceRec_* face_ = nullptr;  // The library owns it.
  int size_ = 0;
};

}  // namespace OrvanEngine
