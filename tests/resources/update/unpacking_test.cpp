/*
 * Builds zip archives, signs them with the test maker's key and lets QVUnZip install them into a
 * small pack on a worker thread, then reads the pack again from the disk. An archive passes the
 * check of its signature and version before its first entry is stored, so a refused one changes
 * nothing, while a bad entry later on leaves the earlier ones in place. The tests therefore look
 * at the pack and the progress as well as at the error flag. ZipReader, the unpacking into a plain
 * folder and the threaded file copy are also tested directly.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "base/crypto/ed25519.h"
#include "base/file.h"
#include "base/text.h"
#include "base/worker.h"
#include "platform/core/pack/auther_file.h"
#include "resources/update/qv_thread_copy_file.h"
#include "resources/update/qv_un_zip.h"
#include "resources/update/update_signature.h"
#include "resources/update/zip_reader.h"
#include "support/log_capture.h"
#include "support/resources/test_pack.h"
#include "support/resources/update_signer.h"
#include "support/resources/zip_file.h"
#include "support/scoped_settings.h"
#include "support/wait.h"

namespace client {
namespace {

using test::UpdateEntryName;
using test::UpdateSigner;
using test::ZipOf;
using testing::Contains;
using testing::HasSubstr;

class UnpackingTest : public testing::Test {
 protected:
  /// Unpacks an archive that is signed as it stands, by default as the version on offer.
  QVUnZip Unpack(const std::string& archive, QVUnZip::Accepted accepted = {"1.3.1", "1.2.0"}) {
    // The worker sets one of the two flags when it ends. StopWorkers then makes sure that nothing
    // still runs on this object or the pack when the object is handed back and the test opens the
    // pack again.
    QVUnZip work;
    work.ExcuteUnzip(pack_.package.Write("update.zip", archive), std::move(accepted));
    EXPECT_TRUE(test::WaitUntil([&] { return work.get_IsError() || work.get_UnZipSuccess(); }));
    base::StopWorkers();
    return work;
  }

  /// What a new start would find in the pack.
  std::string Stored(std::string_view name) const {
    // Opens the pack anew, so the answer comes from what was saved and not from memory. A missing
    // entry reads as "absent", which keeps it apart from an entry with empty content.
    EXPECT_TRUE(core::AutherFile::QVFile_Init(pack_.data.path()));
    return std::string(
        base::AsText(core::AutherFile::GetData(name).value_or(base::ToBytes("absent"))));
  }

  // Entries that are not deflated keep their bytes as given, so a test can find and change them
  // inside the finished archive.
  static std::string Signed(const test::ZipEntries& entries, bool deflated = true) {
    return UpdateSigner::Sign(ZipOf(entries, deflated));
  }

  test::LogCapture log_;
  // Starts with one entry, "old", that holds its own name; reading "old" back shows that nothing
  // was stored over it.
  test::TestPack pack_{{{"old.raw", "old"}}};
  test::ScopedSettings trust_{UpdateSigner::Trusting()};
};

TEST_F(UnpackingTest, StoresEntriesAndWritesMovies) {
  const std::string large(300'000, 'x');
  // Longer than the new film: writing over it without truncating would leave "filmnger film".
  pack_.data.Write("Movie/a.mp4", "a longer film");
  const QVUnZip work = Unpack(Signed({{UpdateEntryName("old"), large},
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
      Unpack(Signed({{UpdateEntryName("GameConfig/UpdateConfig.txt"), ""}})).get_ExistsUpdateLua());
}

TEST_F(UnpackingTest, ABadNameFailsAndKeepsWhatCameBefore) {
  // Gives sub/../escaped.mp4 a folder to pass through, so its refusal comes from the name and not
  // from a missing folder.
  std::filesystem::create_directory(pack_.data / "sub");
  for (const std::string& name : {std::string("readme.txt"), std::string("sub/../escaped.mp4"),
                                  std::string("sub\\..\\escaped.mp4"), pack_.data / "escaped.mp4",
                                  std::string("NoFolder/a.mp4"), std::string("4294967296")}) {
    // The first of two entries is good and the second has the bad name, so the progress stops at
    // 1/2 = 0.5. The good entry holds the name of this round, which tells its store from that of
    // the round before.
    const QVUnZip work = Unpack(Signed({{UpdateEntryName("old"), name}, {name, "x"}}));
    EXPECT_TRUE(work.get_IsError() && !work.get_UnZipSuccess()) << name;
    EXPECT_EQ(work.get_Progress(), 0.5f);
    EXPECT_EQ(Stored("old"), name);
  }
  EXPECT_FALSE(base::FileExists(pack_.data / "escaped.mp4"));
}

TEST_F(UnpackingTest, ADamagedEntryIsNotStored) {
  const std::string sound = ZipOf({{UpdateEntryName("old"), "new script"}}, /*deflated=*/false);
  const std::string sizes("\x0A\0\0\0\x0A\0\0\0", 8);  // Packed and unpacked, in both headers.
  // The first three are signed after the damage, so the signature holds and the entry itself has
  // to give them away: ten other bytes under the old CRC, an unpacked size of 2,147,483,647, and
  // one of 3 for ten bytes. The last is cut in half and so loses its end record.
  for (const std::string& damaged :
       {UpdateSigner::Sign(base::ReplaceAll(sound, "new script", "bad script")),
        UpdateSigner::Sign(
            base::ReplaceAll(sound, sizes, std::string("\x0A\0\0\0\xFF\xFF\xFF\x7F", 8))),
        UpdateSigner::Sign(base::ReplaceAll(sound, sizes, std::string("\x0A\0\0\0\x03\0\0\0", 8))),
        UpdateSigner::Sign(sound).substr(0, sound.size() / 2)}) {
    EXPECT_TRUE(Unpack(damaged).get_IsError());
    EXPECT_EQ(Stored("old"), "old");
  }
}

