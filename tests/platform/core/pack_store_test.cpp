/*
 * Tests the pack store by writing entries, committing, then reopening the folder and comparing
 * what is read back. Several tests overwrite the data or index file between two stores to see how
 * damage is reported. Others put the store under a killed writer process, a second thread, or the
 * AutherFile functions, which work on one pack opened for the whole process. Stores that write are
 * closed by an inner scope before the files are touched, so that the next store starts from what
 * is on disk.
 */
#include "platform/core/pack/pack_store.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/error.h"
#include "platform/core/pack/auther_file.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace core {
namespace {

using base::AsBytes;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Mode = PackStore::Mode;

// Gives "absent" for a corrupt entry as well as a missing one, while an entry of no bytes gives
// "".
std::string TextOf(const PackStore& store, std::string_view name) {
  const auto bytes = store.Read(HashPackPath(name));
  return bytes ? std::string(base::AsText(*bytes)) : "absent";
}

/// Bytes whose length follows from their value, so that a mix of two versions shows.
base::Bytes Version(unsigned number) {
  // Only the low eight bits count, so 256 gives the same bytes as 0. Lengths run from 1000 to
  // 25735.
  const auto value = static_cast<std::uint8_t>(number);
  return base::Bytes(1000 + 97 * value, value);
}

// The first byte tells which version to rebuild, and the comparison then covers length and
// content. The check for empty must come first, as front() needs a byte.
bool IsWhole(const std::optional<base::Bytes>& bytes) {
  return bytes && !bytes->empty() && *bytes == Version(bytes->front());
}

class PackTest : public testing::Test {
 protected:
  // Opens the file anew on each call, so it measures what is on disk at that moment.
  std::uint64_t DataSize() { return base::File(folder_ / "data", base::File::Mode::kRead).Size(); }

