/*
 * Keeps one file for each URL in a folder on the disk. The file's name is computed from the URL,
 * so saving and deleting find it without an index.
 */
#include "ui/textures/image_cache.h"

#include <cstdio>

#include "base/error.h"
#include "base/file.h"
#include "base/log.h"
#include "base/text.h"
#include "platform/engine/scene/application.h"

namespace client {

ImageCache::ImageCache(std::string_view folder)
    : folder_(OrvanEngine::Application::get_persistentDataPath().append(folder)) {}

// Only unsigned arithmetic is used, so overflow wraps the same way on each run. For "a" (unit 97)
// the first lane becomes 177573 ^ 97 = 177604 and the second stays 5381.
std::int32_t ImageCache::Hash(std::string_view url) {
  std::uint32_t lanes[] = {5381, 5381};  // The units go to the two in turn.
  std::size_t turn = 0;
  for (const char16_t unit : base::ToUtf16(url)) {
    if (unit == 0) break;
    std::uint32_t& lane = lanes[turn++ % 2];
    lane = (lane * 33) ^ unit;
  }
  return static_cast<std::int32_t>(lanes[0] + lanes[1] * 0x5D588B65);
}

// The hash is signed, so a file name can begin with a minus sign.
std::string ImageCache::PathOf(std::string_view url) const {
  return folder_ + std::to_string(Hash(url));
}

bool ImageCache::Save(std::string_view url, base::ByteView bytes) const {
  if (url.empty() || bytes.empty()) return false;
  try {
    base::WriteFileAtomically(PathOf(url), bytes);
    return true;
  } catch (const base::Error& error) {
    base::LogError("{}", error.what());
    return false;
  }
}

void ImageCache::Delete(std::string_view url) const { std::remove(PathOf(url).c_str()); }

}  // namespace client
