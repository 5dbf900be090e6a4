#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "base/file.h"
#include "platform/engine/render/image.h"
#include "support/sample/sample.h"

// docs/first-game.md, followed as a maker would: its files are written and its commands run in a
// folder of the build, and the client is started as it says. The page marks what it means to be
// run: a block "sh run" is a command, one such as "lua file=content/Client.lua" a file's text, and
// "sh client" the start of the client. Its block that names the client's folder is not run: the
// test names this build instead. docs/second-scene.md goes on from there, and is followed so too.

namespace test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

struct Page {
  std::string script;  // For bash, in an empty folder.
  std::string client;
  std::string bake;  // Its last command block, which bakes the game, in the game's folder.
};

std::string ReadText(const std::string& path) {
  return std::string(base::AsText(base::ReadFile(path).value()));
}

Page ReadPage(const std::string& path) {
  std::istringstream text(ReadText(path));
  Page page;
  std::string line, info, block;
  bool inside = false;
  while (std::getline(text, line)) {
    if (!line.starts_with("```")) {
      if (inside) block += line + "\n";
      continue;
    }
    if (!inside) {
      inside = true;
      info = line.substr(3);
      block.clear();
      continue;
    }
    inside = false;
    const std::string mark = info.substr(std::min(info.find(' '), info.size()));
    if (mark == " run") {
      page.script += block;
      page.bake = block;
    } else if (mark.starts_with(" file=")) {
      const std::string file = mark.substr(6);
      page.script +=
          fmt::format("mkdir -p \"$(dirname '{0}')\"\ncat >'{0}' <<'END_OF_FILE'\n{1}END_OF_FILE\n",
                      file, block);
    } else if (mark == " client") {
      page.client = block.substr(0, block.find('\n'));
    }
  }
  return page;
}

std::map<std::string, std::string> FilesBelow(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    files[fs::relative(entry.path(), folder).string()] = ReadText(entry.path().string());
  }
  return files;
}

// What the page has the maker set by hand: where the client's folder is, and its programs.
std::string Prelude() {
  return fmt::format("export SKIRMISH='{}' PATH='{}':\"$PATH\"\n", SKIRMISH_SOURCE, Built(""));
}