  test::TempFolder folder_;
  test::LogCapture log_;
};

TEST_F(PackTest, EntriesAreRawInTheDataFileAndOutliveTheStore) {
  {
    PackStore store(folder_.path(), Mode::kCreate);
    store.Put("first", AsBytes("1"));
    store.Put("Data/Hero_ndb", AsBytes("heroes"));
    store.Put("empty", {});
    store.Commit();
    // The scope ends without a commit, so this value is dropped and the reopened store still gives
    // "1".
    store.Put("first", AsBytes("never committed"));
  }
  PackStore store(folder_.path(), Mode::kRead);
  EXPECT_EQ(TextOf(store, "first"), "1");
  EXPECT_EQ(TextOf(store, "empty"), "");
  EXPECT_EQ(TextOf(store, "other"), "absent");

  // Stored as "Data/Hero_ndb": the hash ignores case and treats both slashes alike.
  const Extent extent = store.Locate(HashPackPath("data\\hero_ndb")).value();
  EXPECT_EQ(base::ReadTextFile(folder_ / "data")->substr(extent.offset, extent.size), "heroes");
  EXPECT_THROW(store.Put("more", AsBytes("x")), base::Error);
}

TEST_F(PackTest, TheHashIsFixedAndACollisionIsRefused) {
  // The value is above the largest signed 32-bit number, so the cast makes the expected hash
  // negative.
  EXPECT_EQ(HashPackPath("foobar"), static_cast<std::int32_t>(0xbf9cf968));

  PackStore store(folder_.path(), Mode::kCreate);
  store.Put("costarring", AsBytes("kept"));
  // Both names have the same hash. Entries are keyed by hash alone, so accepting the second name
  // would replace the bytes of the first.
  EXPECT_THROW(store.Put("liquid", AsBytes("lost")), base::Error);
  EXPECT_EQ(TextOf(store, "costarring"), "kept");
}

TEST_F(PackTest, FreedSpaceIsReusedOnlyOnceTheIndexNoLongerNeedsIt) {
  PackStore store(folder_.path(), Mode::kCreate);
  store.Put(1, base::Bytes(100, 1));
  store.Put(2, base::Bytes(100, 2));
  store.Put(3, base::Bytes(100, 3));
  store.Commit();

  store.Remove(1);
  store.Remove(2);
  store.Put(4, base::Bytes(50, 4));
  // The three entries fill 300 bytes. The index on disk still points at 1 and 2 after their
  // removal, so entry 4 goes to the end: 300 + 50 = 350.
  EXPECT_EQ(DataSize(), 350);

  store.Commit();
  // The commit has released bytes 0 to 199, which entry 5 fills exactly, so the file does not
  // grow.
  store.Put(5, base::Bytes(200, 5));  // Fits only because the two gaps have joined.
  EXPECT_EQ(DataSize(), 350);
  EXPECT_EQ(store.Read(3), base::Bytes(100, 3));
}

TEST_F(PackTest, ACorruptEntryIsAbsentAndADamagedPackDoesNotOpen) {
  {
    PackStore store(folder_.path(), Mode::kCreate);
    for (const char* name : {"good", "flipped", "last"}) store.Put(name, AsBytes("1234"));
    store.Commit();
  }
  // The entries lie one after another, four bytes each, so only the sixth byte, inside "flipped",
  // differs. The length is still 12, which lets the pack open.
  folder_.Write("data", "12341x341234");
  {
    const PackStore store(folder_.path(), Mode::kRead);
    EXPECT_EQ(TextOf(store, "good"), "1234");
    EXPECT_EQ(TextOf(store, "flipped"), "absent");
    EXPECT_FALSE(store.Locate(HashPackPath("flipped")));
    // One line comes from Read and one from Locate: a failed check is not remembered, so each call
    // reports it again.
    EXPECT_THAT(log_.TakeErrors(), ElementsAre(HasSubstr("flipped"), HasSubstr("flipped")));
  }

  // A data file cut short, as a killed copy leaves it, is found as the pack opens.
  for (const auto& [data, first_past_the_end] :
       {std::pair{"", "good"}, std::pair{"12341234123", "last"}}) {
    // With no data all three entries are out of range and the first is named. With 11 bytes only
    // "last", at 8 to 11, is cut.
    folder_.Write("data", data);
    EXPECT_THAT([&] { PackStore(folder_.path(), Mode::kUpdate); },
                testing::ThrowsMessage<base::Error>(
                    AllOf(HasSubstr(folder_ / "data"),
                          HasSubstr(std::string("the entry ") + first_past_the_end + " ("))))
        << '"' << data << '"';
  }
  std::string index = *base::ReadTextFile(folder_ / "index");
  // A single flipped bit is enough for the whole index to be refused.
  index[20] ^= 1;
  folder_.Write("index", index);
  EXPECT_THAT([&] { PackStore(folder_.path(), Mode::kRead); },
              testing::ThrowsMessage<base::Error>(HasSubstr(folder_ / "index")));
}

// Reads meet damage on any thread; the listener hears of each in place of the error line.
TEST_F(PackTest, TheDamageListenerHearsOfEachCorruptEntryWithItsFolder) {
  {
    PackStore store(folder_.path(), Mode::kCreate);
    store.Put("flipped", AsBytes("1234"));
    store.Commit();
  }
  folder_.Write("data", "1x34");
  std::vector<std::string> heard;
  PackStore::SetDamageListener([&](const std::string& folder, const std::string& what) {
    heard.push_back(folder + ": " + what);
  });
  {
    const PackStore store(folder_.path(), Mode::kRead);
    EXPECT_EQ(TextOf(store, "flipped"), "absent");
  }
  // The listener is shared by all stores and refers to the local vector, so it has to be cleared
  // before the vector goes. Clearing it comes after the store is closed.
  PackStore::SetDamageListener({});
  EXPECT_THAT(heard, ElementsAre(folder_.path() + ": The pack entry flipped (" +
                                 std::to_string(HashPackPath("flipped")) +
                                 ") is corrupt: its checksum differs"));
  EXPECT_THAT(log_.TakeErrors(), testing::IsEmpty());
}

// The gaps are worked out from the index, so a pack that lost its report of them gets it back.
TEST_F(PackTest, APackOpenedForUpdatingWritesAMissingFragment) {
  {
    PackStore store(folder_.path(), Mode::kCreate);
    store.Put(1, base::Bytes(10, 1));
    store.Commit();
  }
  const std::string fragment = *base::ReadTextFile(folder_ / "fragment");
  std::filesystem::remove(folder_ / "fragment");
  // A store opened for reading leaves the folder as it is; only the update below writes the
  // report, with the same text the commit wrote.
  PackStore(folder_.path(), Mode::kRead);
  EXPECT_FALSE(base::FileExists(folder_ / "fragment"));
  PackStore(folder_.path(), Mode::kUpdate);
  EXPECT_EQ(base::ReadTextFile(folder_ / "fragment"), fragment);
}

// Each VM opens the pack, and each locates the same bundles: one that a store found sound is not
// read again, until this process changes a file or the data file's stamp changes.
TEST_F(PackTest, AnEntryFoundSoundIsNotReadAgainUntilAFileChanges) {
  {
    PackStore store(folder_.path(), Mode::kCreate);
    store.Put("bundle", AsBytes("1234"));
    store.Commit();
  }
  const std::string data = folder_ / "data";
  const PackStore first(folder_.path(), Mode::kRead);
  // This reads and checks the entry, and the result is remembered beyond this one store.
  ASSERT_TRUE(first.Locate(HashPackPath("bundle")));
  // The byte changes without the change being noticed, so the second store finds the entry only by
  // relying on the first store's check.
  test::OverwriteUnseen(data, 0, "x");
  const PackStore second(folder_.path(), Mode::kRead);
  EXPECT_TRUE(second.Locate(HashPackPath("bundle")));

  // A write through base::File in this process drops the remembered result. Both stores then read
  // the bytes again and each logs an error.
  base::File(data, base::File::Mode::kUpdate).WriteAt(1, AsBytes("y"));
  EXPECT_FALSE(second.Locate(HashPackPath("bundle")));
  EXPECT_FALSE(first.Locate(HashPackPath("bundle")));
  EXPECT_THAT(log_.TakeErrors(), ElementsAre(HasSubstr("bundle"), HasSubstr("bundle")));
}

TEST_F(PackTest, AKilledWriterLeavesEveryEntryOldOrNew) {
  constexpr int kEntries = 5;
  {
    PackStore store(folder_.path(), Mode::kCreate);
    for (int hash = 0; hash < kEntries; ++hash) store.Put(hash, Version(0));
    store.Commit();
  }
  for (int round = 0; round < 25; ++round) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      PackStore store(folder_.path(), Mode::kUpdate);
      for (unsigned step = 0;; ++step) {
        store.Put(static_cast<int>(step % kEntries), Version(step * 31 + round));
        // Commits come every seventh step while the entries repeat every fifth, so the last entry
        // put before a commit varies: 1, 3, 0, 2, 4. The loop has no end, so the child never gets
        // back into the test code.
        if (step % 7 == 6) store.Commit();
      }
    }
    // The wait grows from 1 ms to 17.8 ms over the rounds, to stop the writer at different points
    // of its work.
    usleep(1000 + 700 * round);
    kill(writer, SIGKILL);
    // The child must be gone before the pack is opened, or it could still be writing during the
    // check.
    waitpid(writer, nullptr, 0);

