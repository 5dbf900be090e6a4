#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/ref.h"

namespace base::IO {

/// A file as it was when its folder was listed.
class SK_NO_CONSTRUCTORS FileInfo : public HostObject {
 public:
  std::string get_Name() const { return path_.substr(path_.rfind('/') + 1); }
  const std::string& get_FullName() const { return path_; }
  std::int64_t get_Length() const { return length_; }

  /// On a file system that keeps no such time, that of the last write.
  DateTime get_CreationTime() const { return created_.ToLocalTime(); }
  DateTime get_CreationTimeUtc() const { return created_; }

  std::string ToString() const override { return path_; }

  SK_HOST_SECTION;

  /// The regular files of a folder whose names have that ending, by name. None for a missing
  /// folder.
  static std::vector<Ref<FileInfo>> List(const std::string& folder, std::string_view ending);

 private:
  std::string path_;
  std::int64_t length_ = 0;
  DateTime created_;
};

}  // namespace base::IO
