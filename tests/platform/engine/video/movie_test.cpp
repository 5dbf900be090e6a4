/*
 * Plays small generated movies, both over the whole screen in the game's place and through a
 * player inside the scene. Each picture has a known colour and lasts 0.1 s, so a pixel of the
 * window tells which picture is shown, and the yellow background tells that the game is drawn
 * instead. Taps, pauses and frames of a chosen length drive the playback, and a loopback of the
 * sound output tells the movie's tone from the game's music.
 */
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/input/input.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/video/handheld.h"
#include "platform/engine/video/video_player.h"
#include "support/movie/movie_file.h"
#include "support/render/render_test.h"
#include "support/sound/sound.h"
#include "support/temp_folder.h"

namespace OrvanEngine {
namespace {

using Controls = FullScreenMovieControlMode;
using Scaling = FullScreenMovieScalingMode;
using test::MovieColor;

constexpr int kSide = 240;
constexpr Color kWhite(1, 1, 1, 1);
constexpr Color kBlack(0, 0, 0, 1);
constexpr Color kYellow(1, 1, 0, 1);

auto Shows(Color color) { return test::Shows(color, 12); }

class MovieTest : public test::RenderTest {
 protected:
  MovieTest() : RenderTest(kSide, kSide) {
    // The members are initialised before this body, so the folder, the movie and the camera
    // already exist.
    Application::SetFolders(package / "game", package / "data");
    package.Write("game/assets/Movie/begin.mp4", file);
    camera->set_backgroundColor(kYellow);
  }

  // The cyan background fills what the movie leaves free, and differs from the game's yellow.
  static bool PlayFullScreen(Controls controls, Scaling scaling = Scaling::AspectFill) {
    return Handheld::PlayFullScreenMovie("Movie/begin.mp4", {0, 1, 1, 1}, controls, scaling);
  }
  // Runs frames itself to see whether the game's count moves, so each call also lets time pass for
  // a movie.
  static bool IsGameRunning() {
    const int frame = Time::get_frameCount();
    RunFrames();
    return Time::get_frameCount() > frame;
  }
  // Both ends of the touch are posted before any frame runs, so a quick tap must not get lost.
  static void Tap(Vector2 position) {
    Input::Post(TouchEvent{.phase = TouchPhase::Began, .position = position});
    Input::Post(TouchEvent{.phase = TouchPhase::Ended, .position = position});
    RunFrames(2);
  }
  Handle<VideoPlayer> PlayInScene(std::string_view content) {
    const Ref<VideoClip> clip = MakeRef<VideoClip>();
    clip->Load(base::AsBytes(content));
    const Handle<VideoPlayer> player = camera->get_gameObject()->AddComponent<VideoPlayer>();
    player->set_clip(clip);
    player->Play();
    RunFrames();
    return player;
  }
  // In the upper half, where the picture has its colour; the lower half is black and white.
  Color32 Upper() const { return window.Pixel(kSide / 2, kSide * 5 / 8); }

