// The typewriter, the countdown, the three-colour label and the dialogue box that types.

#include <utility>
#include <vector>

#include "platform/engine/input/input.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/scene/time.h"
#include "script-host/behaviours/message_receivers.h"
#include "support/script/scripted_scene.h"
#include "support/ui/block_font.h"
#include "support/ui/ui_test.h"
#include "ui/controls/click_dialog.h"
#include "ui/input/ui_camera.h"
#include "ui/text/time_label.h"
#include "ui/text/typewriter_effect.h"
#include "ui/text/ui_color_label.h"
#include "ui/text/ui_label.h"

namespace client {
namespace {

using namespace OrvanEngine;
using testing::ElementsAre;
using testing::HasSubstr;

/// A screen whose script hears what the effects tell it.
class LabelEffects : public test::ScriptedScene {
 protected:
  LabelEffects() {
    // The font belongs to a shared instance that outlives the test, so the destructor has to take
    // it away again.
    UIFont::CreateInstance()->set_TrueTypeFont(test::MakeBlockFont());
    vm.Publish<TypewriterEffect>();
    vm.Run(R"(Screen = class('Line_Event', 'Clock_OnTimeLabelCallBack', 'Ring', 'DialogOver'))");
    screen = Author("Screen", "Screen");
    // This receiver passes messages sent to the screen's object on to the script class, where
    // TakeCalls can read them.
    screen->get_gameObject()->AddComponent<LuaMessageReceiver>();
    Wake(screen);
  }
  ~LabelEffects() override { UIFont::CreateInstance()->set_TrueTypeFont(nullptr); }

  /// An inactive line of text that will type itself out.
  Handle<TypewriterEffect> NewTypewriter(const std::string& text) {
    const Handle<GameObject> line = NewObject("Line", screen->get_gameObject());
    // Kept inactive so that a test can still change fields before Wake starts the typing. The
    // typewriter must be on the same object as its label.
    line->SetActive(false);
    line->AddComponent<UILabel>()->set_text(text);
    const Handle<TypewriterEffect> typewriter = line->AddComponent<TypewriterEffect>();
    typewriter->EventReceiver = screen->get_gameObject();
    return typewriter;
  }

  /// Each text that the label came to show, with the time at which it did.
  static std::vector<std::pair<std::string, double>> Typed(Handle<TypewriterEffect> typewriter,
                                                           double seconds) {
    constexpr double kStep = 0.001;
    const Handle<UILabel> label = typewriter->GetComponent<UILabel>();
    std::vector<std::pair<std::string, double>> shown;
    const double start = Time::get_time();
    for (double t = 0; t < seconds; t += kStep) {
      RunFrames(1, kStep);
      // The first frame is recorded whatever it shows; after that an entry is added only when the
      // text changes, so a letter that never appears alone leaves no entry.
      if (shown.empty() || shown.back().first != label->get_text()) {
        shown.emplace_back(label->get_text(), Time::get_time() - start);
      }
    }
    return shown;
  }

