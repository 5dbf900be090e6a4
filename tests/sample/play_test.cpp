#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/file.h"
#include "platform/engine/render/image.h"
#include "support/resources/zip_file.h"
#include "support/sample/sample.h"

namespace test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// Where the sample's controls are.
constexpr char kNameField[] = "tap 0.71 0.59";
constexpr char kSignIn[] = "tap 0.71 0.70";
constexpr char kToBattle[] = "tap 0.71 0.70";
constexpr char kWatchReplay[] = "tap 0.5 0.56";
constexpr char kBackToLobby[] = "tap 0.5 0.67";
constexpr char kTryAgain[] = "tap 0.5 0.6";
constexpr char kSettings[] = "tap 0.711 0.918";
constexpr char kFarCamera[] = "tap 0.578 0.556";
constexpr char kSettingsDone[] = "tap 0.5 0.708";
// The volume's slider, pressed at its middle and dragged to about two fifths.
constexpr std::array kVolumeToAThird = {"press 5 0.5 0.389", "drag 5 0.48 0.389",
                                        "drag 5 0.473 0.389", "lift 5"};
// A tap on the volume's track at three quarters of the knob's way.
constexpr char kVolumeToThreeQuarters[] = "tap 0.559375 0.389";
constexpr char kSkipReplay[] = "tap 0.797 0.153";
constexpr char kLeaveReplay[] = "tap 0.93 0.153";

// The battle's touch controls, and a drag from the throw that aims it to the right.
constexpr char kStick[] = "0.133 0.764";
constexpr char kThrow[] = "0.8 0.847";
constexpr char kAimRight[] = "0.95 0.845";
constexpr char kLeave[] = "0.93 0.153";

constexpr std::uint32_t kProgressYellow = 0xFFC94D;
constexpr std::uint32_t kOwnBlue = 0x3F7FE8;  // Also of buttons.
constexpr std::uint32_t kRivalPurple = 0x9B5FE0;
constexpr std::uint32_t kCardWhite = 0xFFFBF2;
constexpr std::uint32_t kWarningRed = 0xE0564B;

constexpr int kEndlessDownload = 3600;

/// Whether the screen shows the colour, give or take the few levels that the battle's bloom adds
/// once its opening is over.
MATCHER_P(HasColourNear, color, "") {
  constexpr int kBloom = 8;
  return std::ranges::any_of(arg, [&](std::uint32_t shown) {
    return std::ranges::all_of(std::array{16, 8, 0}, [&](int shift) {
      const int difference =
          static_cast<int>(shown >> shift & 0xFF) - static_cast<int>(color >> shift & 0xFF);
      return std::abs(difference) <= kBloom;
    });
  });
}

/// Someone at a client. The battle's lines end in "; frame N, state X".
class Player {
 public:
  explicit Player(std::string name, std::string size = "320x180")
      : name_(std::move(name)), size_(std::move(size)) {
    Start();
  }

  void Start() { client_ = StartSampleClient(data_, size_); }
  Process* operator->() const { return client_.get(); }

  void SignIn() {
    client_->Send(kNameField);
    client_->Send("text " + name_);
    client_->Send(kSignIn);
  }

  void AwaitLobby() {
    EXPECT_EQ(client_->Await("lobby: " + name_), " the Knight: health 100, damage 25");
  }

  void EnterLobby() {
    client_->Await("login: ");
    SignIn();
    AwaitLobby();
    client_->Await("lobby: ping ");
  }

  /// Returns "x,y; frame ...", like the next.
  std::string EnterBattle() {
    client_->Send(kToBattle);
    return AwaitDeed(name_, "joins");
  }

  std::string AwaitDeed(const std::string& who, const std::string& deed) {
    return client_->Await("battle: " + who + ' ' + deed + " at ");
  }

  /// Holds the key until the hero has run.
  std::string Run(const std::string& key) {
    client_->Send("down " + key);
    std::string start = AwaitDeed(name_, "runs");
    client_->Send("up " + key);
    AwaitDeed(name_, "stops");
    return start;
  }

