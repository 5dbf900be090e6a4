/*
 * Plays the update controller's downloads, unpackings and copies against a local HTTP server, and
 * checks which script function they end in and what the pack then holds. For an update to go in, a
 * test trusts the signer, calls Offer and then StartUpdate, as an archive is installed only for
 * the version that a signed text has offered. StartUpdate merely begins the work, and AwaitCall
 * waits for the function that ends it. The tests then call ResLoader::InitData before they read an
 * entry. The last fixture spreads one update over three processes, which hand it on through the
 * data folder.
 */
#include <csignal>

#include <spawn.h>
#include <sys/wait.h>

#include "base/file.h"
#include "platform/engine/scene/application.h"
#include "resources/update/update_scene.h"
#include "support/http/http_server.h"
#include "support/resources/update_signer.h"
#include "support/resources/zip_file.h"
#include "support/scoped_settings.h"

using namespace OrvanEngine;

namespace client {
namespace {

using test::HttpServer;
using test::UpdateEntryName;
using test::UpdateSigner;
using test::ZipOf;
using testing::HasSubstr;

class UpdateWorkTest : public UpdateSceneTest {
 protected:
  void SetUp() override {
    Install(device_.data.path(), "1.3.0");
    EnterScene();
    // The scripts join this path and a file name with nothing between, as in data .. "bad.zip", so
    // it has to end in a slash.
    vm_.SetGlobal("data", device_.data.path());
  }

  /// Has the maker's version text offer the version, as an update script does first. The settings
  /// must trust the signer.
  void Offer(const std::string& version) {
    HttpServer server;
    server.Serve("/version", {.body = UpdateSigner::SignText(version + "\n")});
    controller_->HttpDownLoadXml(server.Url("/version"), "Done", "Failed", 0);
    EXPECT_EQ(AwaitCall("Done"), "Done(" + version + "\n)");
  }

