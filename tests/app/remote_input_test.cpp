/*
 * Feeds RemoteInput command lines from a file or a named pipe and checks the touches and error
 * messages that come out. A call to Step handles at most one command, and the window's RunFrame
 * then turns it into that frame's input, so tests that look at touches call the two in that order.
 * The window is headless and 200 by 100, which fixes the expected pixel positions. Errors are
 * collected by a log capture and compared by line number and wording.
 */
#include "app/remote_input.h"

#include <chrono>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/engine/input/input.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/scene/frame_loop.h"
#include "platform/engine/window/window.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace client {
namespace {

using namespace OrvanEngine;
using testing::ElementsAre;

/// Where each finger is in this frame, and how it is going: "1 began 320,180".
std::vector<std::string> Fingers() {
  std::vector<std::string> fingers;
  for (const Touch& touch : Input::get_touches()) {
    fingers.push_back(fmt::format("{} {} {},{}", touch.fingerId, static_cast<int>(touch.phase),
                                  touch.position.x, touch.position.y));
  }
  return fingers;
}

TEST(RemoteInput, PressesDragsAndLiftsNumberedFingersAFrameEach) {
  test::LogCapture log;
  const test::TempFolder folder;
  Window window({.width = 200, .height = 100, .headless = true});
  // Places are fractions of the window with y measured from the top, while touches measure y from
  // the bottom. So "0.25 1" becomes 50,0 and "1 0" becomes 200,100.
  RemoteInput input(folder.Write("input", R"(press 1 0.5 0.5
press 2 0.25 1
drag 1 1 0
drag 3 0 0
lift 1
press 2 0 0
lift 2
lift x
)"),
                    window);
  std::vector<std::vector<std::string>> frames;
  for (int frame = 0; frame < 8; ++frame) {  // A bad line takes its frame, and does nothing.
    input.Step();
    window.RunFrame();
    frames.push_back(Fingers());
  }
  const auto finger = [](int number, TouchPhase phase, const char* place) {
    return testing::Contains(fmt::format("{} {} {}", number, static_cast<int>(phase), place));
  };
  // Just one finger is down here, so the whole list is compared. Later frames are searched for a
  // single finger, since the other may be listed too.
  EXPECT_THAT(frames[0], ElementsAre(fmt::format("1 {} 100,50", int(TouchPhase::Began))));
  EXPECT_THAT(frames[1], finger(2, TouchPhase::Began, "50,0"));
  EXPECT_THAT(frames[2], finger(1, TouchPhase::Moved, "200,100"));
  EXPECT_THAT(frames[4], finger(1, TouchPhase::Ended, "200,100"));
  // The refused "press 2 0 0" did not move the finger: it lifts at 50,0, not at 0,100.
  EXPECT_THAT(frames[6], finger(2, TouchPhase::Ended, "50,0"));
  const std::string at = "--input " + folder / "input";
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(at + ":4: finger 3 is not down", at + ":6: finger 2 is already down",
                          at + ":8: \"x\" is no finger's number"));
}

TEST(RemoteInput, WaitsSomeFramesOrSecondsBeforeTheNextCommand) {
  test::LogCapture log;
  const test::TempFolder folder;
  Window window({.width = 200, .height = 100, .headless = true});
  RemoteInput input(folder.Write("input",
                                 "wait 3\npress 1 0 0\nwait 0.25s\nlift 1\n"
                                 "wait 0\nwait -1s\nwait soon\n"),
                    window);
  const auto frame_of_first_touch = [&] {
    for (int frame = 0; frame < 100; ++frame) {
      input.Step();
      window.RunFrame();
      if (!Input::get_touches().empty()) return frame;
    }
    return -1;
  };
  EXPECT_EQ(frame_of_first_touch(), 3);  // The wait's own frame is the first of the three.

  // Taken before a Step reads "wait 0.25s", so the measured time cannot come out shorter than the
  // wait.
  const auto pressed = std::chrono::steady_clock::now();
  const auto lifted = [] {
    const std::vector<Touch>& touches = Input::get_touches();
    return !touches.empty() && touches[0].phase == TouchPhase::Ended;
  };
  // A wait in seconds goes by real time, not by frames, hence the sleep. At 5 ms a turn, 400 turns
  // allow at least 2 seconds before the loop gives up.
  for (int frame = 0; frame < 400 && !lifted(); ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    input.Step();
    window.RunFrame();
  }
  EXPECT_TRUE(lifted());
  EXPECT_GE(std::chrono::steady_clock::now() - pressed, std::chrono::milliseconds(250));
  // One step for each of the three bad waits. Touches are no longer read, so no frame has to run.
  for (int frame = 0; frame < 3; ++frame) input.Step();
  const std::string at = "--input " + folder / "input";
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(at + ":5: \"0\" is no number of frames, nor of seconds such as 0.5s",
                          at + ":6: \"-1s\" is no number of frames, nor of seconds such as 0.5s",
                          at + ":7: \"soon\" is no number of frames, nor of seconds such as 0.5s"));
}

TEST(RemoteInput, ABadLineIsNamedByItsNumberAndCountedOnlyInAFile) {
  const test::TempFolder folder;
  Window window({.width = 200, .height = 100, .headless = true});
  // Blank lines count, and each bad one is skipped in its own frame.
  const std::string commands =
      "wait 1\n\nscreenshoot x.png\ntap 0.5 0.5 extra\nwait 0.5x\nlift 0\nquit now\n";
  const std::string pipe = folder / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  for (const bool from_file : {true, false}) {
    test::LogCapture log;
    const std::string source = from_file ? folder.Write("file", commands) : pipe;
    RemoteInput input(source, window);  // A pipe opens without waiting for its writer.
    // Opening a pipe for writing blocks until it has a reader, so RemoteInput must be made first.
    // The temporary stream closes at the end of this statement, which flushes the commands before
    // the first step.
    if (!from_file) std::ofstream(pipe) << commands;
    // Ten steps are more than the seven lines need, so the last bad line is reached as well.
    for (int frame = 0; frame < 10; ++frame) input.Step();
    const std::string at = "--input " + source;
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(at + ":3: there is no command \"screenshoot\"",
                            at + ":4: nothing may follow X Y, but \"extra\" does",
                            at + ":5: \"0.5x\" is no number of frames, nor of seconds such as 0.5s",
                            at + ":6: finger 0 is not down",
                            at + ":7: nothing may follow quit, but \"now\" does"))
        << source;
    // Both sources log the same five errors, but those from the pipe are not added to the count.
    EXPECT_EQ(input.bad_lines(), from_file ? 5 : 0) << source;
  }
}

}  // namespace
}  // namespace client