  const std::string file = test::MovieFile({.tone = 600});
  test::TempFolder package;
  Handle<Camera> camera = NewPixelCamera();
};

TEST_F(MovieTest, FullScreenMovieTakesTheGamesPlaceUntilItEnds) {
  test::Loopback output;
  const Handle<AudioSource> music = NewObject("Music")->AddComponent<AudioSource>();
  music->set_clip(test::ToneClip({.seconds = 5}));
  music->Play();
  ASSERT_TRUE(PlayFullScreen(Controls::Hidden));

  // The first quarter of a second is discarded, so that the change from music to movie does not
  // blur the measurement.
  output.Listen(0.25);
  const test::Recording heard = output.Listen(0.25);
  EXPECT_GT(heard.Level(600), 0.2);
  EXPECT_LT(heard.Level(440), 0.01);
  EXPECT_THAT(Upper(), Shows(MovieColor(4)));
  // With full controls this corner skips the movie. With hidden ones the tap must do nothing.
  Tap({kSide - 5, 5});
  EXPECT_FALSE(IsGameRunning());

  // With the 0.5 s heard before, this passes the movie's end at 1 s.
  output.Listen(0.55);
  EXPECT_TRUE(IsGameRunning());
  EXPECT_THAT(Upper(), Shows(kYellow));
  EXPECT_GT(output.Listen(0.25).Level(440), 0.1);
}

TEST_F(MovieTest, ScalesAsAskedAndEndsAtATouch) {
  // The movie is wider than the square window. Fitting leaves a bar at the top, filling by aspect
  // cuts off the white left edge so that black shows there, and plain filling squeezes the whole
  // picture in.
  const struct {
    Scaling scaling;
    Color top, lower_left;
  } cases[] = {{Scaling::AspectFit, {0, 1, 1, 1}, kWhite},
               {Scaling::AspectFill, MovieColor(0), kBlack},
               {Scaling::Fill, MovieColor(0), kWhite}};
  for (const auto& [scaling, top, lower_left] : cases) {
    PlayFullScreen(Controls::CancelOnInput, scaling);
    EXPECT_FALSE(IsGameRunning());
    EXPECT_THAT(window.Pixel(kSide / 2, kSide - 5), Shows(top));
    EXPECT_THAT(window.Pixel(5, kSide * 3 / 8), Shows(lower_left));
    Tap({100, 100});
    EXPECT_TRUE(IsGameRunning());
  }
}

TEST_F(MovieTest, WaitsForItsPauseButtonAndTheApplicationAndCanBeSkipped) {
  PlayFullScreen(Controls::Full);
  RunFrames(2, 0.42);
  // This corner holds the pause button: three seconds pass and picture 4 stays.
  Tap({5, 5});
  RunFrames(3, 1);
  EXPECT_THAT(Upper(), Shows(MovieColor(4)));
  window.Keep("movie_controls");

  Tap({5, 5});
  FrameLoop::SetPaused(true);
  FrameLoop::SetPaused(false);
  // The minute after the application's pause must not count. The next 0.1 s leads from 0.42 to
  // 0.52, which is picture 5.
  RunFrames(1, 60);
  RunFrames(1, 0.1);
  EXPECT_THAT(Upper(), Shows(MovieColor(5)));
  Tap({kSide - 5, 5});
  EXPECT_TRUE(IsGameRunning());
}

TEST_F(MovieTest, MissingAndBrokenFilesAreLoggedAndSkipped) {
  package.Write("game/assets/text.mp4", "no movie");
  package.Write("game/assets/head.mp4", file.substr(0, 300));
  for (const char* path : {"missing.mp4", "text.mp4", "head.mp4", "http://127.0.0.1/a.mp4", ""}) {
    EXPECT_FALSE(Handheld::PlayFullScreenMovie(path)) << path;
    // One error for each failed path, and the message names it.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr(path)));
    EXPECT_TRUE(IsGameRunning());
  }

  // The beginning is intact, so the player starts, but it has to stop before the last picture,
  // number 9.
  const Handle<VideoPlayer> cut_short = PlayInScene(file.substr(0, file.size() * 2 / 3));
  RunFrames(15, 0.1);
  EXPECT_FALSE(cut_short->get_isPlaying());
  EXPECT_THAT(cut_short->get_frame(), testing::AllOf(testing::Ge(0), testing::Lt(9)));
}

TEST_F(MovieTest, PlayerCountsItsPicturesPausesAndLoops) {
  const Handle<VideoPlayer> player = PlayInScene(test::MovieFile());
  EXPECT_EQ(player->get_frame(), 0);
  // Moves the clock to the middle of a picture, so steps of 0.1 s land at 0.15, 0.25 and so on,
  // away from the boundaries.
  RunFrames(1, 0.05);
  for (int picture = 1; picture < 10; ++picture) {
    // Play on a running player must not start it over.
    player->Play();
    RunFrames(1, 0.1);
    ASSERT_EQ(player->get_frame(), picture);
    EXPECT_THAT(Upper(), Shows(MovieColor(picture)));
  }
  RunFrames(1, 0.1);
  EXPECT_FALSE(player->get_isPlaying());
  // At the end the last picture stays, unlike after Stop, which shows the background again.
  EXPECT_EQ(player->get_frame(), 9);

  player->isLooping = true;
  player->Play();
  RunFrames();
  player->Pause();
  RunFrames(2, 1);
  EXPECT_EQ(player->get_frame(), 0);
  player->Play();
  // These 1.5 s outlast the movie, so without the loop the player would have stopped at 9.
  RunFrames(10, 0.15);
  EXPECT_TRUE(player->get_isPlaying());
  EXPECT_EQ(player->get_frame(), 1);

  player->Stop();
  RunFrames();
  EXPECT_THAT(Upper(), Shows(kYellow));
}

TEST_F(MovieTest, PlayerShowsWhereItsModeSays) {
  const Handle<VideoPlayer> player = camera->get_gameObject()->AddComponent<VideoPlayer>();
  // All the targets are set at once, so the mode alone decides which one is used.
  player->targetMaterialRenderer = NewQuad({0, 0, 100, 100}, Paint(kWhite));
  player->targetTexture = RenderTexture::New(16, 16, 0);
  player->set_url(Application::get_streamingAssetsPath() + "/Movie/begin.mp4");
  player->Play();

  const struct {
    VideoRenderMode mode;
    Color beside_quad, on_quad;
  } cases[] = {{VideoRenderMode::CameraFarPlane, MovieColor(0), kWhite},
               {VideoRenderMode::CameraNearPlane, MovieColor(0), kBlack},
               {VideoRenderMode::RenderTexture, kYellow, kWhite},
               {VideoRenderMode::APIOnly, kYellow, kWhite},
               {VideoRenderMode::MaterialOverride, kYellow, MovieColor(0)}};
  for (const auto& [mode, beside_quad, on_quad] : cases) {
    player->renderMode = mode;
    RunFrames();
    EXPECT_THAT(Upper(), Shows(beside_quad)) << static_cast<int>(mode);
    // This point is on the quad. The far plane lies behind the quad and the near plane covers it,
    // there with the black of the lower half.
    EXPECT_THAT(window.Pixel(50, 80), Shows(on_quad)) << static_cast<int>(mode);
  }
  // The texture keeps its picture after the mode has moved on.
  EXPECT_THAT(player->targetTexture->Read({0, 0, 16, 16}).At(8, 12), Shows(MovieColor(0)));
}

}  // namespace
}  // namespace OrvanEngine
