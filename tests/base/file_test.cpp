/*
 * Checks file writes and bounded reads on real files in a temporary folder, and the path and byte
 * helpers on literals.
 */
#include "base/file.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/error.h"
#include "support/temp_folder.h"

namespace base {
namespace {

TEST(File, AnAtomicWriteReplacesTheFileOrLeavesNoTrace) {
  const test::TempFolder folder;
  WriteFileAtomically(folder / "new/file", "old");
  // Opened before the second write, the reader keeps the old file of 3 bytes, which shows that the
  // new one took its place under the name.
  const File reader(folder / "new/file", File::Mode::kRead);
  WriteFileAtomically(folder / "new/file", "replaced");
  EXPECT_EQ(ReadTextFile(folder / "new/file"), "replaced");
  EXPECT_EQ(reader.Size(), 3u) << "the old content was written over";

  EXPECT_THROW(WriteFileAtomically(folder / "new", "a folder is in the way"), Error);
  // The one entry is the folder "new"; a temporary file left by the failed write would be a
  // second.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// What is too large, or no file, is never read: a pipe would block, and a sparse file of any size
// would be read whole.
TEST(File, ABoundedReadReadsOnlyARegularFileWithinItsBound) {
  const test::TempFolder folder;
  const std::string file = folder.Write("file", "1234");
  EXPECT_EQ(ReadFileWithin(file, 4).bytes, ToBytes("1234"));
  EXPECT_FALSE(ReadFileWithin(file, 4).refused);
  std::filesystem::resize_file(file, std::uintmax_t(40) << 30);
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
  for (const std::string& path : {file, folder / "pipe", folder.path()}) {
    const BoundedFile found = ReadFileWithin(path, 1 << 20);
    EXPECT_TRUE(found.refused && !found.bytes) << path;
  }
  // A missing file isn't refused, so a caller can tell absence from a file it may not read.
  const BoundedFile missing = ReadFileWithin(folder / "missing", 4);
  EXPECT_TRUE(!missing.refused && !missing.bytes);
}

TEST(File, TellsNamesThatLeaveTheirFolder) {
  for (const char* name : {"a", "a/b..c/d", "./a"}) EXPECT_TRUE(IsContainedPath(name)) << name;
  // A backslash separates folders too, and "a/../../b" climbs one level more than it went down.
  for (const char* name : {"", "/a", "\\a", "..", "a/../../b", "a\\..\\b"}) {
    EXPECT_FALSE(IsContainedPath(name)) << name;
  }
}

TEST(Bytes, ChecksumsAreCastagnoliAndReadsAreBounded) {
  // The sum of "12345" is passed on as the start for "6789", giving the sum of "123456789".
  EXPECT_EQ(Crc32c(AsBytes("6789"), Crc32c(AsBytes("12345"))), 0xE3069283);
  // The length read is 4294967295, with one byte left to take.
  EXPECT_THROW(ByteReader(AsBytes("\xFF\xFF\xFF\xFF!")).TakeSized(), Error);
}

}  // namespace
}  // namespace base
