/*
 * Posts input events, runs frames and checks what Input reports in each of them. Posted events
 * wait for a frame, and one frame need not use them all: what would hide an earlier edge or touch
 * phase is left for a later one. Many tests therefore post a burst at once and then look at
 * several frames in turn.
 */
#include "platform/engine/input/input.h"

#include <thread>

#include "platform/engine/input/touch_screen_keyboard.h"
#include "support/engine/engine_test.h"

namespace OrvanEngine {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

class Inputs : public test::EngineTest {
 protected:
  // Input is shared by the whole process, so keys and fingers still down would carry over into the
  // next test.
  ~Inputs() override { Input::Reset(); }

  static void Post(std::initializer_list<InputEvent> events) {
    for (const InputEvent& event : events) Input::Post(event);
  }

  static void Tap(KeyCode key) { Post({KeyEvent{key, true}, KeyEvent{key, false}}); }

  /// Runs a frame, and describes its touches and the mouse.
  static std::string NextPointers() {
    // Indexed by the value of TouchPhase, so the names must keep the order of that enum.
    constexpr const char* kPhases[] = {"began", "moved", "still", "ended", "canceled"};
    RunFrames();
    std::string text;
    for (const Touch& touch : Input::get_touches()) {
      text +=
          fmt::format("{} {} at {} by {}, ", touch.fingerId, kPhases[static_cast<int>(touch.phase)],
                      touch.position.x, touch.deltaPosition.x);
    }
    return text + fmt::format("mouse {} {}", Edge(KeyCode::Mouse0), Input::get_mousePosition().x);
  }

  // Edges are looked at before the held state, and a contradiction between the two gets a text of
  // its own, so that a failed comparison shows it.
  static std::string Edge(KeyCode key) {
    if (Input::GetKeyDown(key)) return Input::GetKey(key) ? "down" : "down but not held";
    if (Input::GetKeyUp(key)) return Input::GetKey(key) ? "up but held" : "up";
    return Input::GetKey(key) ? "held" : "free";
  }
};

TEST_F(Inputs, NoEdgeOfAKeyIsLostHoweverFastItComes) {
  std::thread([] {
    Tap(KeyCode::W);
    // The second press comes without a release and must give "held", not another "down". The key
    // code of -9 is no key and must do no harm.
    Post({KeyEvent{KeyCode::W}, KeyEvent{KeyCode::W}, KeyEvent{static_cast<KeyCode>(-9)}});
  }).join();
  std::vector<std::string> edges;
  for (int frame = 0; frame < 4; ++frame) {
    RunFrames();
    edges.push_back(Edge(KeyCode::W));
  }
  EXPECT_THAT(edges, ElementsAre("down", "up", "down", "held"));
  EXPECT_EQ(Input::GetAxis("Vertical"), 1);
}

TEST_F(Inputs, FingersKeepTheirIdsAndOnlyTheFirstWorksTheMouse) {
  // Finger 7's moves wait until its beginning has been seen, then merge into one: from 10 to 15,
  // by 5. Finger 9 ends without having begun and is not reported.
  Post({TouchEvent{7, Began, {10, 0}}, TouchEvent{3, Began, {50, 0}}, TouchEvent{7, Moved, {12, 0}},
        TouchEvent{7, Moved, {15, 0}}, TouchEvent{9, Ended, {1, 0}}});
  EXPECT_EQ(NextPointers(), "7 began at 10 by 0, 3 began at 50 by 0, mouse down 10");
  EXPECT_EQ(NextPointers(), "7 moved at 15 by 5, 3 still at 50 by 0, mouse held 15");

  // Finger 7 ends and begins anew in one burst. Its end gets a frame to itself, and the new touch,
  // coming while finger 3 is down, leaves the mouse free at 16.
  Post(
      {TouchEvent{7, Ended, {16, 0}}, TouchEvent{3, Moved, {40, 0}}, TouchEvent{7, Began, {2, 0}}});
  EXPECT_EQ(NextPointers(), "7 ended at 16 by 1, 3 moved at 40 by -10, mouse up 16");
  EXPECT_EQ(NextPointers(), "3 still at 40 by 0, 7 began at 2 by 0, mouse free 16");

  Input::set_multiTouchEnabled(false);
  // With multi-touch off, finger 1 is not reported, but those already down stay. The interrupt
  // shows one frame after the press of A: it cancels both touches and releases the key.
  Post({TouchEvent{1, Began, {}}, KeyEvent{KeyCode::A}, InterruptEvent{}});
  EXPECT_EQ(NextPointers(), "3 still at 40 by 0, 7 still at 2 by 0, mouse free 16");
  EXPECT_EQ(NextPointers(), "3 canceled at 40 by 0, 7 canceled at 2 by 0, mouse free 16");
  EXPECT_EQ(Edge(KeyCode::A), "up");
  EXPECT_EQ(NextPointers(), "mouse free 16");
}

TEST_F(Inputs, TypedTextLastsAFrameAndACompositionKeepsItsKeys) {
  // Unlike key edges, typing counts a repeated press, so two backspaces arrive. Return comes
  // during the composition and adds nothing to the text.
  Post({TextEvent{"a"}, KeyEvent{KeyCode::Backspace}, KeyEvent{KeyCode::Backspace},
        CompositionEvent{"zhan"}, KeyEvent{KeyCode::Return}});
  RunFrames();
  EXPECT_EQ(Input::get_inputString(), "a\b\b");
  RunFrames();
  EXPECT_EQ(Input::get_inputString(), "");
  EXPECT_EQ(Input::get_compositionString(), "zhan");

  Post({TextEvent{"战"}});
  RunFrames();
  EXPECT_EQ(Input::get_inputString(), "战");
  EXPECT_EQ(Input::get_compositionString(), "");
}

TEST_F(Inputs, TheOnScreenKeyboardTakesAllTypingUntilItEnds) {
  using Status = TouchScreenKeyboard::Status;
  const Ref<TouchScreenKeyboard> first = TouchScreenKeyboard::Open("", false);
  const Ref<TouchScreenKeyboard> keyboard = TouchScreenKeyboard::Open("英", false);
  EXPECT_EQ(first->get_status(), Status::LostFocus);

  // Backspace removes the whole last character, which is several bytes in UTF-8, and leaves the
  // "w". The game sees neither the W key nor the text.
  Post({KeyEvent{KeyCode::W}, TextEvent{"w雄"}});
  Tap(KeyCode::Backspace);
  RunFrames();
  EXPECT_EQ(keyboard->get_text(), "英w");
  EXPECT_FALSE(Input::get_anyKey() || keyboard->get_done());
  EXPECT_EQ(Input::get_inputString(), "");

  // Tab moves the focus on; it is the game's, not the keyboard's.
  Post({KeyEvent{KeyCode::Tab}});
  RunFrames();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Tab));
  EXPECT_EQ(keyboard->get_text(), "英w");

  const std::pair<InputEvent, Status> endings[] = {{KeyEvent{KeyCode::Return}, Status::Done},
                                                   {KeyEvent{KeyCode::Escape}, Status::Canceled},
                                                   {InterruptEvent{}, Status::LostFocus}};
  for (const auto& [event, status] : endings) {
    // The ending before has closed the keyboard, so it is made active again for the next. The key
    // that ends it must not reach the game either.
    keyboard->set_active(true);
    Post({event});
    RunFrames();
    EXPECT_EQ(keyboard->get_status(), status);
    EXPECT_FALSE(TouchScreenKeyboard::get_visible() || Input::get_anyKeyDown());
  }
}

}  // namespace
}  // namespace OrvanEngine
