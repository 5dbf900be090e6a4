/*
 * Builds zip archives through libzip, which writes to a path, so the bytes take a detour through a
 * temporary folder.
 */
#include "support/resources/zip_file.h"

#include <zip.h>

#include "base/error.h"
#include "base/file.h"
#include "platform/core/pack/auther_file.h"
#include "support/temp_folder.h"

namespace test {

std::string ZipOf(const ZipEntries& entries, bool deflated) {
  const TempFolder folder;
  const std::string path = folder / "archive.zip";
  zip_t* const archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
  for (const auto& [name, content] : entries) {
    // The last 0 leaves the buffer with us. libzip reads it as late as zip_close, so `entries`
    // must stay unchanged until then.
    zip_source_t* const source = zip_source_buffer(archive, content.data(), content.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, 0);
    zip_set_file_compression(archive, index, deflated ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 1);
  }
  // Nothing is on disk before this call succeeds.
  if (zip_close(archive) != 0) base::Fail("Cannot write an archive: {}", zip_strerror(archive));
  return base::ReadTextFile(path).value();
}

std::string UpdateEntryName(std::string_view path) {
  return std::to_string(core::AutherFile::GetStringHash(path));
}

}  // namespace test
