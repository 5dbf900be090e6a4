#include "platform/engine/gui/gui.h"

#include "platform/engine/gui/gui_behaviour.h"
#include "platform/engine/input/input.h"
#include "support/render/render_test.h"

namespace OrvanEngine {
namespace {

using test::Shows;

/// A button over a text area, and a label that counts the clicks.
class Panel final : public GUIBehaviour {
 public:
  int clicks = 0;
  std::string text = "12";

 protected:
  void OnGUI() override {
    if (GUI::Button(Rect(4, 4, 56, 20), "播放")) ++clicks;
    text = GUI::TextArea(Rect(4, 30, 56, 20), text);
    GUI::Label(Rect(4, 50, 56, 14), "clicks " + std::to_string(clicks));
  }
};

class GUITest : public test::RenderTest {
 protected:
  GUITest() {
    NewPixelCamera();
    GUI::set_font(test::LoadTestFont());
  }
  ~GUITest() override { GUI::set_font(nullptr); }

  // Screen positions from the top left, as the controls take them.
  static void Click(float x, float y) {
    Input::Post(MouseMoveEvent{{x, 64 - y}});
    Input::Post(KeyEvent{KeyCode::Mouse0, true});
    RunFrames();
    Input::Post(KeyEvent{KeyCode::Mouse0, false});
    RunFrames();
  }

  const Handle<Panel> panel = NewObject("Panel")->AddComponent<Panel>();
};

TEST_F(GUITest, AButtonCountsClicksOnItAndATextAreaTakesTheKeysOnceClicked) {
  RunFrames();
  window.Keep("gui");
  EXPECT_THAT(window.Pixel(6, 64 - 6), Shows(GUI::backgroundColor * GUI::backgroundColor.a, 3));
  EXPECT_THAT(window.Pixel(2, 64 - 6), Shows(Color::get_black()));
  int lit = 0;  // The caption's strokes, on the button.
  for (int x = 4; x < 60; ++x) {
    for (int y = 64 - 24; y < 64 - 4; ++y) lit += window.Pixel(x, y).r > 200;
  }
  EXPECT_GT(lit, 10);

  Click(30, 14);
  EXPECT_EQ(panel->clicks, 1);
  Click(30, 60);  // Beside the button.
  Input::Post(MouseMoveEvent{{30, 64 - 14}});
  Input::Post(KeyEvent{KeyCode::Mouse0, true});
  RunFrames();
  Input::Post(MouseMoveEvent{{30, 64 - 60}});  // Let go elsewhere.
  Input::Post(KeyEvent{KeyCode::Mouse0, false});
  RunFrames();
  EXPECT_EQ(panel->clicks, 1);

  Input::Post(TextEvent{"ab"});
  RunFrames();
  EXPECT_EQ(panel->text, "12");  // Not yet the keyboard's.
  Click(30, 40);
  Input::Post(TextEvent{"a好"});
  RunFrames();
  Input::Post(KeyEvent{KeyCode::Backspace, true});
  Input::Post(KeyEvent{KeyCode::Backspace, false});
  RunFrames();
  EXPECT_EQ(panel->text, "12a");
  window.Keep("gui_typed");
}

/// A window whose button counts its clicks.
class WindowPanel final : public GUIBehaviour {
 public:
  int clicks = 0;
  int id = -1;

 protected:
  void OnGUI() override {
    GUI::Window(
        7, Rect(20, 8, 40, 50),
        [this](int window) {
          id = window;
          if (GUI::Button(Rect(4, 24, 30, 20), "x")) ++clicks;
        },
        "w");
  }
};

TEST_F(GUITest, AWindowPlacesItsControlsFromItsOwnCorner) {
  panel->set_enabled(false);
  const Handle<WindowPanel> windowed = NewObject("Window")->AddComponent<WindowPanel>();
  RunFrames();
  EXPECT_EQ(windowed->id, 7);
  EXPECT_THAT(window.Pixel(22, 64 - 50), Shows(GUI::backgroundColor * GUI::backgroundColor.a, 3));
  EXPECT_THAT(window.Pixel(18, 64 - 50), Shows(Color::get_black()));

  Click(14, 42);  // Where the button would be, placed from the screen's corner.
  EXPECT_EQ(windowed->clicks, 0);
  Click(39, 42);
  EXPECT_EQ(windowed->clicks, 1);
}

}  // namespace
}  // namespace OrvanEngine
