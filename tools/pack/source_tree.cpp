/*
 * Merges several folders into one sorted map from relative path to real file. The constructor
 * scans the folders once, and later lookups use that map, so files added afterwards aren't seen.
 * Reading goes through FileOf, which reports unknown paths.
 */
#include "pack/source_tree.h"

#include <filesystem>

#include "base/error.h"
#include "base/file.h"
#include "base/text.h"

namespace pack {

namespace fs = std::filesystem;

SourceTree::SourceTree(const std::vector<std::string>& folders) {
  for (const std::string& folder : folders) {
    if (!fs::is_directory(folder)) base::Fail("{} is no folder", folder);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
      const std::string path = entry.path().lexically_relative(folder).generic_string();
      // The added slash lets one search cover the first step too: ".git/config" becomes
      // "/.git/config". A dotted folder thus hides everything below it.
      const bool is_hidden = ("/" + path).find("/.") != std::string::npos;
      // Assignment, unlike emplace, replaces the file of an earlier folder.
      if (entry.is_regular_file() && !is_hidden) files_[path] = entry.path();
    }
  }
}

std::vector<std::string> SourceTree::Paths() const {
  std::vector<std::string> paths;
  for (const auto& [path, file] : files_) paths.push_back(path);
  return paths;
}

const std::string& SourceTree::FileOf(const std::string& path) const {
  const auto found = files_.find(path);
  if (found == files_.end()) base::Fail("There is no source file {}", path);
  return found->second;
}

base::Bytes SourceTree::Read(const std::string& path) const {
  std::optional<base::Bytes> bytes = base::ReadFile(FileOf(path));
  if (!bytes) base::Fail("Cannot read {}", path);
  return std::move(*bytes);
}

std::string SourceTree::ReadText(const std::string& path) const {
  // The text is copied before the temporary bytes are gone.
  return std::string(base::SkipByteOrderMark(base::AsText(Read(path))));
}

}  // namespace pack