TEST_F(UnpackingTest, StoresNothingOfAnArchiveThatTheMakerDidNotSign) {
  const std::string script = "os.execute('touch owned')";
  const test::ZipEntries entries{{UpdateEntryName("old"), script}};
  const std::string genuine = Signed({{UpdateEntryName("old"), "fine"}}, /*deflated=*/false);
  // A genuine signature, but made for the bytes of another archive.
  const std::string comment = genuine.substr(genuine.rfind("skirmish-update "));
  const std::string zip = ZipOf(entries);
  const std::string other_key = base::GenerateEd25519KeyPair().private_key;

  // A zip without a comment ends in a two-byte little-endian comment length of zero. This fills it
  // in and appends the text: the 21 characters of "skirmish-update 1.3.1" give the bytes 21 and 0.
  // An archive that already has a comment would be spoilt by it.
  const auto with_comment = [&](std::string archive, std::string_view text) {
    archive[archive.size() - 2] = static_cast<char>(text.size());
    archive[archive.size() - 1] = static_cast<char>(text.size() >> 8);
    return archive + std::string(text);
  };
  const std::string flipped = base::ReplaceAll(genuine, "fine", "evil");

  for (const auto& [archive, reason] : std::initializer_list<std::pair<std::string, const char*>>{
           {zip, "is not signed"},
           {with_comment(zip, comment), "is not signed by the key of update.publicKey"},
           {SignUpdateArchive(zip, "1.3.1", other_key), "is not signed by the key"},
           {flipped, "is not signed by the key"},
           {genuine + "x", "does not end with its zip comment"},
           {with_comment(zip, "skirmish-update 1.3.1"), "names no version"},
           {"junk", "no zip end record"}}) {
    const QVUnZip work = Unpack(archive);
    EXPECT_TRUE(work.get_IsError() && !work.get_UnZipSuccess()) << reason;
    EXPECT_EQ(work.get_Progress(), 0) << reason;
    EXPECT_THAT(log_.TakeMessages(),
                Contains(testing::AllOf(HasSubstr("Refused the update"), HasSubstr(" as damaged: "),
                                        HasSubstr(reason))));
  }
  EXPECT_EQ(Stored("old"), "old");

  // Any archive without a key.
  base::Settings::Parse("{}");
  EXPECT_TRUE(Unpack(UpdateSigner::Sign(zip)).get_IsError());
  EXPECT_THAT(log_.TakeMessages(),
              Contains(HasSubstr("the package has no setting update.publicKey")));
  // Brings the key back, so that the same zip that was refused above now installs once it is
  // signed. This shows that the signing alone made the difference.
  base::Settings::Parse(UpdateSigner::Trusting());
  EXPECT_EQ(Stored("old"), "old");
  EXPECT_TRUE(Unpack(UpdateSigner::Sign(zip, "1.3.1")).get_UnZipSuccess());
  EXPECT_EQ(Stored("old"), script);
}

