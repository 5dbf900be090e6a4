#include <filesystem>

#include <gmock/gmock.h>

#include "base/file.h"
#include "base/text.h"
#include "base/worker.h"
#include "platform/core/pack/auther_file.h"
#include "resources/update/qv_thread_copy_file.h"
#include "resources/update/qv_un_zip.h"
#include "support/log_capture.h"
#include "support/resources/test_pack.h"
#include "support/resources/zip_file.h"
#include "support/wait.h"

namespace client {
namespace {

using test::UpdateEntryName;
using test::ZipOf;
using testing::Contains;

class UnpackingTest : public testing::Test {
 protected:
  QVUnZip Unpack(const std::string& archive) {
    QVUnZip work;
    work.ExcuteUnzip(pack_.package.Write("update.zip", archive));
    EXPECT_TRUE(test::WaitUntil([&] { return work.get_IsError() || work.get_UnZipSuccess(); }));
    base::StopWorkers();
    return work;
  }

  /// What a new start would find in the pack.
  std::string Stored(std::string_view name) const {
    EXPECT_TRUE(core::AutherFile::QVFile_Init(pack_.data.path()));
    return std::string(
        base::AsText(core::AutherFile::GetData(name).value_or(base::ToBytes("absent"))));
  }

  test::LogCapture log_;
  test::TestPack pack_{{{"old.raw", "old"}}};
};

TEST_F(UnpackingTest, StoresEntriesAndWritesMovies) {
  const std::string large(300'000, 'x');
  pack_.data.Write("Movie/a.mp4", "a longer film");
  const QVUnZip work = Unpack(ZipOf({{UpdateEntryName("old"), large},
                                     {"Movie/", ""},
                                     {"Movie/a.mp4", "film"},
                                     {UpdateEntryName("empty"), ""},
                                     {"-45", "?"}}));
  EXPECT_TRUE(work.get_UnZipSuccess() && !work.get_UnZipIng() && !work.get_ExistsUpdateLua());
  EXPECT_EQ(work.get_Progress(), 1);
  EXPECT_TRUE(Stored("old") == large);
  EXPECT_EQ(Stored("empty"), "");
  EXPECT_EQ(base::ReadTextFile(pack_.data / "Movie/a.mp4"), "film");
  EXPECT_THAT(log_.TakeMessages(), Contains("PutData -45"));

  EXPECT_TRUE(
      Unpack(ZipOf({{UpdateEntryName("GameConfig/UpdateConfig.txt"), ""}})).get_ExistsUpdateLua());
}

TEST_F(UnpackingTest, ABadNameFailsAndKeepsWhatCameBefore) {
  std::filesystem::create_directory(pack_.data / "sub");
  for (const std::string& name : {std::string("readme.txt"), std::string("sub/../escaped.mp4"),
                                  std::string("sub\\..\\escaped.mp4"), pack_.data / "escaped.mp4",
                                  std::string("NoFolder/a.mp4"), std::string("4294967296")}) {
    const QVUnZip work = Unpack(ZipOf({{UpdateEntryName("old"), name}, {name, "x"}}));
    EXPECT_TRUE(work.get_IsError() && !work.get_UnZipSuccess()) << name;
    EXPECT_EQ(work.get_Progress(), 0.5f);
    EXPECT_EQ(Stored("old"), name);
  }
  EXPECT_FALSE(base::FileExists(pack_.data / "escaped.mp4"));
}

TEST_F(UnpackingTest, ADamagedEntryIsNotStored) {
  const std::string sound = ZipOf({{UpdateEntryName("old"), "new script"}}, /*deflated=*/false);
  const std::string sizes("\x0A\0\0\0\x0A\0\0\0", 8);  // Packed and unpacked, in both headers.
  for (const std::string& damaged :
       {base::ReplaceAll(sound, "new script", "bad script"),
        base::ReplaceAll(sound, sizes, std::string("\x0A\0\0\0\xFF\xFF\xFF\x7F", 8)),
        base::ReplaceAll(sound, sizes, std::string("\x0A\0\0\0\x03\0\0\0", 8)),
        sound.substr(0, sound.size() / 2)}) {
    EXPECT_TRUE(Unpack(damaged).get_IsError());
    EXPECT_EQ(Stored("old"), "old");
  }
}

TEST_F(UnpackingTest, APackThatTakesNothingIsAnError) {
  core::AutherFile::QVFile_InitOnlyRead(pack_.data.path());
  EXPECT_TRUE(Unpack(ZipOf({{"1", "x"}})).get_IsError());
}

TEST_F(UnpackingTest, AnyArchiveUnpacksIntoItsFolderOnly) {
  const std::string folder = pack_.data / "out";
  QVUnZip::SynchroUnzip(pack_.data.Write("a.zip", ZipOf({{"a\\b.txt", "b"}, {"empty/", ""}})),
                        folder);
  EXPECT_EQ(base::ReadTextFile(folder + "/a/b.txt"), "b");
  EXPECT_TRUE(std::filesystem::is_directory(folder + "/empty"));

  EXPECT_THROW(QVUnZip::SynchroUnzip(pack_.data.Write("b.zip", ZipOf({{"../x", "x"}})), folder),
               base::Error);
  EXPECT_FALSE(base::FileExists(pack_.data / "x"));
}

TEST(ThreadCopyFile, EndsInExactlyOneOfItsTwoNames) {
  const test::TempFolder folder;
  const std::string content(5 << 20, 'x');
  const std::string file = folder.Write("file", content);
  folder.Write("to/file", "older");
  const auto outcome = [](const std::string& from, const std::string& to) {
    QVThreadCopyFile copy;
    copy.ThreadCopyFile(from, to, "progress", "end", "error");
    const auto names = [&] { return copy.get_CopyEndCallback() + copy.get_CopyErrorCallback(); };
    EXPECT_TRUE(test::WaitUntil([&] { return !names().empty(); }));
    EXPECT_EQ(copy.get_Progress(), -1);
    return names();
  };

  EXPECT_EQ(outcome(file, folder.path()), "end");  // Onto itself.
  EXPECT_EQ(outcome(file, folder / "to"), "end");
  EXPECT_TRUE(base::ReadTextFile(folder / "to/file") == content);
  EXPECT_EQ(outcome(folder.Write("empty", ""), folder / "to"), "end");
  EXPECT_EQ(outcome(folder / "absent", folder / "to"), "error");
  folder.Write("blocked/file/within", "");  // Fails only after the last block.
  EXPECT_EQ(outcome(file, folder / "blocked"), "error");
}

}  // namespace
}  // namespace client
