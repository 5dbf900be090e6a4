/*
 * Turns PNG, JPEG and GIF bytes into four-channel pixels and writes such pixels back as PNG.
 * Decoding goes from cheap checks to costly work: the signature, then the size in the header, then
 * the pixels. Both directions pass through FlipRows, because an Image keeps its bottom row first.
 */
#include "platform/engine/render/image.h"

#include <algorithm>
#include <limits>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>

#include "base/error.h"

namespace OrvanEngine {
namespace {

constexpr int kChannels = 4;

/// The decoder knows more formats, but these bytes may come from the web: it gets only ours.
bool IsKnownFormat(base::ByteView file) {
  const std::string_view start = base::AsText(file);
  return start.starts_with("\x89PNG") || start.starts_with("\xFF\xD8") || start.starts_with("GIF8");
}

/// Files have the top row first.
base::Bytes FlipRows(const std::uint8_t* pixels, int width, int height) {
  const std::size_t stride = static_cast<std::size_t>(width) * kChannels;
  base::Bytes flipped(stride * height);
  for (int y = 0; y < height; ++y) {
    // With a height of 3, rows 0, 1 and 2 land at 2, 1 and 0. Flipping twice restores the picture,
    // so one function serves reading and writing.
    std::copy_n(pixels + stride * y, stride, flipped.data() + stride * (height - 1 - y));
  }
  return flipped;
}

}  // namespace

Image Image::Decode(base::ByteView file) {
  // The decoder takes the length as an int, so this bound must come before the cast below.
  if (!IsKnownFormat(file) || file.size() > std::numeric_limits<int>::max()) {
    base::Fail("Not a PNG, JPEG or GIF picture");
  }
  const int size = static_cast<int>(file.size());
  int width = 0;
  int height = 0;
  // Reads the header alone, so an oversized picture is refused before memory for its pixels is
  // allocated.
  if (!stbi_info_from_memory(file.data(), size, &width, &height, nullptr)) {
    base::Fail("The picture's header is corrupt");
  }
  if (width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide) {
    base::Fail("A picture of {} x {} pixels is not supported", width, height);
  }
  // The decoder's own function must free its buffer; the pointer does so even if FlipRows throws.
  // Asking for kChannels expands grey and RGB files to four bytes a pixel.
  const std::unique_ptr<std::uint8_t, decltype(&stbi_image_free)> pixels(
      stbi_load_from_memory(file.data(), size, &width, &height, nullptr, kChannels),
      &stbi_image_free);
  if (!pixels) base::Fail("The picture is corrupt");
  return {width, height, FlipRows(pixels.get(), width, height)};
}

base::Bytes Image::EncodePng() const {
  base::Bytes file;
  // Captures nothing, so that it converts to the plain function pointer that the encoder wants;
  // the output travels through the context.
  const auto append = [](void* context, void* data, int size) {
    base::ByteWriter(*static_cast<base::Bytes*>(context))
        .Append({static_cast<const std::uint8_t*>(data), static_cast<std::size_t>(size)});
  };
  const base::Bytes rows = FlipRows(rgba.data(), width, height);
  if (!stbi_write_png_to_func(append, &file, width, height, kChannels, rows.data(), 0)) {
    base::Fail("Cannot encode a picture of {} x {} pixels", width, height);
  }
  return file;
}

Color32 Image::At(int x, int y) const {
  // In a picture 4 wide, (1, 2) is pixel 2 * 4 + 1 = 9, which starts at byte 36.
  const std::size_t index = base::CheckIndex(y, height) * width + base::CheckIndex(x, width);
  const std::uint8_t* const pixel = &rgba[index * kChannels];
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

}  // namespace OrvanEngine
