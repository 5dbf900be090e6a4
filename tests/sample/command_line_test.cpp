/*
 * Runs the client and the pack tool as processes of their own and judges them by what they leave
 * behind: exit status, log, standard output and files. The tests write their input into temporary
 * folders, hand a command line to Process, and mostly wait for the exit before they read the log.
 * BrokenStart bakes a package with the pack tool itself, and Skirmish builds the command line that
 * starts the client on it. Messages are compared by their words, so a change of wording in either
 * program has to be made here too.
 */
#include <algorithm>
#include <chrono>
#include <map>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/file.h"
#include "platform/engine/render/image.h"
#include "support/sample/sample.h"

namespace test {
namespace {

// A cross build runs the native build's pack tool, as its own build does.
constexpr char kPackTool[] = SKIRMISH_PACK_TOOL;

using testing::HasSubstr;

// The program and the common options go in front, and the case's own options follow them.
Process::Words Skirmish(const TempFolder& data, Process::Words options) {
  options.insert(options.begin(), {Built("skirmish"), "--headless", "--data", data.path()});
  return options;
}

TEST(CommandLine, WhatCannotStartSaysWhyInOneLine) {
  const TempFolder data;
  const TempFolder packless;
  packless.Write("assets/scenes", "");
  const TempFolder unsettled;  // Its settings are cut off.
  unsettled.Write("assets/scenes", "");
  // Without these files the complaint could be about a missing pack, as for packless, and not
  // about the settings.
  for (const char* file : {"assets/temp/data", "assets/temp/index"}) unsettled.Write(file, "");
  unsettled.Write("assets/settings.json", "{\n  \"update\": {\n    \"versionKey\": \"SKIR");
  const std::string package = Built("sample/package");
  const std::pair<Process::Words, std::string> kCases[] = {
      {{}, "--package is required"},
      {{"--package", package, "--fast"}, "--fast"},
      {{"--package", package, "--size", "big"}, "big is no size"},
      {{"--package", package, "--frames", "0"}, "--frames"},
      {{"--package", data / "nowhere"}, "nowhere is no package"},
      {{"--package", packless.path()}, "There is no pack"},
      {{"--package", package, "--input", data / "nothing"}, "cannot open"},
      {{"--package", package, "--input", data.path()}, "is neither a file nor a pipe"},
      {{"--package", unsettled.path()}, "/assets/settings.json:3:19: syntax error"},
  };
  for (const auto& [options, reason] : kCases) {
    Process client(Skirmish(data, options));
    EXPECT_EQ(client.AwaitExit(), 1) << reason;
    EXPECT_THAT(client.log(), HasSubstr(reason));
    // One newline in the whole log means that the reason is all that the client says.
    EXPECT_EQ(std::ranges::count(client.log(), '\n'), 1) << client.log();
  }
}

TEST(CommandLine, ThePackToolSaysWhatIsWrongWithItsArgumentsInOneLine) {
  const std::pair<Process::Words, std::string> kCases[] = {
      {{}, "A subcommand is required"},
      {{"build", "pack"}, "sources is required"},
      {{"bundle", "--fast", "a", "b"}, "--fast"},
  };
  for (const auto& [arguments, reason] : kCases) {
    Process::Words command = arguments;
    command.insert(command.begin(), kPackTool);
    Process tool(command);
    EXPECT_EQ(tool.AwaitExit(), 1) << reason;
    // The reason goes into the expression as it is, so one with characters such as ( or * would
    // need them escaped. The whole log has to match, from "error: " to the hint at the help.
    EXPECT_THAT(tool.log(), testing::MatchesRegex("error: .*" + reason + ".* \\(see --help\\)\n"));
  }
}

TEST(CommandLine, HelpAndVersionGoToStandardOutput) {
  // Each row holds the program, its option and a piece of the answer. The version macros have to
  // be string literals, as they are joined to their neighbours at compile time.
  const std::string kCases[][3] = {
      {"skirmish", "--help", "--package"},
      {"skirmish", "--help", "wait N           lets N frames pass"},
      {"skirmish", "--version", "skirmish " SKIRMISH_VERSION "\n"},
      {"skirmish-pack", "--version", "skirmish-pack " SKIRMISH_VERSION "\n"},
  };
  for (const auto& [program, option, answer] : kCases) {
    Process client({program == "skirmish-pack" ? kPackTool : Built(program), option});
    EXPECT_EQ(client.AwaitExit(), 0) << program << " " << option;
    EXPECT_THAT(client.output(), HasSubstr(answer));
  }
}

TEST(CommandLine, ThePackToolNamesTheFileAndLineOfAScriptThatDoesNotCompile) {
  const TempFolder folder;
  folder.Write("game/Fine.lua", "return 1\n");
  const std::string broken = folder.Write("game/UI/Broken.lua", "local a = 1\nx = = 2\n");
  Process tool({kPackTool, "build", folder / "pack", folder / "game"});
  EXPECT_EQ(tool.AwaitExit(), 1);
  EXPECT_EQ(tool.log(), "error: " + broken + ":2: unexpected symbol near '='\n");
  // Fine.lua compiles, yet one bad script keeps the pack's index from being written.
  EXPECT_FALSE(base::FileExists(folder / "pack/index"));
}

TEST(CommandLine, ThePackToolNamesTheFolderOfAFileThatIsWrong) {
  const TempFolder folder;
  folder.Write("engine/UI/Fine.prefab.json", R"({"components": []})");
  // The fault is in the second of two folders, so the message has to give the path under game/ and
  // then the way through the document, to the template of the first child.
  const std::string wrong = folder.Write("game/UI/Screen.prefab.json",
                                         R"({"children": [{"template": "UI/Lost.prefab"}]})");
  Process tool({kPackTool, "build", folder / "pack", folder / "engine", folder / "game"});
  EXPECT_EQ(tool.AwaitExit(), 1);
  EXPECT_EQ(tool.log(),
            "error: " + wrong + ": children[0].template: there is no asset \"UI/Lost.prefab\"\n");
}

TEST(CommandLine, ThePackToolNamesTheFieldOfABehavioursScriptThatThePackLacks) {
  // Documents name a script as .txt although its source is .lua: UI/Screen.lua is found as
  // UI/Screen.txt. An empty path passes too. In the refused case the index 1 means the second
  // component, as the UIPanel before it is 0.
  const struct {
    std::string document;
    std::string refusal;  // Empty for a pack that is baked.
  } kCases[] = {
      {R"({"components": [{"class": "LuaBehaviour", "scriptShortPath": "UI/Screen.txt"}]})", ""},
      // As the client finds entries: in any case, and with backslashes.
      {R"({"components": [{"class": "LuaBehaviour", "scriptShortPath": "ui\\SCREEN.txt"}]})", ""},
      {R"({"components": [{"class": "LuaBehaviour", "scriptShortPath": ""}]})", ""},
      {R"({"children": [{"name": "Bar", "components": [{"class": "UIPanel"},
          {"class": "LuaBehaviourUpdate", "scriptShortPath": "UI/Scren.txt"}]}]})",
       "children[0].components[1].scriptShortPath: there is no script \"UI/Scren.txt\""},
  };
  for (const auto& [document, refusal] : kCases) {
    // Each case gets a new folder, or the index of a pack baked earlier would be taken for its
    // own.
    const TempFolder folder;
    folder.Write("game/UI/Screen.lua", "Screen = {}\n");
    const std::string file = folder.Write("game/UI/Screen.prefab.json", document);
    Process tool({kPackTool, "build", folder / "pack", folder / "game"});
    EXPECT_EQ(tool.AwaitExit(), refusal.empty() ? 0 : 1) << document;
    EXPECT_EQ(tool.log(), refusal.empty() ? "" : "error: " + file + ": " + refusal + "\n");
    EXPECT_EQ(base::FileExists(folder / "pack/index"), refusal.empty()) << document;
  }
}