  /// Downloads the archive at the URL and unpacks it, as an update script does.
  void StartUpdate(const std::string& url) {
    // The functions form a chain: Confirm lets the download go on, Unpack follows once the file is
    // there, and Unzip ends in Done or Failed. The download has Failed as an error function too,
    // so a test that must know what was refused reads the log.
    vm_.SetGlobal("url", url);
    vm_.Run(R"lua(
      function Updater.Confirm() ctr:ConfirmDownload() end
      function Updater.Unpack() ctr:Unzip(data .. "update.zip", "Done", "", "Failed") end
      ctr:HttpDownLoadFile(url, data .. "update.zip", data .. "size", "Confirm", "", "Unpack", "Failed",
                           "Unreachable"))lua");
  }
};

TEST_F(UpdateWorkTest, DownloadsOverHttpsAndUnpacks) {
  HttpServer server(HttpServer::Scheme::kHttps);
  // Sign gets no version here, so its default has to be the 1.3.1 offered below, or the archive
  // would be refused.
  server.Serve("/u", {.body = UpdateSigner::Sign(
                          ZipOf({{UpdateEntryName("where"), "updated"},
                                 {UpdateEntryName("UI/Update/UpdateController.txt"), ""}}))});
  // No settings trust the server's certificate yet, so the request ends in Unreachable and not in
  // Failed.
  StartUpdate(server.Url("/u"));
  EXPECT_EQ(AwaitCall("Unreachable"), "Unreachable()");

  const test::ScopedSettings trust(UpdateSigner::Trusting(server.TrustingSettings()));
  Offer("1.3.1");
  StartUpdate(server.Url("/u"));
  EXPECT_EQ(AwaitCall("Done"), "Done(self,true)");
  EXPECT_FALSE(ResLoader::GetAssetBundle("shader"));
  ResLoader::InitData();
  EXPECT_EQ(Entry("where"), "updated");
}

TEST_F(UpdateWorkTest, TakesOnlyWhatTheMakerSigned) {
  const test::ScopedSettings trust(UpdateSigner::Trusting());
  const std::string archive = ZipOf({{UpdateEntryName("where"), "print('owned')"}});
  HttpServer server;
  server.Serve("/version", {.body = UpdateSigner::SignText("1.3.1 news\n")});
  server.Serve("/forged", {.body = "1.3.1\n"});
  server.Serve("/u", {.body = archive});
  vm_.SetGlobal("version", server.Url("/version"));
  vm_.SetGlobal("forged", server.Url("/forged"));

  // A forged version text, and an archive that the maker never signed, reach the error functions.
  vm_.Run(R"lua(ctr:HttpDownLoadXml(forged, "Done", "Failed", 0))lua");
  // The error function for a text is told the reason. The one for an archive gets only self, so
  // its reason is looked for in the log.
  EXPECT_THAT(AwaitCall("Failed"), HasSubstr("Refused the version text of"));
  StartUpdate(server.Url("/u"));
  EXPECT_EQ(AwaitCall("Failed"), "Failed(self)");
  EXPECT_THAT(log.TakeMessages(), testing::Contains(HasSubstr("is not signed")));

  // The maker's text comes without its signature, and then only the archive of its version does.
  vm_.Run(R"lua(ctr:HttpDownLoadXml(version, "Done", "Failed", 0))lua");
  EXPECT_EQ(AwaitCall("Done"), "Done(1.3.1 news\n)");
  // The signature is genuine and 1.3.2 is newer than the installed 1.3.0, yet the offer names
  // 1.3.1, and only an exact match will do.
  server.Serve("/u", {.body = UpdateSigner::Sign(archive, "1.3.2")});
  StartUpdate(server.Url("/u"));
  EXPECT_EQ(AwaitCall("Failed"), "Failed(self)");
  ResLoader::InitData();
  EXPECT_EQ(Entry("where"), "installed");

  server.Serve("/u", {.body = UpdateSigner::Sign(archive, "1.3.1")});
  StartUpdate(server.Url("/u"));
  AwaitCall("Done");
  ResLoader::InitData();
  EXPECT_EQ(Entry("where"), "print('owned')");
  log.TakeErrors();
}

// Without an offer, an archive that the maker once signed could take the pack back to a version
// with known faults.
TEST_F(UpdateWorkTest, InstallsOnlyAnArchiveOfTheVersionOnOffer) {
  const test::ScopedSettings trust(UpdateSigner::Trusting());
  HttpServer server;
  // The version is also the entry's content, so Entry("where") tells which archive was installed.
  const auto archive_of = [](const std::string& version) {
    return UpdateSigner::Sign(ZipOf({{UpdateEntryName("where"), version}}), version);
  };
  server.Serve("/u", {.body = archive_of("1.3.1")});
  StartUpdate(server.Url("/u"));
  EXPECT_EQ(AwaitCall("Failed"), "Failed(self)");
  EXPECT_THAT(log.TakeMessages(),
              testing::Contains(HasSubstr("no signed version text has offered a version")));

  // An offer stays when a later request for the version text fails.
  Offer("1.3.1");
  controller_->HttpDownLoadXml(HttpServer::DeadUrl(), "Done", "Failed", 0);
  AwaitCall("Failed");
  StartUpdate(server.Url("/u"));
  AwaitCall("Done");
  ResLoader::InitData();
  EXPECT_EQ(Entry("where"), "1.3.1");

  // An offer of a version older than the installed one installs nothing.
  Offer("1.2.9");
  // Archive and offer agree on 1.2.9, so only the comparison with the installed version is left to
  // refuse it.
  server.Serve("/u", {.body = archive_of("1.2.9")});
  StartUpdate(server.Url("/u"));
  EXPECT_EQ(AwaitCall("Failed"), "Failed(self)");
  EXPECT_THAT(log.TakeMessages(),
              testing::Contains(HasSubstr("which is older than the installed 1.3.0")));
  log.TakeErrors();
}

// Whatever the server sends, no more than a version text's or a notice's worth of it is held, and
// the script hears of it as of a server that does not answer.
TEST_F(UpdateWorkTest, TextsAreReadOnlyUpToTheirBounds) {
  const test::ScopedSettings trust(UpdateSigner::Trusting());
  HttpServer server;
  // The signature is genuine, but 9000 letters are more than the 8192 bytes allowed, so the length
  // alone is the reason to refuse it.
  const std::string long_text = UpdateSigner::SignText("1.3.1 " + std::string(9000, 'x'));
  server.Serve("/stated", {.body = long_text});
  server.Serve("/streamed", {.body = std::string(64 << 20, 'x'), .without_length = true});
  server.Serve("/endless", {.body = std::string(4096, 'x'), .endless = true});
  for (const char* path : {"/stated", "/streamed", "/endless"}) {
    controller_->HttpDownLoadXml(server.Url(path), "Done", "Failed", 0);
    EXPECT_THAT(AwaitCall("Failed"), HasSubstr("longer than 8192 bytes, the most that is read"))
        << path;
  }
  // 64 << 10 is 65536, exactly the bound, so this notice still passes. No signature is asked of a
  // notice.
  server.Serve("/notice", {.body = std::string(64 << 10, 'x'), .without_length = true});
  controller_->HttpDownLoadUpNoticeXml(server.Url("/notice"), "Done", "Failed");
  EXPECT_EQ(AwaitCall("Done").size(), (64 << 10) + sizeof "Done()" - 1) << "as long as it may be";
  log.TakeMessages();

  controller_->HttpDownLoadUpNoticeXml(server.Url("/endless"), "Done", "Failed");
  EXPECT_THAT(AwaitCall("Failed"), HasSubstr("longer than 65536 bytes"));
  // One line says why, and the other is the error function's, as for any failure.
  EXPECT_THAT(log.TakeMessages(),
              testing::ElementsAre(HasSubstr("longer than 65536 bytes"),
                                   testing::StartsWith("error =====================")));
}

TEST_F(UpdateWorkTest, RefusesPlainHttpFromElsewhereUnlessAllowed) {
  HttpServer server;
  server.Serve("/", {.body = "text"});
  // This address reaches the machine itself, but is none of the loopback ones.
  const std::string elsewhere =
      "http://0.0.0.0" + server.Url("/").substr(sizeof "http://127.0.0.1" - 1);
  // The redirect keeps the server's port and path, since the substr above drops just the 16
  // characters of scheme and loopback host. The request thus begins at an allowed address and is
  // led to one that is not.
  server.Serve("/moved", {.status = 302, .headers = {{"Location", elsewhere}}});

  controller_->HttpDownLoadXml(server.Url("/moved"), "Done", "Failed", 0);
  EXPECT_THAT(AwaitCall("Failed"), HasSubstr("must be HTTPS"));
  StartUpdate(elsewhere);
  AwaitCall("Unreachable");
  log.TakeErrors();

  setenv("no_proxy", "*", 1);
  const test::ScopedSettings settings(R"({"update": {"allowPlainHttp": true}})");
  controller_->HttpDownLoadUpNoticeXml(server.Url("/moved"), "Done", "Failed");
  EXPECT_EQ(AwaitCall("Done"), "Done(text)");
}

TEST_F(UpdateWorkTest, WorkStartedFromACallbackIsPolledToo) {
  const test::ScopedSettings trust(UpdateSigner::Trusting());
  HttpServer server;
  server.Serve("/", {.body = UpdateSigner::SignText("text")});
  vm_.SetGlobal("url", server.Url("/"));
  device_.data.Write("bad.zip", "junk");
  device_.data.Write("to/bad.zip", "");
  // Each step starts the next from its own callback. Both unpackings and the first copy are meant
  // to fail, so the next step stands in their error place and Failed in their success place. Only
  // the last copy has to succeed, and it ends in Done.
  vm_.Run(R"lua(
    function Updater.Second() ctr:HttpDownLoadXml(url, "Third", "Failed", 0) end
    function Updater.Third() ctr:Unzip(data .. "bad.zip", "Failed", "", "Fourth") end
    function Updater.Fourth() ctr:Unzip(data .. "bad.zip", "Failed", "", "Fifth") end
    function Updater.Fifth() ctr:ThreadCopyFile(data .. "absent", data, "Failed", "", "Sixth") end
    function Updater.Sixth() ctr:ThreadCopyFile(data .. "bad.zip", data .. "to", "Done", "", "Failed") end
    ctr:HttpDownLoadXml(url, "Second", "Failed", 0))lua");
  EXPECT_EQ(AwaitCall("Done"), "Done(self)");
  EXPECT_EQ(base::ReadTextFile(device_.data / "to/bad.zip"), "junk");

  // No frame runs between the Unzip and the look at heard, so the failure has to be reported
  // within the call itself.
  RunFrames(5);
  controller_->Unzip(device_.data / "absent.zip", "Done", "", "Failed");
  EXPECT_EQ(vm_.Eval<std::string>("heard"), "Failed(self)");
}

TEST_F(UpdateWorkTest, PassesTheActivitysCopyOnToTheScript) {
  controller_->StartCopyFullData("temp/index", device_.data / "copy");
  EXPECT_EQ(AwaitCall("AndroidCopayEnd"), "UnzipProgress(self,1)AndroidCopayEnd(self)");
  controller_->StartCopyFullData("absent", device_.data / "copy");
  EXPECT_EQ(AwaitCall("PackageError"), "PackageError(self)");
}

/// Runs its test again in another process, where that plays an update and is killed in the middle.
class KilledUpdateTest : public UpdateWorkTest {
 protected:
  // These variables carry the folder and the URL to the child. The first also tells a process that
  // it is the victim.
  static constexpr char kData[] = "KILLED_UPDATE_DATA";
  static constexpr char kUrl[] = "KILLED_UPDATE_URL";