// An archive that the maker once signed installs only as the version that is on offer now: an old
// one would bring back the faults that later versions mended.
TEST_F(UnpackingTest, InstallsOnlyTheVersionOnOfferAndNoOlderOne) {
  const std::string older = UpdateSigner::Sign(ZipOf({{UpdateEntryName("old"), "1.1.0"}}), "1.1.0");
  // Accepted holds the version on offer and then the installed one. The archive must match the
  // first exactly and must not be older than the second: 1.1.0 is refused over 1.1.1 even when it
  // is on offer, and no offer at all accepts nothing.
  for (const auto& [accepted, reason] :
       std::initializer_list<std::pair<QVUnZip::Accepted, const char*>>{
           {{"", "1.0.0"}, "it updates to 1.1.0, and no signed version text has offered a version"},
           {{"1.3.1", "1.0.0"}, "it updates to 1.1.0, and 1.3.1 was offered"},
           {{"1.1.0", "1.2.0"}, "it updates to 1.1.0, which is older than the installed 1.2.0"},
           {{"1.1.0", "1.1.1"}, "older than the installed 1.1.1"}}) {
    const QVUnZip work = Unpack(older, accepted);
    EXPECT_TRUE(work.get_IsError() && !work.get_UnZipSuccess()) << reason;
    EXPECT_THAT(log_.TakeMessages(),
                Contains(testing::AllOf(HasSubstr("Refused the update"), HasSubstr(reason))));
  }
  EXPECT_EQ(Stored("old"), "old");

  // The same version again, and one whose installed version is not known.
  EXPECT_TRUE(Unpack(older, {"1.1.0", "1.1.0"}).get_UnZipSuccess());
  EXPECT_TRUE(Unpack(older, {"1.1.0", ""}).get_UnZipSuccess());
  EXPECT_EQ(Stored("old"), "1.1.0");
}

// What is checked is what is unpacked, even when another file is renamed over the archive's path in
// between.
TEST_F(UnpackingTest, ReadsTheCheckedFileAfterItsPathIsReplaced) {
  const std::string path = pack_.package.Write("update.zip", Signed({{"1", "signed"}}));
  const base::File checked(path, base::File::Mode::kRead);
  EXPECT_EQ(VerifyUpdateArchive(checked, UpdatePublicKey()), "1.3.1");

  base::WriteFileAtomically(path, ZipOf({{"1", "unsigned"}}));
  // Reading by the path finds the new file, which proves that the swap took place; the open file
  // still leads to the old content.
  EXPECT_EQ(base::AsText(ZipReader(path).Read(0)), "unsigned");
  ZipReader archive(checked);
  EXPECT_EQ(archive.entry_count(), 1u);
  EXPECT_EQ(base::AsText(archive.Read(0)), "signed");
  EXPECT_THROW(ZipReader(base::File(path + ".absent", base::File::Mode::kUpdate)), base::Error);
}

TEST_F(UnpackingTest, APackThatTakesNothingIsAnError) {
  // The archive is sound and signed, so the failure comes from the pack, which is open for reading
  // only.
  core::AutherFile::QVFile_InitOnlyRead(pack_.data.path());
  EXPECT_TRUE(Unpack(Signed({{"1", "x"}})).get_IsError());
}

TEST_F(UnpackingTest, AnyArchiveUnpacksIntoItsFolderOnly) {
  const std::string folder = pack_.data / "out";
  // Needs no signature and is finished when the call returns, so there is nothing to wait for. A
  // backslash in a name separates folders, as a slash does.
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
    // Joins both names, so a copy that reported an end and an error would give "enderror" and
    // match neither expectation.
    const auto names = [&] { return copy.get_CopyEndCallback() + copy.get_CopyErrorCallback(); };
    EXPECT_TRUE(test::WaitUntil([&] { return !names().empty(); }));
    EXPECT_EQ(copy.get_Progress(), -1);
    return names();
  };

  EXPECT_EQ(outcome(file, folder.path()), "end");  // Onto itself.
  EXPECT_EQ(outcome(file, folder / "to"), "end");
  // Also shows that the copy onto itself before did not empty the source.
  EXPECT_TRUE(base::ReadTextFile(folder / "to/file") == content);
  EXPECT_EQ(outcome(folder.Write("empty", ""), folder / "to"), "end");
  EXPECT_EQ(outcome(folder / "absent", folder / "to"), "error");
  // Makes the target name a folder with something in it, so that the finished copy cannot take its
  // place.
  folder.Write("blocked/file/within", "");  // Fails only after the last block.
  EXPECT_EQ(outcome(file, folder / "blocked"), "error");
}

}  // namespace
}  // namespace client
