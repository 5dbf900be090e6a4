#include <algorithm>

#include <gmock/gmock.h>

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

}  // namespace
}  // namespace test
