#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace test {

/// A new, empty folder that goes with this object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  /// Ends in a slash.
  const std::string& path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ + std::string(name); }

  /// Writes a file below the folder, and returns its path.
  std::string Write(std::string_view name, std::string_view content) const;

 private:
  std::string path_;
};

/// Overwrites bytes of a file in place, and sets its times back: a change that leaves the file's
/// stamp (base::File::Stamp) as it was, as one within a tick of a coarse clock may.
void OverwriteUnseen(const std::string& path, std::uint64_t offset, std::string_view bytes);

}  // namespace test