/// A package whose start stops short: its scenes are those given, and its pack holds the update's
/// template, whose script defines nothing unless the folder has one.
std::string BrokenStart(const TempFolder& folder, const std::vector<std::string>& scenes) {
  for (const std::string& scene : scenes) {
    // A scene other than Start gets the update's component. One that needs something else has to
    // come as a file from the test, as scenes/Game.scene.json does.
    const char* const component = scene == "Start" ? "GameStart" : "UpdateInitController";
    folder.Write(
        fmt::format("scenes/{}.scene.json", scene),
        fmt::format(R"({{"objects": [{{"name": "{}", "components": [{{"class": "{}"}}]}}]}})",
                    scene, component));
  }
  folder.Write("game/UI/Prefab/Update/UpdateControl.prefab.json", R"({"components": [{
      "class": "LuaBehaviour", "scriptShortPath": "UI/Update/UpdateController.txt",
      "ScriptName": "UpdateController"}]})");
  // The pack tool refuses a template whose script is not there.
  if (!base::FileExists(folder / "game/UI/Update/UpdateController.lua")) {
    folder.Write("game/UI/Update/UpdateController.lua", "-- Defines no class.\n");
  }
  folder.Write("package/assets/platformconfig", "GameDefine_version = \"1.0.0\"\n");
  for (const Process::Words& bake :
       {Process::Words{"bundle", folder / "package/assets/scenes", folder / "scenes"},
        Process::Words{"build", folder / "package/assets/temp", folder / "game"}}) {
    Process::Words command = bake;
    command.insert(command.begin(), kPackTool);
    Process tool(command);
    // ASSERT_EQ works only in a function that returns nothing, so a failed bake is recorded here
    // and the test goes on.
    EXPECT_EQ(tool.AwaitExit(), 0) << tool.log();
  }
  return folder / "package";
}

