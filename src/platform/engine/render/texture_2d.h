#pragma once

#include <span>
#include <vector>

#include "base/bytes.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/texture.h"

namespace OrvanEngine {

/// An Alpha8 texture reads as white with its alpha. The others all take four bytes to a pixel, in
/// the order red, green, blue, alpha; RGB24 is always opaque.
enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };

/// A picture that can be read and written. Pixel (0, 0) is the bottom left, and lists of pixels run
/// row by row from there. Call Apply after writing, or what is drawn may not change.
class Texture2D : public Texture {
 public:
  /// A new texture is transparent black.
  static Ref<Texture2D> New(int width, int height) { return MakeRef<Texture2D>(width, height); }
  static Ref<Texture2D> New(int width, int height, TextureFormat format, bool mipmaps) {
    return MakeRef<Texture2D>(width, height, format, mipmaps);
  }

  TextureFormat get_format() const { return format_; }

  /// Coordinates outside the texture are clamped to it.
  Color GetPixel(int x, int y) const;
  /// Coordinates outside the texture are ignored.
  void SetPixel(int x, int y, Color color);

  /// These throw for a block that does not fit, or a list that is too short for it.
  std::vector<Color> GetPixels() const;
  std::vector<Color32> GetPixels32() const;
  void SetPixels(const std::vector<Color>& colors);
  void SetPixels(int x, int y, int width, int height, const std::vector<Color>& colors);
  void SetPixels32(const std::vector<Color32>& colors);
  void SetPixels32(int x, int y, int width, int height, const std::vector<Color32>& colors);

  /// Copies a block of RenderTexture.active, or else of the screen, to (x, y) here.
  void ReadPixels(Rect source, int x, int y);

  void Apply();

  /// Makes it transparent black at the new size.
  void Resize(int width, int height);

  /// Takes the size and pixels of a PNG, a JPEG or a GIF's first frame, and applies them.
  /// For other bytes it logs an error, stays as it was and returns false.
  bool LoadImage(const base::Bytes& file);
  base::Bytes EncodeToPNG() const;

  SK_HOST_SECTION;

  Texture2D() = default;
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32,
            bool mipmaps = false);

  /// The data is a picture file.
  void Load(base::ByteView data) override { SetImage(Image::Decode(data)); }

  /// Rows of the texture, from `begin` up to `end`.
  struct Rows {
    int begin = 0;
    int end = 0;
  };

  /// Takes the image's size and pixels, and applies them.
  void SetImage(Image image);
  Image ToImage() const;

  /// The stored bytes, for those who write whole frames or glyphs.
  std::span<std::uint8_t> pixels();
  base::ByteView pixels() const { return const_cast<Texture2D*>(this)->pixels(); }
  int bytes_per_pixel() const { return format_ == TextureFormat::Alpha8 ? 1 : 4; }
  bool has_mipmaps() const { return mipmaps_; }

  /// Apply, for a writer who knows that no other rows changed.
  void ApplyRows(Rows rows);

  /// For the device: the rows applied since it last asked.
  Rows TakeChangedRows() const { return std::exchange(changed_rows_, {}); }

 protected:
  void Unload() override;

 private:
  Color32 Fetch(base::ByteView bytes, std::size_t index) const;
  void Store(std::span<std::uint8_t> bytes, std::size_t index, Color32 color) const;
  template <class Pixel>
  void StoreBlock(PixelRect block, std::span<const Pixel> colors);

  SK_AUTHORED TextureFormat format_ = TextureFormat::RGBA32;
  SK_AUTHORED bool mipmaps_ = false;
  base::Bytes pixels_;  // Made on first use.
  mutable Rows changed_rows_;
};

}  // namespace OrvanEngine
