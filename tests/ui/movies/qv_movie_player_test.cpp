/*
 * Drives a QVMoviePlayer with a VideoPlayer and a pack that holds one generated movie twice, as a
 * clip and as raw bytes, and checks the source it picks, the foreground fade it starts and its
 * restart of a movie that has stopped.
 */
#include "ui/movies/qv_movie_player.h"

#include "support/engine/engine_test.h"
#include "support/movie/movie_file.h"
#include "support/resources/test_pack.h"
#include "ui/tweens/color_tweens.h"

using namespace OrvanEngine;

namespace client {
namespace {

class MoviePlayerTest : public test::EngineTest {
 protected:
  MoviePlayerTest() { player_->MyVideoPlayer = video_; }

  const std::string movie_ = test::MovieFile({.pictures = 50});
  test::TestPack pack_{{{"Clip.mp4", movie_}, {"Raw.mp4.bytes", movie_}}};
  Handle<VideoPlayer> video_ = NewObject("Video")->AddComponent<VideoPlayer>();
  Handle<QVMoviePlayer> player_ = NewObject("Player")->AddComponent<QVMoviePlayer>();
};

TEST_F(MoviePlayerTest, PlaysClipsAndRawBytesOfThePack) {
  player_->PlayMovieFromRes("Clip");
  EXPECT_TRUE(video_->get_isPlaying() && video_->get_source() == VideoSource::VideoClip);

  player_->PlayMovieFromRes("Raw.mp4");
  // Raw bytes are played through a URL, and the test allows time for that, whereas the clip plays
  // at once.
  EXPECT_TRUE(RunUntil([&] { return video_->get_source() == VideoSource::Url; }));
  EXPECT_TRUE(video_->get_isPlaying());

  player_->PlayMovieFromRes("Absent");
  EXPECT_THAT(log.TakeErrors(),
              testing::Contains("QVMoviePlayer|PlayMovieFromRes invalid res: Absent"));
}

TEST_F(MoviePlayerTest, StartsTheForegroundWithThePictureAndNudgesAStalledMovie) {
  const Handle<TweenColorAlpha> fade = NewObject("Foreground")->AddComponent<TweenColorAlpha>();
  fade->duration = 60;
  fade->set_enabled(false);
  player_->ForeSceneObj = fade;
  player_->PlayMovieFromRes("Clip");
  RunFor(0.1);
  EXPECT_FALSE(fade->get_enabled());
  ASSERT_TRUE(RunUntil([&] { return video_->get_frame() >= 3; }));
  EXPECT_TRUE(fade->get_enabled());

  video_->Pause();
  // The pause lasts through 0.8 seconds and is over by 1.1, so the player waits a while before it
  // sets a stopped movie going again.
  RunFor(0.8);
  EXPECT_FALSE(video_->get_isPlaying());
  RunFor(0.3);
  EXPECT_TRUE(video_->get_isPlaying());
}

}  // namespace
}  // namespace client
