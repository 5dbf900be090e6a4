#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/error.h"
#include "base/file.h"

namespace test {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "skirmish-XXXXXX") {
  if (!mkdtemp(path_.data())) base::Fail("Cannot make {}", path_);
  path_ += '/';
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Write(std::string_view name, std::string_view content) const {
  std::string file = *this / name;
  base::MakeParentFolders(file);
  std::ofstream(file, std::ios::binary) << content;
  return file;
}

}  // namespace test