  Handle<LuaBehaviour> screen;
};

MATCHER_P2(ShownAt, text, seconds, "") {
  // The tolerance allows for frames of 0.001 seconds and stays far below the 0.025 between
  // letters.
  return arg.first == text && std::abs(arg.second - seconds) < 0.0025;
}

TEST_F(LabelEffects, AStopWaitsFourLettersAndASymbolTakesOneStep) {
  const auto plain = NewTypewriter("Hi! OK");
  Wake(plain);
  // Letters come 0.025 seconds apart, 40 a second. After the exclamation mark the next character
  // takes four times as long, from 0.051 to 0.151.
  EXPECT_THAT(Typed(plain, 0.25), ElementsAre(ShownAt("H", 0.001), ShownAt("Hi", 0.026),
                                              ShownAt("Hi!", 0.051), ShownAt("Hi! ", 0.151),
                                              ShownAt("Hi! O", 0.176), ShownAt("Hi! OK", 0.201)));
}

TEST_F(LabelEffects, ColoursAreRevealedWholeAndTheScreenHearsOnceAtTheEnd) {
  const auto typewriter = NewTypewriter("[ff0000]ab[-]");
  typewriter->charsPerSecond = 0;  // Taken as 1.
  Wake(typewriter);
  std::vector<std::string> texts;
  for (const auto& [text, at] : Typed(typewriter, 2.2)) texts.push_back(text);
  // A colour code appears in one piece; half of one, such as "[ff", would be shown to the player
  // as plain text.
  EXPECT_THAT(texts, ElementsAre("[ff0000]", "[ff0000]a", "[ff0000]ab", "[ff0000]ab[-]"));
  EXPECT_EQ(typewriter->charsPerSecond, 1);
  EXPECT_TRUE(typewriter->HasDone());
  // The extra frames give a second Line_Event the chance to arrive, which the exact comparison
  // would catch.
  RunFrames(3);
  EXPECT_EQ(TakeCalls(), "Line_Event(self,@Line)");
}

TEST_F(LabelEffects, AHalfTypedLineGoesOnWhereItStoppedAndResetsToTheWholeText) {
  const auto typewriter = NewTypewriter("abcdef");
  Wake(typewriter);
  // At 40 characters a second, each of these frames types one letter.
  RunFrames(3, 1.0 / 40);
  const Handle<UILabel> label = typewriter->GetComponent<UILabel>();
  ASSERT_EQ(label->get_text(), "abc");

  // The label holds only "abc" now, so the typewriter must remember the whole text itself; taking
  // it from the label again on waking would lose "def".
  typewriter->get_gameObject()->SetActive(false);
  typewriter->get_gameObject()->SetActive(true);
  RunFrames(20, 1.0 / 40);
  EXPECT_EQ(label->get_text(), "abcdef");

  typewriter->Reset();
  RunFrames(2, 1.0 / 40);
  EXPECT_EQ(label->get_text(), "ab") << "from the first character of the whole text";
  EXPECT_FALSE(typewriter->HasDone());
}

TEST_F(LabelEffects, TypesTheTextAsTheLabelWrapsItAndALineBreakAsTwoCharacters) {
  const auto typewriter = NewTypewriter("abcdefgh");
  const Handle<UILabel> label = typewriter->GetComponent<UILabel>();
  label->set_FontSize(20);
  label->set_lineWidth(40);  // Two ems: four letters of the block font.
  Wake(typewriter);
  std::vector<std::string> texts;
  for (const auto& [text, at] : Typed(typewriter, 0.3)) texts.push_back(text);
  // The break falls after four letters because the text is wrapped before it is typed. No entry
  // ends in a line feed: the break only becomes visible together with the "e" after it.
  EXPECT_THAT(texts, ElementsAre("a", "ab", "abc", "abcd", "abcd\ne", "abcd\nef", "abcd\nefg",
                                 "abcd\nefgh"));
}

TEST_F(LabelEffects, ResetWithoutALabelOnlyLogs) {
  const Handle<GameObject> bare = NewObject("Bare");
  const auto typewriter = bare->AddComponent<TypewriterEffect>();
  typewriter->Reset();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("typeWriteEffect Not Label objName:Bare")));
  // Without a label there is nothing to type, so later frames must neither fail nor mark the text
  // as done.
  RunFrames(2);
  EXPECT_FALSE(typewriter->HasDone());
}

/// A chain of two boxes of talk, tapped through the input camera.
TEST_F(LabelEffects, ADialogueBoxFinishesItsTypingBeforeItAdvances) {
  const Handle<Camera> camera = NewObject("Camera")->AddComponent<Camera>();
  camera->set_orthographic(true);
  // Half the screen's height makes one world unit equal one pixel.
  camera->set_orthographicSize(Screen::get_height() / 2.0f);
  camera->get_transform()->set_position({0, 0, -100});
  camera->get_gameObject()->AddComponent<UICamera>();
  vm.Run("Client = {OnlickNotice = function() end}");
  const auto tap = [&] {
    // Press and release are posted in separate frames, so that the input camera sees a touch begin
    // before it ends.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
      // Both boxes lie at the origin, so one point serves for all taps. The second box is inactive
      // until the first has advanced and cannot take its taps.
      Input::Post(TouchEvent{.phase = phase, .position = camera->WorldToScreenPoint(Vector2())});
      RunFrames();
    }
    RunFor(0.4);
  };

  std::vector<Handle<ClickDialog>> boxes;
  for (const char* talk : {"A long line of talk.", "And a last one."}) {
    const auto typewriter = NewTypewriter(talk);
    typewriter->get_gameObject()->AddComponent<BoxCollider>()->set_size({200, 100, 0});
    const auto box = typewriter->get_gameObject()->AddComponent<ClickDialog>();
    box->TypeWriteObj = typewriter;
    box->ThisDialog = typewriter->get_gameObject();
    box->LuaReciver = screen;
    boxes.push_back(box);
  }
  // The second box gets no successor, which makes it the end of the chain.
  boxes[0]->NextDialog = boxes[1]->get_gameObject();
  Wake(boxes[0]);
  RunFrames(2);

  // Only two frames have passed, so the line is still being typed. This tap completes it and
  // reports its end, but the box stays; the next one closes the box and opens its successor.
  tap();
  EXPECT_EQ(boxes[0]->GetComponent<UILabel>()->get_text(), "A long line of talk.");
  EXPECT_EQ(TakeCalls(), "Line_Event(self,@Line)");
  tap();
  EXPECT_FALSE(boxes[0]->get_gameObject()->get_activeSelf());
  EXPECT_TRUE(boxes[1]->GetComponent<TypewriterEffect>()->IsWriting);
  tap();
  EXPECT_EQ(boxes[1]->GetComponent<UILabel>()->get_text(), "And a last one.");
  // Throws away the second line's own Line_Event, so that the last check sees just the end of the
  // dialogue.
  TakeCalls();
  tap();
  EXPECT_EQ(TakeCalls(), "DialogOver(self)");
}

