/*
 * Clicks a GUIButton with posted mouse events, then checks how a GUIScrollView turns its scroll
 * position into the first line that its GUIText shows.
 */
#include "platform/engine/gui/gui_widgets.h"

#include "platform/engine/gui/gui.h"
#include "platform/engine/input/input.h"
#include "support/render/render_test.h"

namespace OrvanEngine {
namespace {

class GUIWidgetsTest : public test::RenderTest {
 protected:
  GUIWidgetsTest() {
    NewPixelCamera();
    GUI::set_font(test::LoadTestFont());
  }
  // The font is set for GUI as a whole and would otherwise stay set after the test.
  ~GUIWidgetsTest() override { GUI::set_font(nullptr); }
};

TEST_F(GUIWidgetsTest, AButtonRaisesItsClickAndAScrollViewShowsAWindowOfItsLines) {
  const Handle<GUIButton> button = NewObject("Button")->AddComponent<GUIButton>();
  button->rect = Rect(4, 4, 40, 20);
  int clicks = 0;
  button->add_onClick([&] { ++clicks; });
  // Press and release go into separate frames and must make one click between them. Mouse
  // positions count from the bottom of the 64-pixel window, rectangles from its top.
  for (const bool down : {true, false}) {
    Input::Post(MouseMoveEvent{{10, 64 - 10}});
    Input::Post(KeyEvent{KeyCode::Mouse0, down});
    RunFrames();
  }
  EXPECT_EQ(clicks, 1);

  const Handle<GUIText> text = NewObject("Text")->AddComponent<GUIText>();
  const Handle<GUIScrollView> view = NewObject("View")->AddComponent<GUIScrollView>();
  // Room for two lines, so first is (1 - position) * (lines - 2): for five lines at 0.5 that is
  // 1.5, rounded to 2. A line break at the end of the text adds no line.
  view->viewport = Rect(0, 30, 64, 2 * GUI::get_lineHeight());
  view->content = text;
  struct Case {
    std::string text;
    float position;
    int lines, first;
  };
  for (const auto& [lines, position, count, first] : {
           Case{"", 0, 0, 0}, Case{"a\nb", 0, 2, 0},  // Fits.
           Case{"a\nb\nc\nd\n", 0, 4, 2},             // The bottom.
           Case{"a\nb\nc\nd\n", 1, 4, 0},             // The top.
           Case{"a\nb\nc\nd\ne", 0.5f, 5, 2},         // Halfway, rounded.
       }) {
    text->text = lines;
    view->RebuildLayout();
    view->set_verticalNormalizedPosition(position);
    EXPECT_EQ(text->LineCount(), count) << lines;
    EXPECT_EQ(text->firstLine, first) << lines;
  }
  // Positions beyond the range of 0 to 1 are clamped.
  view->set_verticalNormalizedPosition(7);
  EXPECT_EQ(view->get_verticalNormalizedPosition(), 1);
  RunFrames();
  window.Keep("gui_widgets");
}

}  // namespace
}  // namespace OrvanEngine
