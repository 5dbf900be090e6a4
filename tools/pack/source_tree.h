#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/bytes.h"

namespace pack {

/// The source files below some folders, as one tree. A later folder's file hides an earlier one's.
/// Paths are relative, with forward slashes. Names that start with a dot are not seen.
class SourceTree {
 public:
  /// Throws Error for a folder that cannot be read.
  explicit SourceTree(const std::vector<std::string>& folders);

  /// Sorted.
  std::vector<std::string> Paths() const;
  bool Contains(const std::string& path) const { return files_.contains(path); }

  /// These throw Error for a file that is missing or cannot be read.
  const std::string& FileOf(const std::string& path) const;
  base::Bytes Read(const std::string& path) const;
  std::string ReadText(const std::string& path) const;

 private:
  std::map<std::string, std::string> files_;
};

}  // namespace pack
