#include "base/settings.h"

#include <gmock/gmock.h>

#include "base/error.h"
#include "support/log_capture.h"
#include "support/scoped_settings.h"
#include "support/temp_folder.h"

namespace base {
namespace {

TEST(Settings, FindsNestedKeysOrFallsBack) {
  test::LogCapture log;
  const test::ScopedSettings settings(R"({"a": {"url": "x", "on": true, "id": 5000000000}})");
  EXPECT_EQ(Settings::Text("a.url"), "x");
  EXPECT_TRUE(Settings::Flag("a.on"));
  EXPECT_EQ(Settings::Integer("a.id"), 5'000'000'000);
  EXPECT_EQ(Settings::Text("a.absent", "usual"), "usual");
  EXPECT_EQ(Settings::Integer("a.url", 7), 7);
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("The setting a.url is not a whole number"));
}

TEST(Settings, TheFileMayBeMissingButNotMalformed) {
  const test::TempFolder folder;
  Settings::Load(folder.Write("good.json", R"({"on": true})"));
  EXPECT_THROW(Settings::Load(folder.Write("bad.json", "{on")), Error);
  EXPECT_TRUE(Settings::Flag("on"));
  Settings::Load(folder / "missing.json");
  EXPECT_FALSE(Settings::Flag("on"));
}

TEST(Settings, AMalformedFileIsNamedWithTheLineAndTheColumn) {
  const test::TempFolder folder;
  const std::string file = folder / "settings.json";
  // The place is where the wrong token begins, or, when the text ends too soon, after its last one.
  const std::pair<const char*, std::string> kCases[] = {
      {"{\n  \"update\": {\n    \"allowPlainHttp\": true\n", file + ":3:27: syntax error"},
      {"{\n  \"key\": \"K,\n  \"on\": true\n}", file + ":2:10: syntax error"},
      {"{\n  \"a\": 1\n  \"b\": 2\n}", file + ":3:3: syntax error"},
      {"{\n  \"on\": tru }", file + ":2:9: syntax error"},
      {"{\"\u540d\u524d\": \"\\x\"}", file + ":1:8: syntax error"},
      {"", file + ":1:1: syntax error"},
      {"[1, 2]", file + ": The settings are not a JSON object"},
  };
  for (const auto& [text, message] : kCases) {
    folder.Write("settings.json", text);
    EXPECT_THAT([&] { Settings::Load(file); },
                testing::ThrowsMessage<Error>(testing::StartsWith(message)));
  }
}

TEST(Settings, EachUnknownKeyIsWarnedOfOnceWithTheKnownOnesInItsPlace) {
  test::LogCapture log;
  const test::TempFolder folder;
  const std::string file = folder.Write("settings.json", R"({
    "updateHots": "x", "log.reportUrl": "u", "unheard": {"of": 1, "at": {"all": 2}},
    "update": {"versionKey": "K", "publicKye": "x"}})");
  Settings::Load(file);
  const std::string everywhere =
      "accelerator, application, bindMobile, http, invite, log, network, publisher, serverStatus, "
      "share, update";
  EXPECT_THAT(log.TakeWarnings(),
              testing::ElementsAre(
                  file + ": the setting unheard is unknown; known in its place: " + everywhere,
                  file + ": the setting update.publicKye is unknown; known in its place: "
                         "allowPlainHttp, publicKey, versionKey",
                  file + ": the setting updateHots is unknown; known in its place: " + everywhere));
  EXPECT_EQ(Settings::Text("update.versionKey"), "K");
  EXPECT_EQ(Settings::Text("log.reportUrl"), "u");
  Settings::Parse("{}");
}

}  // namespace
}  // namespace base