  /// The colours on the screen, as 0xRRGGBB.
  std::set<std::uint32_t> Look() {
    const std::string path = data_ / "screen.png";
    client_->Send("screenshot " + path);
    client_->Await("saved ");
    const auto picture = OrvanEngine::Image::Decode(base::ReadFile(path).value());
    std::set<std::uint32_t> colors;
    for (auto pixel = picture.rgba.begin(); pixel != picture.rgba.end(); pixel += 4) {
      colors.insert(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
    }
    return colors;
  }

  void ExpectProblem(const std::string& words) {
    EXPECT_THAT(client_->Await("problem: "), HasSubstr(words));
    EXPECT_TRUE(Look().contains(kCardWhite));
  }

  /// A sanitizer's report would make the status other than 0.
  void ExpectCleanExit() {
    EXPECT_EQ(client_->AwaitExit(), 0) << client_->log();
    EXPECT_THAT(client_->log(), Not(HasSubstr("error: ")));
  }

 private:
  std::string name_;
  std::string size_;
  TempFolder data_;
  std::unique_ptr<Process> client_;
};

TEST(Sample, TwoClientsAndAReplayAgreeOnTheBattle) {
  const auto server = StartSampleServer();
  Player ada("Ada 阿达");
  Player bob("Bob");
  ada.EnterLobby();
  bob.EnterLobby();
  EXPECT_THAT(ada.Look(), testing::IsSupersetOf({kCardWhite, kOwnBlue}));

  // Bob comes late, and has to catch up. However far Ada runs to the left, she will see him.
  const std::string ada_came = ada.EnterBattle();
  const std::string ada_ran = ada.Run("A");
  EXPECT_LT(std::stoi(ada_ran), std::stoi(ada_came));
  const std::string bob_came = bob.EnterBattle();
  EXPECT_EQ(ada.AwaitDeed("Bob", "joins"), bob_came);
  EXPECT_THAT(bob->output(), HasSubstr(ada_ran));
  EXPECT_THAT(ada.Look(), testing::AllOf(HasColourNear(kOwnBlue), HasColourNear(kRivalPurple)));
  const std::string bob_ran = bob.Run("D");
  EXPECT_GT(std::stoi(bob_ran), std::stoi(bob_came));
  EXPECT_EQ(ada.AwaitDeed("Bob", "runs"), bob_ran);

  bob->Send("key Escape");
  const std::string ending = bob->Await("battle: over; ");
  EXPECT_THAT(ada.AwaitDeed("Bob", "leaves"), EndsWith(ending));

  bob->Send(kWatchReplay);
  bob->Await("replay: Bob runs at " + bob_ran);
  bob->Send("key Escape");
  EXPECT_EQ(bob->Await("replay: over; "), ending);
  bob->Send(kBackToLobby);
  bob.AwaitLobby();

  // A client that goes without a word leaves the battle too.
  bob.EnterBattle();
  ada->Signal(SIGINT);
  bob.AwaitDeed("Ada 阿达", "leaves");
  bob->Send("quit");
  ada.ExpectCleanExit();
  bob.ExpectCleanExit();
  server->Signal(SIGTERM);
  EXPECT_EQ(server->AwaitExit(), 0);
  EXPECT_EQ(server->log(), "");
}

TEST(Sample, FingersFightTheBattleAndTheReplayAgrees) {
  const auto server = StartSampleServer();
  Player ada("Ada");
  ada.EnterLobby();
  const std::string came = ada.EnterBattle();

  ada->Send(fmt::format("press 2 {}", kStick));
  ada->Send("drag 2 0.08 0.764");
  EXPECT_LT(std::stoi(ada.AwaitDeed("Ada", "runs")), std::stoi(came)) << "to the left";
  ada->Send("lift 2");
  ada.AwaitDeed("Ada", "stops");

  // Ada faces left now, and the bandit, which started to the right, comes after her: a throw
  // behind her goes for it, once it is within reach.
  ada->Send("wait 2s");
  for (const std::string& line :
       {fmt::format("press 1 {}", kThrow), std::string("drag 1 0.86 0.845"),
        fmt::format("drag 1 {}", kAimRight), std::string("lift 1")}) {
    ada->Send(line);
  }
  const std::string thrown = ada.AwaitDeed("Ada", "throws");
  EXPECT_THAT(ada->Await("battle: Ada hits Bandit for "), testing::StartsWith("15 at "));

  ada->Send(fmt::format("press 3 {}", kLeave));
  ada->Send("lift 3");
  const std::string ending = ada->Await("battle: over; ");
  ada->Send(kWatchReplay);
  EXPECT_EQ(ada->Await("replay: Ada throws at "), thrown);
  EXPECT_EQ(ada->Await("replay: over; "), ending);
  ada->Send("quit");
  ada.ExpectCleanExit();
}

TEST(Sample, OnlyTheFirstStartInstallsAndUpdates) {
  const auto server = StartSampleServer();
  Player ada("Ada");
  ada->Await("update: installing 1.0.0");
  ada->Await("update: unpacked 1.0.1");
  EXPECT_THAT(ada->Await("login: "), HasSubstr("New in 1.0.1"));
  ada.SignIn();
  ada.AwaitLobby();
  ada->Signal(SIGTERM);
  ada.ExpectCleanExit();

  // The name is remembered only by a client that shuts down in order.
  ada.Start();
  EXPECT_THAT(ada->Await("login: "), HasSubstr("New in 1.0.1"));
  EXPECT_THAT(ada->output(), testing::StartsWith("update: 1.0.1 is the newest\nlogin: "));
  ada->Send(kSignIn);
  ada.AwaitLobby();
  ada->Send("quit");
  ada.ExpectCleanExit();
}

// The name field has the focus from the start, and again after the warning, which goes as one
// types; it takes no more than 16 places. Tab moves the focus to Sign in and back, and Return
// presses what has it.
TEST(Sample, ANameIsTypedWithoutATapAndTheWarningGoesAsItIs) {
  const auto server = StartSampleServer();
  Player ada("Ada", "1280x720");  // Where the warning's letters are large enough to show its red.
  ada->Await("login: ");
  ada->Send(kSignIn);
  EXPECT_THAT(ada.Look(), HasColourNear(kWarningRed));
  ada->Send("text A");
  EXPECT_THAT(ada.Look(), Not(HasColourNear(kWarningRed)));
  ada->Send("key Backspace");
  ada->Send("key Return");
  EXPECT_THAT(ada.Look(), HasColourNear(kWarningRed)) << "a Return on no name";

  // "Ada of the Lovel" fills the field; Ada is left once the field has the focus back.
  ada->Send("text Ada of the Lovelaces");
  ada->Send("key Tab");
  ada->Send("key Tab");
  for (int i = 0; i < 13; ++i) ada->Send("key Backspace");
  ada->Send("key Tab");
  ada->Send("key Return");
  ada.AwaitLobby();
  ada->Send("quit");
  ada.ExpectCleanExit();
}

// A second player who asks for the name of one in the lobby is given it with a number, and told.
TEST(Sample, TwoPlayersOfOneNameAreToldApart) {
  const auto server = StartSampleServer();
  Player first("Bea");
  Player second("Bea");
  first.EnterLobby();
  second->Await("login: ");
  second.SignIn();
  EXPECT_EQ(second->Await("lobby: Bea 2"), " the Knight: health 100, damage 25");
  EXPECT_EQ(second->Await("lobby: Bea is taken"), ", so Bea 2 is given");

  first.EnterBattle();
  second->Send(kToBattle);
  const std::string joined = second->Await("battle: Bea 2 joins at ");
  EXPECT_EQ(first.AwaitDeed("Bea 2", "joins"), joined);
  first->Send("quit");
  second->Send("quit");
  first.ExpectCleanExit();
  second.ExpectCleanExit();
}

// Each choice is kept as it is made, shown again as kept, and outlasts a restart; Escape closes.
TEST(Sample, SettingsAreShownAsSavedAndTheCameraTakesThemIntoBattle) {
  const auto server = StartSampleServer();
  Player ada("Ada");
  ada.EnterLobby();
  ada->Send(kSettings);
  EXPECT_EQ(ada->Await("settings: "), "music at 100%, camera near");
  ada->Send(kFarCamera);
  for (const char* line : kVolumeToAThird) ada->Send(line);
  ada->Send("key Escape");
  EXPECT_EQ(ada->Await("settings: "), "music at 39%, camera far");
  ada->Send("quit");
  ada.ExpectCleanExit();

  ada.Start();
  ada->Await("login: ");
  ada->Send(kSignIn);
  ada.AwaitLobby();
  ada->Send(kSettings);
  EXPECT_EQ(ada->Await("settings: "), "music at 39%, camera far");
  ada->Send(kVolumeToThreeQuarters);
  ada->Send(kSettingsDone);
  EXPECT_EQ(ada->Await("settings: "), "music at 75%, camera far") << "the track's tap is kept";
  ada->Send(kToBattle);
  EXPECT_EQ(ada->Await("battle: the camera stands "), "far");
  ada->Send("quit");
  ada.ExpectCleanExit();
}

// An upright phone's window has a layout of its own, whose card stands under the knight: its
// buttons are where the landscape layout, shrunk to the window's width, has none.
TEST(Sample, AnUprightWindowHasALayoutOfItsOwn) {
  const auto server = StartSampleServer();
  Player ada("Ada", "720x1280");
  ada->Await("login: ");
  ada->Send("text Ada");
  ada->Send("tap 0.5 0.87");  // Sign in
  ada.AwaitLobby();
  ada->Send("tap 0.5 0.839");  // To battle
  ada.AwaitDeed("Ada", "joins");
  ada->Send("quit");
  ada.ExpectCleanExit();
}

// The replay's own buttons: one runs it to its end, the other leaves it for the lobby.
TEST(Sample, AReplayIsSkippedOrLeftByItsButtons) {
  const auto server = StartSampleServer();
  Player ada("Ada");
  ada.EnterLobby();
  ada.EnterBattle();
  ada.Run("D");
  // A battle of a few seconds, so that the replay still runs when Leave is tapped on a slow build.
  ada->Send("wait 4s");
  ada->Send("key Escape");
  const std::string ending = ada->Await("battle: over; ");
  EXPECT_EQ(ada->Await("result: "), ending);

  ada->Send(kWatchReplay);
  ada->Await("replay: Ada joins at ");
  ada->Send(kSkipReplay);
  EXPECT_EQ(ada->Await("replay: over; "), ending);
  ada->Send(kWatchReplay);
  ada->Await("replay: Ada joins at ");
  ada->Send(kLeaveReplay);
  ada.AwaitLobby();
  const std::string output = ada->output();
  EXPECT_THAT(output.substr(output.rfind("replay: Ada joins at ")), Not(HasSubstr("replay: over")))
      << "left before it ran on";
  ada->Send("quit");
  ada.ExpectCleanExit();
}

// A replay needs no server: one lost while it plays is told of once the replay is over, or left.
TEST(Sample, AReplayPlaysOnWhenTheLobbyIsLost) {
  auto server = StartSampleServer();
  Player ada("Ada");
  ada.EnterLobby();
  ada.EnterBattle();
  ada.Run("D");
  ada->Send("wait 4s");  // Long enough a battle to lose the server while its replay plays.
  ada->Send("key Escape");
  const std::string ending = ada->Await("battle: over; ");
  ada->Await("result: ");

  const auto watch_and_lose_the_server = [&] {
    ada->Send(kWatchReplay);
    ada->Await("replay: Ada joins at ");
    server.reset();
    EXPECT_THAT(ada->Await("session: held until the replay ends: "), HasSubstr("no connection"));
  };
  watch_and_lose_the_server();
  EXPECT_EQ(ada->Await("replay: over; "), ending) << "it played on";
  ada.ExpectProblem("no connection");
  const std::string output = ada->output();
  EXPECT_THAT(output.substr(0, output.rfind("replay: over; ")), Not(HasSubstr("problem: ")));

  server = StartSampleServer();
  ada->Send(kTryAgain);
  ada->Await("lobby: ping ");
  watch_and_lose_the_server();
  ada->Send(kLeaveReplay);
  ada.ExpectProblem("no connection");
  const std::string left = ada->output();
  EXPECT_THAT(left.substr(left.rfind("replay: Ada joins at ")), HasSubstr("lobby: Ada the Knight"))
      << "over the lobby";
  ada->Send("quit");
  ada.ExpectCleanExit();
}

// The result shows its last line whole at once; Return watches the replay, and Escape goes back
// to the lobby.
TEST(Sample, TheResultTakesReturnForTheReplayAndEscapeForTheLobby) {
  const auto server = StartSampleServer();
  Player ada("Ada");
  ada.EnterLobby();
  ada.EnterBattle();
  ada.Run("D");
  ada->Send("key Escape");
  const std::string ending = ada->Await("battle: over; ");
  EXPECT_EQ(ada->Await("result: "), ending);

  ada->Send("key Return");
  ada->Await("replay: Ada joins at ");
  ada->Send("key Escape");
  EXPECT_EQ(ada->Await("replay: over; "), ending);
  EXPECT_EQ(ada->Await("result: "), ending);
  ada->Send("key Escape");
  ada.AwaitLobby();
  ada->Send("quit");
  ada.ExpectCleanExit();
}

// A client that finds no HTTP module beside it cannot look for an update, and says so as it would
// of a server that does not answer. One in the folder above, which the program does not own, is not
// taken.
TEST(Sample, AClientWithoutItsHttpModuleFindsNoUpdate) {
  if (!base::FileExists(Built("skirmish-http.so"))) GTEST_SKIP() << "This build links HTTP in";
  const TempFolder folder;
  const std::string program = folder / "bin/skirmish";
  std::filesystem::create_directory(folder / "bin");
  std::filesystem::copy_file(Built("skirmish"), program);
  std::filesystem::copy_file(Built("skirmish-http.so"), folder / "skirmish-http.so");
  const auto server = StartSampleServer();
  const TempFolder data;
  const auto client = StartSampleClient(data, "320x180", program);

  EXPECT_THAT(client->Await("problem: "), HasSubstr("does not answer"));
  EXPECT_THAT(client->log(),
              HasSubstr("HTTP is unavailable: there is no " + folder / "bin/skirmish-http.so"));
  client->Send("quit");
  EXPECT_EQ(client->AwaitExit(), 0) << client->log();
}

// A module that a copy left cut short would kill the client in the system's loader. Its check
// refuses it, and the client plays on as it would without it.
TEST(Sample, AClientWhoseHttpModuleIsCutShortSaysSoAndFindsNoUpdate) {
  if (!base::FileExists(Built("skirmish-http.so"))) GTEST_SKIP() << "This build links HTTP in";
  const TempFolder folder;
  const std::string program = folder / "skirmish";
  std::filesystem::copy_file(Built("skirmish"), program);
  const std::string module = base::ReadTextFile(Built("skirmish-http.so")).value();
  base::WriteFileAtomically(folder / "skirmish-http.so", module.substr(0, 8 << 10));
  const auto server = StartSampleServer();
  const TempFolder data;
  const auto client = StartSampleClient(data, "320x180", program);

  EXPECT_THAT(client->Await("problem: "), HasSubstr("does not answer"));
  EXPECT_THAT(client->log(), HasSubstr("HTTP is unavailable: skirmish-http.so is cut short"));
  client->Send("quit");
  EXPECT_EQ(client->AwaitExit(), 0) << client->log();
}

TEST(Sample, AnUpdateThatTheMakerDidNotSignIsRefused) {
  // The genuine version text, and an archive whose news is a script of ours, under the genuine
  // archive's signature.
  const TempFolder updates;
  base::CopyFileAtomically(Built("sample/updates/version.txt"), updates / "version.txt");
  const std::string genuine = base::ReadTextFile(Built("sample/updates/update.zip")).value();
  const std::string signature = genuine.substr(genuine.rfind("skirmish-update "));
  std::string forged = ZipOf({{UpdateEntryName("News.txt"), "print('owned') return 'owned'"}});
  forged[forged.size() - 2] = static_cast<char>(signature.size());
  forged[forged.size() - 1] = static_cast<char>(signature.size() >> 8);
  updates.Write("update.zip", forged + signature);

  const auto server = StartSampleServer(0, updates.path());
  Player ada("Ada");
  ada->Await("update: downloading 1.0.1");
  ada.ExpectProblem("damaged");
  ada->Send("quit");
  EXPECT_EQ(ada->AwaitExit(), 0) << ada->log();
  EXPECT_THAT(ada->log(), HasSubstr("as damaged: The update archive is not signed by the key"));
  EXPECT_THAT(ada->output(), Not(HasSubstr("owned")));
  EXPECT_THAT(ada->output(), Not(HasSubstr("update: unpacked")));
}

TEST(Sample, TheUpdateOutlastsItsServer) {
  Player ada("Ada");
  ada.ExpectProblem("does not answer");

  auto server = StartSampleServer(kEndlessDownload);
  ada->Send(kTryAgain);
  ada->Await("update: downloading");
  EXPECT_TRUE(ada.Look().contains(kProgressYellow));
  server.reset();
  ada.ExpectProblem("broke off");

  server = StartSampleServer();
  ada->Send(kTryAgain);
  EXPECT_THAT(ada->Await("login: "), HasSubstr("New in 1.0.1"));
  ada->Send("quit");
  EXPECT_EQ(ada->AwaitExit(), 0) << ada->log();
}

TEST(Sample, LoginLobbyAndBattleOutlastTheirServer) {
  auto server = StartSampleServer();
  Player ada("Ada");
  const auto expect_problem_and_retry = [&](const std::string& words) {
    ada.ExpectProblem(words);
    server.reset();
    server = StartSampleServer();
    ada->Send(kTryAgain);
  };

  ada->Await("login: ");
  server.reset();
  ada.SignIn();
  expect_problem_and_retry("no connection");
  ada.AwaitLobby();

  server.reset();
  expect_problem_and_retry("no connection");
  ada.AwaitLobby();

  // A server that hangs closes no connection.
  server->Signal(SIGSTOP);
  expect_problem_and_retry("does not answer");
  ada.AwaitLobby();

  ada.EnterBattle();
  server.reset();
  expect_problem_and_retry("no connection");
  ada.AwaitDeed("Ada", "joins");
  ada.Run("S");
  ada->Send("key Escape");
  const std::string ending = ada->Await("battle: over; ");

  // The record holds the second battle alone.
  ada->Send(kWatchReplay);
  EXPECT_EQ(ada->Await("replay: over; "), ending);
  server.reset();
  expect_problem_and_retry("no connection");
  ada->Await("lobby: ping ");
  ada->Send(kBackToLobby);
  ada.AwaitLobby();
  ada->Send("quit");
  EXPECT_EQ(ada->AwaitExit(), 0) << ada->log();
  EXPECT_THAT(ada->log(), Not(testing::ContainsRegex("lua ?Error")));
}

}  // namespace
}  // namespace test