TEST_F(LabelEffects, ACountdownShowsWholeSecondsAndCallsBackASecondAfterZero) {
  const Handle<GameObject> clock = NewObject("Clock", screen->get_gameObject());
  clock->SetActive(false);
  const auto label = clock->AddComponent<UILabel>();
  const auto countdown = clock->AddComponent<TimeLabel>();
  countdown->target = screen->get_gameObject();
  Wake(countdown);

  // 90000 seconds are a day and an hour, shown without minutes or seconds; 3725 are 1 hour, 2
  // minutes and 5 seconds.
  for (const auto& [seconds, shown] : {std::pair(90000, "1天01小时"), {3725, "01:02:05"}}) {
    countdown->ShowTime(seconds);
    EXPECT_EQ(label->get_text(), shown);
  }
  countdown->ShowTime(3);
  std::vector<std::string> texts = {label->get_text()};
  // The limit of 20 quarters, 5 seconds, ends the loop even if the countdown never stops. It
  // should stop after 16, at 3 - 4 = -1.
  for (int quarter = 0; quarter < 20 && countdown->IsRuning; ++quarter) {
    RunFrames(1, 0.25);
    if (texts.back() != label->get_text()) texts.push_back(label->get_text());
    if (countdown->IsRuning) {
      EXPECT_EQ(TakeCalls(), "");
    }
  }
  EXPECT_THAT(texts, ElementsAre("00:00:03", "00:00:02", "00:00:01", "00:00:00"));
  EXPECT_LE(countdown->m_CurTime, -1);
  // The overshoot past -1 is at most one frame of 0.25 seconds, with a little room for rounding.
  EXPECT_GT(countdown->m_CurTime, -1.3);
  EXPECT_EQ(TakeCalls(), "Clock_OnTimeLabelCallBack(self)");

  countdown->functionName = "Ring";
  // A countdown from zero calls back at once, without the extra second, and functionName replaces
  // the default callback name.
  countdown->ShowTime(0);
  EXPECT_EQ(TakeCalls(), "Ring(self)");

  // Frames that cross a second by less than half a millisecond show the second that they entered.
  countdown->ShowTime(2);
  RunFrames(1, 0.0004);
  EXPECT_EQ(label->get_text(), "00:00:01");
  // The time goes from 1.9996 to 0.9996, which is shown as 0. That is still above -1, so no
  // callback is due.
  RunFrames(4, 0.25);
  EXPECT_EQ(label->get_text(), "00:00:00");
  EXPECT_EQ(TakeCalls(), "");
}

class ThreeColourLabel : public test::UiTest {};

TEST_F(ThreeColourLabel, SplitsEachGlyphAtItsMiddleColour) {
  const auto label = Add<UIColorLabel>();
  label->set_FontSize(20);
  label->set_text("ab");
  label->set_TopColor(Color::get_red());
  label->set_MiddleColor(Color::get_green());
  label->set_BottomColor(Color::get_blue());
  const UIGeometry plain = FillOf(*label);
  ASSERT_EQ(plain.verts.size, 16) << "two quads for each glyph";
  int green = 0;
  for (const Color& color : plain.cols) green += color == Color::get_green();
  // Each glyph has four green corners: the top two of its lower quad and the bottom two of its
  // upper quad. Two glyphs make 8.
  EXPECT_EQ(green, 8);

  label->set_effectStyle(UILabel::Effect::Outline8);
  // 32 corners are two copies of the 16, the shadow and the text; the plain outline below has five
  // copies, 80.
  EXPECT_EQ(FillOf(*label).verts.size, 32) << "drawn as a shadow";
  label->set_effectStyle(UILabel::Effect::Outline);
  EXPECT_EQ(FillOf(*label).verts.size, 80);
}

}  // namespace
}  // namespace client