TEST(CommandLine, AStartThatCannotReachAScreenSaysWhatIsMissingAndFails) {
  // An update script that hands over to the game without installing the pack from temp/.
  const std::map<std::string, std::string> kHandsOver = {
      {"scenes/Game.scene.json",
       R"({"objects": [{"name": "NeverDestroyObj", "components": [{"class": "GlobalUpdate"}]}]})"},
      {"game/UI/Update/UpdateController.lua",
       "UpdateController = {}\nfunction UpdateController:Start() SceneManager.LoadScene('Game') "
       "end\n"},
      {"game/UI/Update/UpdateRegisterClass.lua",
       "local function Ignore() end\nClient = {FuncUIOpen = Ignore, FuncUIDestroy = Ignore}\n"
       "Register.RegisterWrapper(true)\n"},
      {"game/Utils/LuaWrappersRegisterToLua.lua",
       "Register.RegisterClass('RegisterLuaWrapper')\n"
       "RegisterLuaWrapper.RegisterAllWrapperClassFromHost()\n"}};
  // With this file gone, BrokenStart writes its stub in its place, so the pack is baked and the
  // client is the one to miss the class.
  std::map<std::string, std::string> without_class = kHandsOver;
  without_class.erase("game/UI/Update/UpdateController.lua");
  // No stub is written for this script, so it is missing from the pack itself.
  std::map<std::string, std::string> without_first_script = kHandsOver;
  without_first_script.erase("game/UI/Update/UpdateRegisterClass.lua");
  const struct {
    std::vector<std::string> scenes;
    std::map<std::string, std::string> files;
    std::string reason;
    int errors = 1;  // A behaviour logs its missing class on a line of its own.
  } kCases[] = {
      {{"Start"}, {}, R"(The scene "Update" is neither in the package nor in an open bundle)"},
      {{"Start", "Update"},
       without_class,
       "The update cannot start: the template Update/UpdateControl needs the script class "
       "UpdateController, which UI/Update/UpdateController.txt in the pack does not define",
       2},
      {{"Start", "Update"},
       without_first_script,
       "The start-up script UI/Update/UpdateRegisterClass.txt of the updater's VM is not in the "
       "pack"},
      {{"Start", "Update"},
       kHandsOver,
       "GlobalUpdate: data file do not exist: no pack (data, index, fragment) opens in "},
  };
  for (const auto& [scenes, files, reason, errors] : kCases) {
    const TempFolder folder;
    const TempFolder data;
    // The files have to be there before BrokenStart runs, as it looks for the update script among
    // them and bakes what it finds.
    for (const auto& [path, text] : files) folder.Write(path, text);
    Process client(
        Skirmish(data, {"--package", BrokenStart(folder, scenes), "--frames", "100000"}));
    EXPECT_EQ(client.AwaitExit(), 1) << reason;
    const std::string& log = client.log();
    // Searching from the end finds the last error. Only one newline may follow it, so it is also
    // the log's last line.
    const std::size_t line = log.rfind("error: ");
    ASSERT_NE(line, log.npos) << log;
    EXPECT_THAT(log.substr(line), testing::StartsWith("error: " + reason)) << log;
    EXPECT_EQ(std::ranges::count(log.substr(line), '\n'), 1) << log;
    int logged = 0;
    // Steps on by the 7 characters of "error: ". The case without the class comes to 2: the
    // behaviour's own line and the final one.
    for (std::size_t at = 0; (at = log.find("error: ", at)) != log.npos; at += 7) ++logged;
    EXPECT_EQ(logged, errors) << log;
  }
}

