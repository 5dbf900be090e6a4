/*
 * Feeds system events to a real window and checks what the game sees of them: touches, keys, text,
 * pauses and the size of the picture. An event is pushed to the queue and then a frame is run,
 * since only a frame handles the queue. Further tests open windows that must fail, in processes of
 * their own, and drive the frame pacer with made-up times.
 */
#include <cstdlib>

#include <SDL.h>

#include "base/file.h"
#include "platform/engine/input/input.h"
#include "platform/engine/input/touch_screen_keyboard.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/time.h"
#include "support/render/render_test.h"
#include "support/temp_folder.h"

namespace OrvanEngine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

struct Watcher : ScriptComponent {
  void OnApplicationPause(bool paused) override { heard.push_back(paused ? "paused" : "resumed"); }
  void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focused" : "left"); }

  std::vector<std::string> heard;
};

class Windows : public test::RenderTest {
 protected:
  Windows() : RenderTest(100, 50) { window.RunFrame(); }

  // SDL copies the event into its queue, so a local one will do.
  void Deliver(SDL_Event event) {
    SDL_PushEvent(&event);
    window.RunFrame();
  }

  void Deliver(SDL_WindowEventID id) {
    Deliver({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(id)}});
  }
};

TEST_F(Windows, TheSystemsEventsArriveInTheGamesTerms) {
  // The game now has twice the window's 100 by 50 pixels, so positions have to be scaled as well
  // as flipped.
  Screen::SetResolution(200, 100, false);
  Deliver({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 0}});
  Deliver(
      {.tfinger = {.type = SDL_FINGERDOWN, .touchId = 4, .fingerId = 977, .x = 0.5f, .y = 0.75f}});
  ASSERT_EQ(Input::get_touchCount(), 2);
  // The middle of window pixel (10, 0) counts: 10.5 * 2 = 21 across, and 100 - 0.5 * 2 = 99 up
  // from the bottom.
  EXPECT_THAT(Input::GetTouch(0).position, test::IsNear({21, 99}));
  // Finger positions are fractions from the top: 0.5 * 200 = 100, and (1 - 0.75) * 100 = 25.
  EXPECT_THAT(Input::GetTouch(1).position, test::IsNear({100, 25}));
  // The system's 977 becomes a small number, as the mouse already holds the first touch.
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_TRUE(Input::GetMouseButton(0));

  Deliver({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_AC_BACK}}});
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));

  EXPECT_FALSE(SDL_IsTextInputActive());
  const Ref<TouchScreenKeyboard> keyboard = TouchScreenKeyboard::Open("", false);
  window.RunFrame();
  Deliver({.text = {.type = SDL_TEXTINPUT, .text = "战"}});
  EXPECT_TRUE(SDL_IsTextInputActive());
  EXPECT_EQ(keyboard->get_text(), "战");

  Deliver({.type = SDL_QUIT});
  EXPECT_TRUE(Application::is_quitting());
}

TEST_F(Windows, LosingTheFocusLetsGoOfKeysAndMinimisingStopsTheFrames) {
  const Handle<Watcher> watcher = NewObject("watcher")->AddComponent<Watcher>();
  Deliver({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_d}}});
  Deliver(SDL_WINDOWEVENT_FOCUS_LOST);
  // No key-up event came; losing the focus released the key.
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::D));

  const int frame = Time::get_frameCount();
  Deliver(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_EQ(Time::get_frameCount(), frame);
  Deliver(SDL_WINDOWEVENT_RESTORED);
  Deliver(SDL_WINDOWEVENT_FOCUS_GAINED);
  // Minimising ran no frame. Restoring and regaining the focus ran one each.
  EXPECT_EQ(Time::get_frameCount(), frame + 2);
  EXPECT_THAT(watcher->heard, ElementsAre("left", "paused", "resumed", "focused"));
}

TEST_F(Windows, AScreenshotIsOpaqueAndFollowsAResize) {
  // The background is transparent, yet the saved picture must have an alpha of 255.
  NewPixelCamera()->set_backgroundColor({0, 0, 1, 0});
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 30, 40);
  window.RunFrame();
  const test::TempFolder folder;
  window.SaveScreenshot(folder / "shot.png");
  const Image shot = Image::Decode(*base::ReadFile(folder / "shot.png"));
  EXPECT_EQ(std::pair(shot.width, shot.height), std::pair(30, 40));
  EXPECT_EQ(shot.At(29, 39), Color32(0, 0, 255, 255));
}

TEST(Opening, WithoutADisplayOrADriverSaysSo) {
  // Runs in the child process of a death test, so neither the variable nor the exit reaches other
  // tests. Should the window open after all, the lambda returns and the test fails.
  const auto open_with = [](const char* variable, const char* value, bool headless) {
    setenv(variable, value, 1);
    try {
      const Window window({.headless = headless});
    } catch (const base::Error& error) {
      std::fputs(error.what(), stderr);
      std::_Exit(1);
    }
  };
  // Starts the child afresh instead of only forking, so it does not inherit the state of earlier
  // windows.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(open_with("SDL_VIDEODRIVER", "dummy", false), testing::ExitedWithCode(1),
              "no display");
  // A library that loads but offers no EGL functions stands for a missing driver.
  EXPECT_EXIT(open_with("SDL_VIDEO_EGL_DRIVER", "libc.so.6", true), testing::ExitedWithCode(1),
              "no usable OpenGL ES 3.0");
}

TEST(Pacing, KeepsItsBeatFromTheFirstFrameThroughALateOneButNotThroughAStall) {
  FramePacer pacer;
  const auto start = FramePacer::Clock::time_point(1h);
  pacer.Begin(start);
  // At 50 frames a second the beat is 20 ms, counted from Begin: work done at 3 ms waits until 20
  // ms.
  EXPECT_EQ(pacer.Next(start + 3ms, 50), start + 20ms);
  pacer.Begin(start + 25ms);  // Only the first frame sets the beat.
  EXPECT_EQ(pacer.Next(start + 27ms, 50), start + 40ms);
  EXPECT_EQ(pacer.Next(start + 49ms, 50), start + 60ms);
  // The frame due at 60 ms took 15 ms, so the next still meets the beat at 80 ms.
  EXPECT_EQ(pacer.Next(start + 75ms, 50), start + 80ms);
  EXPECT_EQ(pacer.Next(start + 115ms, 50), start + 115ms);  // 15 ms late: the next one at once,
  EXPECT_EQ(pacer.Next(start + 116ms, 50), start + 120ms);  // and the one after on the beat.
  EXPECT_EQ(pacer.Next(start + 500ms, 50), start + 500ms);
  EXPECT_EQ(pacer.Next(start + 501ms, 50), start + 520ms);  // A stall starts the beat again.
  EXPECT_EQ(pacer.Next(start + 560ms, 50), start + 560ms);  // So does a frame a period late.
  EXPECT_EQ(pacer.Next(start + 561ms, 50), start + 580ms);
}

}  // namespace
}  // namespace OrvanEngine
