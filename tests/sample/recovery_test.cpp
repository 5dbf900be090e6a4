#include <filesystem>
#include <functional>
#include <sstream>

#include <gmock/gmock.h>

#include "base/file.h"
#include "support/sample/sample.h"

// A damaged data folder, as a phone leaves it when its card fails or a copy is killed part way, or
// as someone with the folder leaves it: each start after it, and the one after that, reaches the
// login screen, and the player's preferences stay.

namespace test {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr char kNameField[] = "tap 0.71 0.59";
constexpr char kSignIn[] = "tap 0.71 0.70";

/// Where an entry of the pack in the folder lies in its file `data`.
std::pair<std::uint64_t, std::uint64_t> PlaceOf(const std::string& folder, std::string_view name) {
  Process list({SKIRMISH_PACK_TOOL, "list", folder});
  EXPECT_EQ(list.AwaitExit(), 0) << list.log();
  std::istringstream lines(list.output());
  std::string hash, entry;
  std::uint64_t offset = 0, size = 0;
  while (lines >> hash >> offset >> size >> entry) {
    if (entry == name) return {offset, size};
  }
  ADD_FAILURE() << "The pack has no " << name;
  return {};
}

void Overwrite(const std::string& path, std::uint64_t offset, std::size_t count) {
  base::File(path, base::File::Mode::kUpdate).WriteAt(offset, base::Bytes(count, '#'));
}

void Cut(const std::string& path, std::uint64_t size) { std::filesystem::resize_file(path, size); }

void MakeFolder(const std::string& path) {
  std::filesystem::remove(path);
  std::filesystem::create_directories(path + "/inside");
}

/// Starts the client on the folder until its login screen, and returns what it logged.
std::string StartToLogin(const TempFolder& data, const std::function<void(Process&)>& play = {}) {
  const auto client = StartSampleClient(data, "320x180");
  client->Await("login: ");
  if (play) play(*client);
  client->Send("quit");
  EXPECT_EQ(client->AwaitExit(), 0) << client->log();
  return client->log();
}

TEST(Recovery, EveryDamagedStartAndTheNextReachTheLogin) {
  const auto server = StartSampleServer();
  const TempFolder installed;
  StartToLogin(installed, [](Process& client) {
    client.Send(kNameField);
    client.Send("text Ada");
    client.Send(kSignIn);
    client.Await("lobby: ping ");
  });
  const std::string preferences = base::ReadTextFile(installed / "preferences").value();
  const std::uint64_t length = std::filesystem::file_size(installed / "data");
  const auto [lobby_at, lobby_size] = PlaceOf(installed.path(), "ui/prefab/lobby");

  struct Damage {
    const char* name;
    std::function<void(const TempFolder&)> apply;
    const char* logged;                       // By the damaged start.
    std::function<void(Process&)> play = {};  // Until it meets the damage.
  };
  const Damage damages[] = {
      {"data emptied", [](auto& data) { Cut(data / "data", 0); }, "installed again"},
      {"data cut to half", [&](auto& data) { Cut(data / "data", length / 2); }, "installed again"},
      {"the first 64 bytes overwritten", [](auto& data) { Overwrite(data / "data", 0, 64); },
       "Battle/Battle.txt (-357043500) is corrupt: its checksum differs; the package's pack is "
       "installed again"},
      {"200 bytes of an entry that only play reads overwritten",
       [&](auto& data) { Overwrite(data / "data", lobby_at + lobby_size / 2 - 100, 200); },
       "ui/prefab/lobby (888276889) is corrupt: its checksum differs; the next start installs the "
       "package's pack again",
       [](Process& client) {
         client.Send(kSignIn);
         client.Await("lobby: ping ");
       }},
      {"data a folder", [](auto& data) { MakeFolder(data / "data"); }, "data was no file"},
      {"index a folder", [](auto& data) { MakeFolder(data / "index"); }, "index was no file"},
      {"fragment a folder", [](auto& data) { MakeFolder(data / "fragment"); },
       "fragment was no file"},
      {"the version a folder", [](auto& data) { MakeFolder(data / "ClientVersion.txt"); },
       "ClientVersion.txt was no file"},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    const TempFolder data;
    std::filesystem::copy(installed.path(), data.path(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    damage.apply(data);
    EXPECT_THAT(StartToLogin(data, damage.play), HasSubstr(damage.logged));

    const auto next = StartSampleClient(data, "320x180");
    const std::string first_line = next->Await("update: ");
    EXPECT_THAT(next->Await("login: "), HasSubstr("New in 1.0.1"));
    next->Send("quit");
    EXPECT_EQ(next->AwaitExit(), 0) << next->log();
    EXPECT_THAT(next->log(), Not(HasSubstr("error: ")));
    // The one that met the damage in play left it to this start; the others installed anew.
    EXPECT_EQ(first_line, damage.play ? "installing 1.0.0" : "1.0.1 is the newest");
    EXPECT_EQ(base::ReadTextFile(data / "preferences"), preferences);
    EXPECT_TRUE(std::filesystem::is_regular_file(data / "fragment"));
  }
}

}  // namespace
}  // namespace test
