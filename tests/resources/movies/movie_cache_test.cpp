/*
 * Saves packed assets through the script function SaveResToFsAsync and checks the path its
 * callback is given and the file left in the cache folder. Save() hides the asynchronous part: it
 * resets the script global, starts the save, waits it out and reads the global back. An empty
 * string therefore means the callback ran without a path, and nullopt that it never ran.
 */
#include "resources/movies/movie_cache.h"

#include "base/file.h"
#include "base/worker.h"
#include "support/engine/engine_test.h"
#include "support/resources/test_pack.h"
#include "support/script/script_vm.h"

namespace client {
namespace {

class MovieCacheTest : public test::EngineTest {
 protected:
  MovieCacheTest() { LuaQVMoviePlayerTool::RegisterToLua(vm_.lua()); }

  /// What the script's callback was given; nothing when it was not called.
  std::optional<std::string> Save(const std::string& name) {
    vm_.Run("path = nil; LuaQVMoviePlayerTool.SaveResToFsAsync('" + name +
            "', function(p) path = p end)");
    base::StopWorkers();
    RunFrames();
    return vm_.Eval<std::optional<std::string>>("path");
  }

  test::TestPack pack_{{{"Movie/Intro.mp4.bytes", "film"}, {"Thing.prefab.json", "{}"}}};
  test::ScriptVm vm_;
};

TEST_F(MovieCacheTest, RawBytesAreWrittenOnceUnderTheirDigest) {
  const std::string path = Save("Movie/Intro.mp4").value();
  EXPECT_THAT(path, testing::MatchesRegex(pack_.data / "cache/Intro_[0-9a-f]{32}\\.mp4"));
  EXPECT_EQ(base::ReadTextFile(path), "film");

  // Different content makes a second write visible: had the second save written the film again,
  // "marked" would be gone.
  base::WriteFileAtomically(path, "marked");
  EXPECT_EQ(Save("Movie/Intro.mp4"), path);
  EXPECT_EQ(base::ReadTextFile(path), "marked");
}

TEST_F(MovieCacheTest, OtherAssetsHaveNoPathAndFailuresNoCallback) {
  EXPECT_EQ(Save("Thing"), "");
  EXPECT_EQ(Save("Absent"), std::nullopt);
  EXPECT_THAT(log.TakeErrors(),
              testing::Contains("QVMoviePlayer|SaveResToFsAsync invalid res: Absent"));

  // A plain file called "cache" keeps the folder from being used.
  pack_.data.Write("cache", "a file in the folder's place");
  EXPECT_EQ(Save("Movie/Intro.mp4"), std::nullopt);
  EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
}

}  // namespace
}  // namespace client