TEST(CommandLine, BadCommandsAreSkippedAndTheLastFrameIsSavedButTheRunFails) {
  const TempFolder data;
  const std::string commands = data.Write("commands", "jump\nkey Any\ntap 2 0\n\ntap 0.5");
  Process client(
      Skirmish(data, {"--package", Built("sample/package"), "--size", "64x48", "--frames", "8",
                      "--screenshot", data / "last.png", "--input", commands}));
  EXPECT_EQ(client.AwaitExit(), 1);
  for (const char* complaint :
       {":1: there is no command \"jump\"", ":2: there is no key \"Any\"", ":3: \"2\" is no",
        ":5: \"\" is no", " had 4 bad lines, so the run ends with status 1\n"}) {
    EXPECT_THAT(client.log(), HasSubstr(complaint));
  }
  EXPECT_EQ(OrvanEngine::Image::Decode(base::ReadFile(data / "last.png").value()).width, 64);
}

// The update screen animates as much as any other, so its frames keep to the 60 a second that its
// controller asks for from the first frame on, although the start stalls there without a server.
TEST(CommandLine, FramesArePacedFromTheFirst) {
  using namespace std::chrono_literals;
  constexpr int kFrames = 60;
  const TempFolder data;
  std::string commands;
  // The loop includes kFrames, which makes 61 screenshots: the first only starts the clock, so
  // that the start-up is not timed, and 60 are measured.
  for (int shot = 0; shot <= kFrames; ++shot)
    commands += "screenshot " + (data / "shot.png") + '\n';
  Process client(Skirmish(data, {"--package", Built("sample/package"), "--size", "64x48", "--input",
                                 data.Write("commands", commands + "quit\n")}));
  client.Await("saved ");  // In the first frame, as each later one is in a frame of its own.
  const auto first = std::chrono::steady_clock::now();
  for (int shot = 1; shot <= kFrames; ++shot) client.Await("saved ");
  // 60 frames at 60 a second take 1000 ms, and four fifths of that, 800 ms, is the least accepted.
  // With no upper limit, a slow machine cannot fail this.
  const auto taken = std::chrono::steady_clock::now() - first;
  // A fifth is left for what a busy machine's scheduling may take off.
  EXPECT_GE(taken, kFrames * 1000ms / 60 * 4 / 5);
  EXPECT_EQ(client.AwaitExit(), 0) << client.log();
}

TEST(CommandLine, AStartRemovesTheDraftsThatAStoppedRunLeft) {
  const TempFolder data;
  // Gets the number of a process that has ended. The child leaves by _exit, which runs none of the
  // test program's exit handlers, and waitpid reaps it, as until then its number would still be in
  // use.
  const pid_t stopped = fork();
  if (stopped == 0) _exit(0);
  ASSERT_EQ(waitpid(stopped, nullptr, 0), stopped);
  // A draft's name is made of its file's name, the number of the process and a count: for process
  // 4711, preferences.4711-0.tmp.
  const std::string left[] = {
      data.Write(fmt::format("preferences.{}-0.tmp", stopped), "half"),
      data.Write(fmt::format("temp/data.{}-12.tmp", stopped), "half a pack"),
  };
  // Each of these lacks one mark of a draft left behind: its process still runs, it does not end
  // in .tmp, or no file name stands before the process number.
  const std::string kept[] = {
      data.Write(fmt::format("preferences.{}-1.tmp", getpid()), "still being written"),
      data.Write("notes.1-2.txt", "no draft"),
      data.Write(fmt::format("temp/{}-3.tmp", stopped), "no draft's name"),
  };

  Process client(Skirmish(data, {"--package", Built("sample/package"), "--frames", "2"}));
  EXPECT_EQ(client.AwaitExit(), 0);
  for (const std::string& path : left) EXPECT_FALSE(base::FileExists(path)) << path;
  for (const std::string& path : kept) EXPECT_TRUE(base::FileExists(path)) << path;
  EXPECT_THAT(client.log(), HasSubstr("Removed 2 unfinished files"));
}

}  // namespace
}  // namespace test
