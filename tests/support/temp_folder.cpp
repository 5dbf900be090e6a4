/*
 * Makes temporary folders that are removed with their objects, and changes files behind the back
 * of whoever compares their times.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/error.h"
#include "base/file.h"

namespace test {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "skirmish-XXXXXX") {
  // mkdtemp fills in the X's in place and wants them last, so the slash is added afterwards.
  if (!mkdtemp(path_.data())) base::Fail("Cannot make {}", path_);
  path_ += '/';
}

TempFolder::~TempFolder() {
  // With an error code nothing is thrown from the destructor if removal fails.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Write(std::string_view name, std::string_view content) const {
  std::string file = *this / name;
  base::MakeParentFolders(file);
  // The stream is a temporary, so the file is closed before its path is returned.
  std::ofstream(file, std::ios::binary) << content;
  return file;
}

void OverwriteUnseen(const std::string& path, std::uint64_t offset, std::string_view bytes) {
  const int file = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  struct stat before {};
  const bool done = file >= 0 && fstat(file, &before) == 0 &&
                    pwrite(file, bytes.data(), bytes.size(), static_cast<off_t>(offset)) ==
                        static_cast<ssize_t>(bytes.size());
  const timespec times[2] = {before.st_atim, before.st_mtim};
  // Writing updates the modification time, so the old times are set after it.
  const bool restored = done && futimens(file, times) == 0;
  if (file >= 0) close(file);
  if (!restored) base::Fail("Cannot overwrite {} unseen", path);
}

}  // namespace test
