#include <algorithm>
#include <chrono>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/file.h"
#include "platform/engine/render/image.h"
#include "support/sample/sample.h"

namespace test {
namespace {

using testing::HasSubstr;

Process::Words Skirmish(const TempFolder& data, Process::Words options) {
  options.insert(options.begin(), {Built("skirmish"), "--headless", "--data", data.path()});
  return options;
}

TEST(CommandLine, WhatCannotStartSaysWhyInOneLine) {
  const TempFolder data;
  const TempFolder packless;
  packless.Write("assets/scenes", "");
  const std::string package = Built("sample/package");
  const std::pair<Process::Words, std::string> kCases[] = {
      {{}, "--package is required"},
      {{"--package", package, "--fast"}, "--fast"},
      {{"--package", package, "--size", "big"}, "big is no size"},
      {{"--package", package, "--frames", "0"}, "--frames"},
      {{"--package", data / "nowhere"}, "nowhere is no package"},
      {{"--package", packless.path()}, "There is no pack"},
      {{"--package", package, "--input", data / "nothing"}, "cannot open"},
  };
  for (const auto& [options, reason] : kCases) {
    Process client(Skirmish(data, options));
    EXPECT_EQ(client.AwaitExit(), 1) << reason;
    EXPECT_THAT(client.log(), HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(client.log(), '\n'), 1) << client.log();
  }
}

TEST(CommandLine, HelpAndVersionGoToStandardOutput) {
  for (const auto& [option, answer] :
       {std::pair("--help", "--package"), {"--version", "skirmish "}}) {
    Process client({Built("skirmish"), option});
    EXPECT_EQ(client.AwaitExit(), 0);
    EXPECT_THAT(client.output(), HasSubstr(answer));
  }
}

TEST(CommandLine, BadCommandsAreSkippedAndTheLastFrameIsSaved) {
  const TempFolder data;
  const std::string commands = data.Write("commands", "jump\nkey Any\ntap 2 0\n\ntap 0.5");
  Process client(
      Skirmish(data, {"--package", Built("sample/package"), "--size", "64x48", "--frames", "8",
                      "--screenshot", data / "last.png", "--input", commands}));
  EXPECT_EQ(client.AwaitExit(), 0);
  for (const char* complaint :
       {"no command \"jump\"", "no key \"Any\"", "\"2\" is no", "\"\" is no"}) {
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
  for (int shot = 0; shot <= kFrames; ++shot)
    commands += "screenshot " + (data / "shot.png") + '\n';
  Process client(Skirmish(data, {"--package", Built("sample/package"), "--size", "64x48", "--input",
                                 data.Write("commands", commands + "quit\n")}));
  client.Await("saved ");  // In the first frame, as each later one is in a frame of its own.
  const auto first = std::chrono::steady_clock::now();
  for (int shot = 1; shot <= kFrames; ++shot) client.Await("saved ");
  const auto taken = std::chrono::steady_clock::now() - first;
  // A fifth is left for what a busy machine's scheduling may take off.
  EXPECT_GE(taken, kFrames * 1000ms / 60 * 4 / 5);
  EXPECT_EQ(client.AwaitExit(), 0) << client.log();
}

TEST(CommandLine, AStartRemovesTheDraftsThatAStoppedRunLeft) {
  const TempFolder data;
  const pid_t stopped = fork();
  if (stopped == 0) _exit(0);
  ASSERT_EQ(waitpid(stopped, nullptr, 0), stopped);
  const std::string left[] = {
      data.Write(fmt::format("preferences.{}-0.tmp", stopped), "half"),
      data.Write(fmt::format("temp/data.{}-12.tmp", stopped), "half a pack"),
  };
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