// Below the build folder, one for each test process, since ctest runs them side by side.
class PageFolder {
 public:
  explicit PageFolder(std::string_view name = "first")
      : path_(Built(fmt::format("examples/{}-game-{}/", name, getpid()))) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~PageFolder() { fs::remove_all(path_); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

constexpr char kFirstPage[] = SKIRMISH_SOURCE "docs/first-game.md";
constexpr char kSecondPage[] = SKIRMISH_SOURCE "docs/second-scene.md";

// Where the commands of some pages, run one after the other in one folder, leave the game.
std::string Follow(const std::vector<std::string>& pages, const PageFolder& place) {
  const std::string& folder = place.path();
  std::string script = Prelude();
  for (const std::string& page : pages) script += "cd \"$1\"\n" + ReadPage(page).script;
  Process commands(
      {"/bin/bash", "-euo", "pipefail", "-c", script + "pwd >\"$0\"\n", folder + "end", folder});
  if (commands.AwaitExit() != 0) {
    throw std::runtime_error("The page's commands failed: " + commands.output() + commands.log());
  }
  const std::string end = ReadText(folder + "end");
  return end.substr(0, end.find('\n'));
}

// They run once for all tests.
const std::string& FollowedPage() {
  static const PageFolder place;
  static const std::string game = Follow({kFirstPage}, place);
  return game;
}

const std::string& FollowedSecondPage() {
  static const PageFolder place("second");
  static const std::string game = Follow({kFirstPage, kSecondPage}, place);
  return game;
}

// The client as the page starts it, in a game's folder, with more options, and with a data folder
// of the test's own in place of the page's.
std::unique_ptr<Process> StartClient(const std::string& game, const std::string& data,
                                     const Process::Words& options) {
  std::string client = ReadPage(kFirstPage).client;
  const std::size_t option = client.find(" --data ");
  if (option == client.npos) throw std::runtime_error("The page starts the client without --data");
  client.erase(option, client.find(' ', option + 8) - option);
  Process::Words command = {
      "/bin/bash", "-c",     Prelude() + "cd \"$0\" && exec " + client + " \"$@\"",
      game,        "--data", data};
  command.insert(command.end(), options.begin(), options.end());
  return std::make_unique<Process>(command);
}

std::unique_ptr<Process> StartClient(const std::string& data, const Process::Words& options) {
  return StartClient(FollowedPage(), data, options);
}

TEST(FirstGame, ThePageWritesTheExampleAndItsCommandsBakeIt) {
  ASSERT_FALSE(ReadPage(kFirstPage).client.empty());
  ASSERT_EQ(ReadPage(kSecondPage).client, ReadPage(kFirstPage).client);
  for (const auto& [game, example] :
       {std::pair(FollowedPage(), "first-game"), std::pair(FollowedSecondPage(), "second-scene")}) {
    std::map<std::string, std::string> written = FilesBelow(game);
    std::erase_if(written, [](const auto& file) { return file.first.starts_with("build/"); });
    EXPECT_EQ(written, FilesBelow(SKIRMISH_SOURCE "examples/" + std::string(example)))
        << "The page and examples/" << example << " differ";
    for (const char* baked : {"build/package/assets/scenes", "build/package/assets/temp/data"}) {
      EXPECT_TRUE(fs::exists(game + "/" + baked)) << example << ": " << baked;
    }
  }
}

bool Near(OrvanEngine::Color32 seen, OrvanEngine::Color32 colour) {
  return std::abs(seen.r - colour.r) + std::abs(seen.g - colour.g) + std::abs(seen.b - colour.b) <
         48;
}

// Where a point of the interface is in a screenshot: the root makes the screen about 1280 units
// high (1440 / 1.127), at least 720 wide, with the origin in the middle.
struct Screen {
  const OrvanEngine::Image& picture;
  OrvanEngine::Color32 At(float x, float y) const {
    const float scale = picture.height * 1.127f / 1440;
    return picture.At(static_cast<int>(picture.width / 2 + x * scale),
                      static_cast<int>(picture.height / 2 + y * scale));
  }
  // How many points of a row, 2 units apart, have about that colour.
  int CountNear(float left, float right, float y, OrvanEngine::Color32 colour) const {
    int count = 0;
    for (float x = left; x <= right; x += 2) count += Near(At(x, y), colour);
    return count;
  }
};

constexpr OrvanEngine::Color32 kBackground = {0x20, 0x30, 0x4A, 0xFF};
constexpr OrvanEngine::Color32 kButton = {0xE8, 0x90, 0x3F, 0xFF};
constexpr OrvanEngine::Color32 kText = {0xFF, 0xFF, 0xFF, 0xFF};

TEST(FirstGame, ItsFirstStartShowsTheLabelAndTheButtonOnEveryScreen) {
  for (const char* size : {"1280x720", "720x1280", "640x360"}) {
    const TempFolder data;
    auto client = StartClient(data.path(), {"--headless", "--size", size, "--frames", "60",
                                            "--screenshot", data / "first.png"});
    ASSERT_EQ(client->AwaitExit(), 0) << size << client->log();
    EXPECT_THAT(client->output(), HasSubstr("installed 1.0.0\nclicks: 0\n")) << size;
    const OrvanEngine::Image picture =
        OrvanEngine::Image::Decode(base::ReadFile(data / "first.png").value());
    const Screen screen{picture};
    EXPECT_TRUE(Near(screen.At(-300, 500), kBackground)) << size;
    // The button is 400 by 120 at (0, -120), its text in the middle; the count is above it.
    EXPECT_TRUE(Near(screen.At(-190, -120), kButton)) << size;
    EXPECT_GT(screen.CountNear(-120, 120, -120, kBackground), 2) << size << ": its text";
    EXPECT_GT(screen.CountNear(-160, 160, 125, kText), 3) << size << ": the count";
  }
}

TEST(FirstGame, ClicksCountAndTheCountOutlastsARestart) {
  const TempFolder data;
  const std::string button = "tap 0.5 0.594";  // Its middle, as a fraction from the top left.
  {
    auto client = StartClient(data.path(), {"--headless", "--input", "-"});
    client->Await("clicks: 0");
    client->Send(button);
    client->Await("clicks: 1");
    // A button takes a second click only 0.3 s after the first.
    std::this_thread::sleep_for(std::chrono::milliseconds(350));
    client->Send(button);
    client->Await("clicks: 2");
    client->Send("quit");
    ASSERT_EQ(client->AwaitExit(), 0) << client->log();
  }
  auto client = StartClient(data.path(), {"--headless", "--frames", "30"});
  ASSERT_EQ(client->AwaitExit(), 0) << client->log();
  EXPECT_THAT(client->output(), HasSubstr("clicks: 2\n"));
  EXPECT_THAT(client->output(), Not(HasSubstr("installed")));
}

TEST(FirstGame, ItsCommandFileClicksAndKeepsAPicture) {
  const TempFolder data;
  auto client = StartClient(data.path(), {"--headless", "--input", "play.txt"});
  ASSERT_EQ(client->AwaitExit(), 0) << client->log();
  EXPECT_THAT(client->output(), HasSubstr("clicks: 0\nclicks: 1\nsaved clicked.png\n"));
  const OrvanEngine::Image picture =
      OrvanEngine::Image::Decode(base::ReadFile(FollowedPage() + "/clicked.png").value());
  EXPECT_TRUE(Near(Screen{picture}.At(-190, -120), kButton));
}

// The mistakes of a first day, each made in a copy of the game that the page leaves: the lines
// that name them, each once, and the status.

// What the page has the maker bake the pack with.
constexpr char kBakePack[] =
    "rm -rf build/package/assets/temp\n"
    "skirmish-pack build build/package/assets/temp \"$SKIRMISH/content\" content\n";

struct Mistake {
  std::string made;  // Commands that make it in the copy.
  std::string tool;  // A command of the pack tool that meets it; else the client does, with:
  Process::Words options;
  std::vector<std::string> typed;  // Lines for its standard input.
  int status;
  std::vector<std::string> lines;  // Each is part of one line of the log.
};

TEST(FirstGame, EachMistakeIsNamedAtItsLineAndEndsWithItsStatus) {
  const std::string kCommands =
      "printf 'wait 2s\\nscreenshoot x.png\\ntap 0.5 0.594 extra\\nwait 0.5x\\ntap 0.5 "
      "0.594\\nquit\\n' >play.txt\n";
  const std::vector<std::string> kCommandLines = {
      ":2: there is no command \"screenshoot\"\n",
      ":3: nothing may follow X Y, but \"extra\" does\n",
      ":4: \"0.5x\" is no number of frames, nor of seconds such as 0.5s\n"};
  const auto named = [&](const std::string& source, std::vector<std::string> more) {
    for (const std::string& line : kCommandLines) more.push_back("--input " + source + line);
    return more;
  };
  const Mistake kMistakes[] = {
      {.made = "sed -i 's#UI/Counter.txt#UI/Countr.txt#' content/UI/Counter.prefab.json\n",
       .tool = kBakePack,
       .status = 1,
       .lines =
           {"error: content/UI/Counter.prefab.json: components[1].scriptShortPath: there is no "
            "script \"UI/Countr.txt\"\n"}},
      {.made = "mkdir emptydir\n",
       .tool = "skirmish-pack bundle out emptydir || { status=$?; test ! -e out; exit $status; }\n",
       .status = 1,
       .lines = {"error: There is no scene in emptydir: the package's bundle holds its scenes, "
                 "such as Start.scene.json\n"}},
      {.made = "sed -i 's#Counter:Button_OnClick#Counter:Button_OnClik#' content/UI/Counter.lua\n" +
               std::string(kBakePack) +
               "printf 'wait 2s\\ntap 0.5 0.594\\nwait 0.5s\\ntap 0.5 0.594\\nquit\\n' "
               ">play.txt\n",
       .options = {"--input", "play.txt"},
       .status = 0,
       .lines = {"warning: Button was clicked, but the script class Counter has no function "
                 "Button_OnClick\n"}},
      {.made = kCommands,
       .options = {"--input", "play.txt"},
       .status = 1,
       .lines = named("play.txt", {"clicks: 1",
                                   "error: --input play.txt had 3 bad lines, so the "
                                   "run ends with status 1\n"})},
      {.options = {"--input", "-"},
       .typed = {"wait 2s", "screenshoot x.png", "tap 0.5 0.594 extra", "wait 0.5x",
                 "tap 0.5 0.594", "quit"},
       .status = 0,
       .lines = named("-", {"clicks: 1"})},
      {.made = "printf '{\\n  \"update\": {\\n    \"versionKey\": \"QWMRTZPB,\\n  }\\n}\\n' "
               ">build/package/assets/settings.json\n",
       .options = {"--frames", "5"},
       .status = 1,
       .lines = {"/build/package/assets/settings.json:3:19: syntax error while parsing value - "
                 "invalid string: control character U+000A (LF) must be escaped"}},
  };
  for (const Mistake& mistake : kMistakes) {
    const TempFolder game;
    const std::string make = Prelude() + "cd \"$0\"\ncp -R \"$1\"/. .\n" + mistake.made;
    Process made({"/bin/bash", "-euo", "pipefail", "-c", make, game.path(), FollowedPage()});
    ASSERT_EQ(made.AwaitExit(), 0) << mistake.made << made.log();

    std::unique_ptr<Process> meets;
    if (!mistake.tool.empty()) {
      meets = std::make_unique<Process>(Process::Words{
          "/bin/bash", "-eu", "-c", Prelude() + "cd \"$0\"\n" + mistake.tool, game.path()});
    } else {
      Process::Words options = {"--headless"};
      options.insert(options.end(), mistake.options.begin(), mistake.options.end());
      meets = StartClient(game.path(), game / "data", options);
      for (const std::string& line : mistake.typed) meets->Send(line);
    }
    EXPECT_EQ(meets->AwaitExit(), mistake.status) << mistake.made << meets->log();
    const std::string seen = meets->output() + meets->log();
    for (const std::string& line : mistake.lines) {
      std::size_t count = 0;
      for (std::size_t at = 0; (at = seen.find(line, at)) != seen.npos; at += line.size()) ++count;
      EXPECT_EQ(count, 1) << line << "\n" << seen;
    }
  }
}

TEST(SecondScene, ItsTitleOpensTheCounterAndItsBackButtonTheTitle) {
  const TempFolder data;
  auto client =
      StartClient(FollowedSecondPage(), data.path(), {"--headless", "--input", "play.txt"});
  ASSERT_EQ(client->AwaitExit(), 0) << client->log();
  EXPECT_THAT(client->output(),
              HasSubstr("installed 1.0.0\ntitle\nclicks: 0\ntitle\nsaved title.png\n"));
  EXPECT_THAT(client->log(), Not(HasSubstr("error: ")));
}

// A first day's mistakes, each made in a copy of a page's game: the lines that name it, at the
// place where it was made, and the status.
TEST(FirstGame, EachMistakeIsNamedWhereItWasMade) {
  enum When { kBeforeBaking, kAfterBaking };
  const std::string kStartLine =
      "function Counter:Start() self:Show(PlayerPrefs.GetInt(KEY, 0)) end";
  const struct {
    const char* page;
    When when;
    std::string file;
    std::string from;
    std::string to;
    std::string lines;  // What the log says, "error: " and all.
    int status;
  } kMistakes[] = {
      {kFirstPage, kBeforeBaking, "content/UI/Update/Installer.lua", R"(LoadScene("Game"))",
       R"(LoadScene("Gmae"))",
       "error: The update ends, for the scene that its script handed over to is missing: The "
       "scene \"Gmae\" is neither in the package nor in an open bundle (at "
       "content/UI/Update/Installer.lua:22)\n",
       1},
      {kSecondPage, kBeforeBaking, "content/UI/Title.lua", "SceneLoader.get_Instance():LoadScene",
       "SceneManager.LoadScene",
       "error: The scene \"Play\" is neither in the package nor in an open bundle (at "
       "content/UI/Title.lua:7); the pack has it as Scene/Level/Play, whose bundle opens with "
       "SceneLoader.get_Instance():LoadScene(\"Play\")\n",
       0},
      {kFirstPage, kBeforeBaking, "content/UI/Counter.lua", kStartLine,
       "function Counter:Start()\n  LuaNTools.AddChildNotLose(self.gameObject, \"Popup\")\nend",
       "error: ui/prefab/popup not exsit (at content/UI/Counter.lua:7)\n"
       "error: prefab path wrong:Popup (at content/UI/Counter.lua:7)\n",
       0},
      {kFirstPage, kBeforeBaking, "content/UI/Counter.lua", kStartLine,
       "function Counter:Start()\n  self:Show(self.clicks + 1)\nend",
       "content/UI/Counter.lua:7: attempt to perform arithmetic on field 'clicks' (a nil value)\n"
       "in Counter.Start, which the host called\n",
       0},
      {kFirstPage, kBeforeBaking, "package/platformconfig", R"(VersionKey = "QWMRTZPB")",
       R"(VersionKey = "QWMRTZPB)",
       "error: package/platformconfig:7: unfinished string near '\"QWMRTZPB'\n", 1},
      {kFirstPage, kAfterBaking, "build/package/assets/platformconfig",
       R"(VersionKey = "QWMRTZPB")", R"(VersionKey = "QWMRTZPB)",
       "error: assets/platformconfig:7: unfinished string near '\"QWMRTZPB'\n", 0},
      {kFirstPage, kBeforeBaking, "content/UI/Counter.prefab.json", R"("ScriptName": "Counter")",
       R"("ScriptName": "Countr")",
       "error: The script class Countr of Counter is no table; the template "
       "content/UI/Counter.prefab.json names it, and its script content/UI/Counter.lua does not "
       "define it\n",
       0},
  };
  for (const auto& [page, when, file, from, to, lines, status] : kMistakes) {
    const TempFolder game;
    fs::copy(page == kFirstPage ? FollowedPage() : FollowedSecondPage(), game.path(),
             fs::copy_options::recursive);
    const auto make = [&] {
      std::string text = ReadText(game / file);
      ASSERT_NE(text.find(from), text.npos) << file << " has no " << from;
      game.Write(file, text.replace(text.find(from), from.size(), to));
    };
    if (when == kBeforeBaking) {
      fs::remove_all(game / "build");
      make();
    }
    Process bake({"/bin/bash", "-euo", "pipefail", "-c",
                  Prelude() + "cd \"$0\"\n" + ReadPage(page).bake, game.path()});
    const int baked = bake.AwaitExit();
    std::string log = bake.log();
    int ended = baked;
    if (baked == 0) {
      if (when == kAfterBaking) make();
      const TempFolder data;
      const std::string commands =
          data.Write("commands", "wait 2s\ntap 0.5 0.594\nwait 1s\nquit\n");
      auto client = StartClient(game.path(), data.path(), {"--headless", "--input", commands});
      ended = client->AwaitExit();
      log = client->log();
    }
    EXPECT_EQ(ended, status) << lines << log;
    EXPECT_THAT(log, HasSubstr(lines)) << file << log;
    // A mistake that ends the program says so last.
    if (status != 0) {
      EXPECT_TRUE(log.ends_with(lines)) << log;
    }
  }
}

}  // namespace
}  // namespace test