  void PlayUntilKilled(const std::string& url) {
    Object::DestroyImmediate(controller_);
    setenv(kData, device_.data.path().c_str(), 1);
    setenv(kUrl, url.c_str(), 1);
    setenv("TMPDIR", device_.package.path().c_str(), 1);  // It will not clean up after itself.
    const char* arguments[] = {"/proc/self/exe", "--gtest_filter=KilledUpdateTest.*", nullptr};
    pid_t victim = 0;
    ASSERT_EQ(posix_spawn(&victim, arguments[0], nullptr, nullptr, const_cast<char**>(arguments),
                          environ),
              0);
    // Left set, they would make a repeated run of the test in this process take itself for a
    // victim.
    for (const char* name : {kData, kUrl, "TMPDIR"}) unsetenv(name);
    int status = 0;
    waitpid(victim, &status, 0);
    // A victim that ends in any other way never got to its kill point, and what follows would
    // prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  }

  void BeTheVictim() {
    const test::ScopedSettings trust(UpdateSigner::Trusting());
    const std::string data = getenv(kData);
    // A size file left by an earlier victim means that this one resumes the download, and is to
    // die while it unpacks.
    const bool resumes = base::FileExists(data + "size");
    Application::SetFolders(device_.package.path(), data);
    EnterScene();
    vm_.SetGlobal("data", data);

    // The archive has 41 entries, so the 20th line falls in the midst of the unpacking.
    const base::LogListener killer([entries = 0](base::LogLevel, std::string_view line) mutable {
      if (line.starts_with("PutData") && ++entries == 20) raise(SIGKILL);
    });
    Offer("1.3.1");
    StartUpdate(getenv(kUrl));
    // The first victim dies once the size file holds four bytes; a missing file reads as empty, so
    // the wait goes on. For the second the condition never holds, and frames run until the
    // listener kills it.
    if (RunUntil([&] {
          return !resumes && base::ReadFile(data + "size").value_or(base::Bytes()).size() == 4;
        })) {
      raise(SIGKILL);
    }
  }
};

TEST_F(KilledUpdateTest, TheNextStartCompletesIt) {
  // The child enters by this same test and has to turn off here, before it would start victims of
  // its own.
  if (getenv(kData)) return BeTheVictim();

  test::ZipEntries entries{{UpdateEntryName("where"), "updated"}};
  const auto content = [](int i) { return std::string(20'000, 'A' + i); };
  // Forty entries of 20,000 bytes, stored undeflated, make over 800,000 bytes, so the stall at
  // 600,000 below leaves the download unfinished. Each has a fill character of its own, so entries
  // that were mixed up would show.
  for (int i = 0; i < 40; ++i) entries.emplace_back(UpdateEntryName(std::to_string(i)), content(i));
  const std::string archive = UpdateSigner::Sign(ZipOf(entries, /*deflated=*/false));
  const test::ScopedSettings trust(UpdateSigner::Trusting());
  HttpServer server;

  server.Serve("/u", {.body = archive, .stall_after = 600'000});
  PlayUntilKilled(server.Url("/u"));  // While it downloads.
  server.Serve("/u", {.body = archive});
  PlayUntilKilled(server.Url("/u"));  // While it unpacks.
  // The second victim goes on from byte 450560, within the 600,000 that the first was sent, and
  // does not begin again.
  EXPECT_EQ(server.TakeRequests().back().Header("Range"), "bytes=450560-");

  EnterScene();
  vm_.SetGlobal("data", device_.data.path());
  // An unpacking killed halfway still leaves the old pack in use.
  EXPECT_EQ(Entry("where"), "installed");
  Offer("1.3.1");
  StartUpdate(server.Url("/u"));
  AwaitCall("Done");
  ResLoader::InitData();
  EXPECT_EQ(Entry("where"), "updated");
  for (int i = 0; i < 40; ++i) EXPECT_TRUE(Entry(std::to_string(i)) == content(i)) << i;
}

}  // namespace
}  // namespace client
