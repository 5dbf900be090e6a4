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

}  // namespace
}  // namespace base
