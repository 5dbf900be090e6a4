#include "base/error.h"
#include "resources/update/zip_reader.h"
#include "support/fuzz/fuzz.h"
#include "support/resources/zip_file.h"
#include "support/temp_folder.h"

std::vector<base::Bytes> fuzz::Seeds() {
  const test::ZipEntries entries{
      {"123", std::string(300, 'x')}, {"Movie/", ""}, {"Movie/a.mp4", "film"}};
  return {base::ToBytes(test::ZipOf(entries)), base::ToBytes(test::ZipOf(entries, false))};
}

void fuzz::Run(base::ByteView input) {
  static const test::TempFolder folder;
  try {
    client::ZipReader archive(folder.Write("archive.zip", base::AsText(input)));
    for (std::size_t entry = 0; entry < archive.entry_count(); ++entry) {
      archive.Name(entry);
      base::Crc32c(archive.Read(entry));
    }
  } catch (const base::Error&) {
    // The one right way to refuse an archive.
  }
}
