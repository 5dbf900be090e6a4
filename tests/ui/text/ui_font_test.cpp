#include "ui/text/ui_font.h"

#include <algorithm>

#include "support/engine/engine_test.h"
#include "support/resources/test_pack.h"

namespace client {
namespace {

using UIFontTest = test::EngineTest;

// A pack baked without the client's content/ lacks the default fonts, which the labels ask for in
// every frame: the loader's line comes once for each, and once more after the pack is opened anew.
TEST_F(UIFontTest, AFontThatThePackLacksIsLoggedOnceForEachOpening) {
  const test::TestPack pack;
  const auto lines_of = [](const std::vector<std::string>& lines, const std::string& line) {
    return std::ranges::count(lines, line);
  };
  for (int frame = 0; frame < 5; ++frame) {
    EXPECT_FALSE(UIFont::get_ArtFont());
    UIFont::get_DefaultFont();  // No font is loaded either, which it would fall back on.
  }
  std::vector<std::string> errors = log.TakeErrors();
  EXPECT_EQ(lines_of(errors, "ui/fonts/hzgb not exsit"), 1);
  EXPECT_EQ(lines_of(errors, "ui/fonts/new not exsit"), 1);

  ResLoader::Close();
  ResLoader::InitData();
  ResLoader::Init();
  for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(UIFont::get_ArtFont());
  errors = log.TakeErrors();
  EXPECT_EQ(lines_of(errors, "ui/fonts/hzgb not exsit"), 1);
}

}  // namespace
}  // namespace client
