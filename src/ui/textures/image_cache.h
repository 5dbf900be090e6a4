#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace client {

/// A folder of downloaded pictures, each in a file named after the hash of its URL.
class ImageCache {
 public:
  static constexpr char kDefaultFolder[] = "/ImageCache/";

  /// The folder is appended to the persistent data folder, and has a slash at each end.
  explicit ImageCache(std::string_view folder = kDefaultFolder);

  /// Files of earlier runs are named by this, so it must never change.
  static std::int32_t Hash(std::string_view url);

  std::string PathOf(std::string_view url) const;

  /// Replaces the URL's file, whole or not at all. False without a URL or bytes, and, with an error
  /// line, when the file cannot be written.
  bool Save(std::string_view url, base::ByteView bytes) const;

  void Delete(std::string_view url) const;

 private:
  std::string folder_;
};

}  // namespace client