    const PackStore store(folder_.path(), Mode::kRead);
    for (int hash = 0; hash < kEntries; ++hash) ASSERT_TRUE(IsWhole(store.Read(hash)));
  }
}

TEST_F(PackTest, AWorkerWritesWhileAnotherThreadReads) {
  PackStore store(folder_.path(), Mode::kCreate);
  // Put before the worker starts, since a reader that found no entry would fail the test.
  store.Put(1, Version(0));
  std::atomic<bool> done = false;
  // Declared last so that it is destroyed first: it joins the thread while the store and the flag
  // still exist, also when an assertion leaves the test early.
  const std::jthread worker([&] {
    for (unsigned step = 0; step < 200; ++step) {
      store.Put(1, Version(step));
      if (step % 10 == 0) store.Commit();
    }
    done = true;
  });
  while (!done) ASSERT_TRUE(IsWhole(store.Read(1)));
}

TEST_F(PackTest, TheOpenPackKeepsNamesAndCommitsWhenItCloses) {
  EXPECT_FALSE(AutherFile::QVFile_Init(folder_.path()));
  EXPECT_FALSE(AutherFile::PutData(1, AsBytes("no pack")));
  {
    PackStore store(folder_.path(), Mode::kCreate);
    store.Put("a.txt", AsBytes("old"));
    store.Put("b.txt", AsBytes("doomed"));
    store.Commit();
  }
  ASSERT_TRUE(AutherFile::QVFile_Init(folder_.path()));
  EXPECT_TRUE(AutherFile::PutData(AutherFile::GetStringHash("a.txt"), AsBytes("new")));
  AutherFile::QVFile_DeleteFile("b.txt");
  // This entry is given by hash only, so the file list shows it as "-7". The put by hash above
  // keeps the name "a.txt", which the pack already knows.
  EXPECT_TRUE(AutherFile::StageData(-7, AsBytes("staged")));

  // Opening again without QVFile_UnInit closes the pack being updated, and that commits its
  // changes, as the reads below show.
  ASSERT_EQ(AutherFile::QVFile_InitOnlyRead(folder_.path()), 1);
  EXPECT_THAT(AutherFile::GetFileList(), testing::UnorderedElementsAre("a.txt", "-7"));
  EXPECT_EQ(AutherFile::GetData("a.txt"), base::ToBytes("new"));
  EXPECT_EQ(AutherFile::QVFile_GetDataOffset("b.txt"), -1);
  EXPECT_FALSE(AutherFile::PutData(2, AsBytes("read-only")));

  EXPECT_TRUE(AutherFile::QVFile_UnInit());
  // Nothing is open any more, so a second close reports false and reads find nothing.
  EXPECT_FALSE(AutherFile::QVFile_UnInit());
  EXPECT_FALSE(AutherFile::GetData("a.txt"));
}

}  // namespace
}  // namespace core
