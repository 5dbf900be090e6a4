/*
 * Adds a StartLua component and checks the device's folders afterwards: Data.zip from the package
 * must be unpacked into the data folder.
 */
#include "resources/developer/start_lua.h"

#include "base/file.h"
#include "support/engine/engine_test.h"
#include "support/resources/test_device.h"
#include "support/resources/zip_file.h"

namespace client {
namespace {

using Bootstrap = test::EngineTest;

TEST_F(Bootstrap, UnpacksThePackagedArchiveButNotOutOfItsFolder) {
  const test::TestDevice device;
  const std::string outside = device.package / "escaped";
  // The backslash in the first name must become a folder separator. The second name points into
  // the package folder, so that entry must be refused.
  device.package.Write("assets/Data.zip", test::ZipOf({{"a\\b.txt", "script"}, {outside, "!"}}));
  NewObject("Start")->AddComponent<StartLua>();

  EXPECT_EQ(base::ReadTextFile(device.data / "a/b.txt"), "script");
  EXPECT_FALSE(base::FileExists(outside));
  EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
}

}  // namespace
}  // namespace client
