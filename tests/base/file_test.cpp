#include "base/file.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "base/error.h"
#include "support/temp_folder.h"

namespace base {
namespace {

TEST(File, AnAtomicWriteReplacesTheFileOrLeavesNoTrace) {
  const test::TempFolder folder;
  WriteFileAtomically(folder / "new/file", "old");
  const File reader(folder / "new/file", File::Mode::kRead);
  WriteFileAtomically(folder / "new/file", "replaced");
  EXPECT_EQ(ReadTextFile(folder / "new/file"), "replaced");
  EXPECT_EQ(reader.Size(), 3u) << "the old content was written over";

  EXPECT_THROW(WriteFileAtomically(folder / "new", "a folder is in the way"), Error);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(File, TellsNamesThatLeaveTheirFolder) {
  for (const char* name : {"a", "a/b..c/d", "./a"}) EXPECT_TRUE(IsContainedPath(name)) << name;
  for (const char* name : {"", "/a", "\\a", "..", "a/../../b", "a\\..\\b"}) {
    EXPECT_FALSE(IsContainedPath(name)) << name;
  }
}

TEST(Bytes, ChecksumsAreCastagnoliAndReadsAreBounded) {
  EXPECT_EQ(Crc32c(AsBytes("6789"), Crc32c(AsBytes("12345"))), 0xE3069283);
  EXPECT_THROW(ByteReader(AsBytes("\xFF\xFF\xFF\xFF!")).TakeSized(), Error);
}

}  // namespace
}  // namespace base
