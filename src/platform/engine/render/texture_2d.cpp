/*
 * Holds a texture's pixels as bytes in memory and converts them to and from colours, images and
 * picture files. Fetch and Store hide the stored format from the methods that read and write
 * colours. The buffer is built on demand by pixels(), so an empty one stands for a blank texture.
 * Setting pixels changes only these bytes: Apply or ApplyRows must record the changed rows and
 * mark the device slot.
 */
#include "platform/engine/render/texture_2d.h"

#include <algorithm>

#include "base/error.h"
#include "base/log.h"
#include "platform/engine/render/render_texture.h"

namespace OrvanEngine {
namespace {

constexpr std::uint8_t kFull = 255;

// This is a view, not a copy, so the image must outlive the span.
std::span<const Color32> AsColors(const Image& image) {
  return {reinterpret_cast<const Color32*>(image.rgba.data()), image.rgba.size() / sizeof(Color32)};
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmaps)
    : format_(format), mipmaps_(mipmaps) {
  Resize(width, height);
}

void Texture2D::Unload() {
  // The size is kept, so a later pixels() call builds a blank buffer of the same dimensions.
  pixels_ = base::Bytes();
  Texture::Unload();
}

void Texture2D::Resize(int width, int height) {
  SetSize(width, height);
  // Without this, going from 2 x 8 to 4 x 4 would keep the old picture, because pixels() compares
  // only the byte count, which is the same for both.
  pixels_.clear();
  Apply();
}

// Builds the buffer whenever its length does not match the size and format. A 4 x 2 texture needs
// 8 bytes as Alpha8 and 32 in any other format. The const overload comes here too, so even a read
// may allocate.
std::span<std::uint8_t> Texture2D::pixels() {
  const std::size_t count = static_cast<std::size_t>(get_width()) * get_height();
  if (pixels_.size() != count * bytes_per_pixel()) {
    pixels_.assign(count * bytes_per_pixel(), 0);
    if (format_ == TextureFormat::RGB24) {
      // Zero bytes alone would read as transparent; Store forces the alpha to 255.
      for (std::size_t i = 0; i < count; ++i) Store(pixels_, i, {});
    }
  }
  return pixels_;
}

Color32 Texture2D::Fetch(base::ByteView bytes, std::size_t index) const {
  if (format_ == TextureFormat::Alpha8) return {kFull, kFull, kFull, bytes[index]};
  const std::uint8_t* const pixel = &bytes[index * sizeof(Color32)];
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

// Since RGB24 gets its full alpha here, Fetch can read it like the other four-byte formats.
void Texture2D::Store(std::span<std::uint8_t> bytes, std::size_t index, Color32 color) const {
  if (format_ == TextureFormat::Alpha8) {
    bytes[index] = color.a;
    return;
  }
  if (format_ == TextureFormat::RGB24) color.a = kFull;
  std::memcpy(&bytes[index * sizeof color], &color, sizeof color);
}

// Both checks come before the first write, so a refused block changes nothing. Colours beyond the
// block's area are ignored. In a texture 4 pixels wide, a 2 x 2 block at (1, 2) fills indexes 9,
// 10, 13 and 14.
template <class Pixel>
void Texture2D::StoreBlock(PixelRect block, std::span<const Pixel> colors) {
  if (!block.FitsIn(get_width(), get_height())) {
    base::Fail("The block of pixels does not fit the texture \"{}\"", get_name());
  }
  if (std::ssize(colors) < block.width * block.height) {
    base::Fail("{} colours are too few for {} x {} pixels", colors.size(), block.width,
               block.height);
  }
  const std::span<std::uint8_t> bytes = pixels();
  auto color = colors.begin();
  for (int y = block.y; y < block.y + block.height; ++y) {
    for (int x = block.x; x < block.x + block.width; ++x) {
      Store(bytes, y * get_width() + x, *color++);
    }
  }
}

Color Texture2D::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, get_width() - 1);
  y = std::clamp(y, 0, get_height() - 1);
  return Fetch(pixels(), y * get_width() + x);
}

void Texture2D::SetPixel(int x, int y, Color color) {
  if (PixelRect{x, y, 1, 1}.FitsIn(get_width(), get_height())) {
    Store(pixels(), y * get_width() + x, color);
  }
}

std::vector<Color32> Texture2D::GetPixels32() const {
  const base::ByteView bytes = pixels();
  std::vector<Color32> colors(bytes.size() / bytes_per_pixel());
  for (std::size_t i = 0; i < colors.size(); ++i) colors[i] = Fetch(bytes, i);
  return colors;
}

std::vector<Color> Texture2D::GetPixels() const {
  const std::vector<Color32> colors = GetPixels32();
  return {colors.begin(), colors.end()};
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
  SetPixels(0, 0, get_width(), get_height(), colors);
}

void Texture2D::SetPixels(int x, int y, int width, int height, const std::vector<Color>& colors) {
  StoreBlock<Color>({x, y, width, height}, colors);
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
  SetPixels32(0, 0, get_width(), get_height(), colors);
}

void Texture2D::SetPixels32(int x, int y, int width, int height,
                            const std::vector<Color32>& colors) {
  StoreBlock<Color32>({x, y, width, height}, colors);
}

void Texture2D::ReadPixels(Rect source, int x, int y) {
  const Image image = RenderTexture::ActiveOrScreen().Read(
      {base::Truncate(source.x), base::Truncate(source.y), base::Truncate(source.width),
       base::Truncate(source.height)});
  // The block takes its size from the image that came back, so it matches the number of colours.
  // The caller still has to call Apply.
  StoreBlock({x, y, image.width, image.height}, AsColors(image));
}

void Texture2D::Apply() { ApplyRows({0, get_height()}); }

void Texture2D::ApplyRows(Rows rows) {
  // An empty pending range is replaced, not merged, as its zeros would drag the start down to row
  // 0. Otherwise one range covers both: rows 2 to 5 pending and 8 to 10 new give 2 to 10.
  if (changed_rows_.begin < changed_rows_.end) {
    rows = {std::min(rows.begin, changed_rows_.begin), std::max(rows.end, changed_rows_.end)};
  }
  changed_rows_ = rows;
  device_slot().MarkChanged();
}

void Texture2D::SetImage(Image image) {
  // This has to come first, because it discards the stored pixels.
  Resize(image.width, image.height);
  if (format_ == TextureFormat::Alpha8 || format_ == TextureFormat::RGB24) {
    // Alpha8 must shrink to one byte a pixel and RGB24 must become opaque, so these two go through
    // Store; the others can take over the image's buffer whole.
    StoreBlock({0, 0, image.width, image.height}, AsColors(image));
  } else {
    pixels_ = std::move(image.rgba);
  }
}

Image Texture2D::ToImage() const {
  const std::vector<Color32> colors = GetPixels32();
  const auto* const bytes = reinterpret_cast<const std::uint8_t*>(colors.data());
  return {get_width(), get_height(), base::Bytes(bytes, bytes + colors.size() * sizeof(Color32))};
}

// Decoding and the size check both come before any change to the pixels, so a failure in either
// keeps the old picture. Only base::Error becomes false; other exceptions pass through.
bool Texture2D::LoadImage(const base::Bytes& file) {
  try {
    SetImage(Image::Decode(file));
    return true;
  } catch (const base::Error& error) {
    base::LogError("Cannot load the texture \"{}\": {}", get_name(), error.what());
    return false;
  }
}

base::Bytes Texture2D::EncodeToPNG() const { return ToImage().EncodePng(); }

}  // namespace OrvanEngine
