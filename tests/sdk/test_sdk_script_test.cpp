/*
 * Builds the developer's SDK test screen with four buttons and a scrolling log, clicks through it
 * with posted input, and checks the calls to Java, the logged errors and the position of the log.
 * The fixture fills in the component's fields by hand before the first frame runs. Clicks find the
 * buttons by their place on the screen, so the layout here and the arithmetic in Click have to
 * agree.
 */
#include "sdk/developer/test_sdk_script.h"

#include "platform/android/desktop/desktop_activity.h"
#include "platform/engine/gui/gui.h"
#include "platform/engine/input/input.h"
#include "resources/device/plugin_tool.h"
#include "sdk/platform_sdk_controller.h"
#include "support/android/java_recorder.h"
#include "support/driver/driver.h"
#include "support/engine/engine_test.h"
#include "support/render/render_test.h"
#include "support/scoped_settings.h"

namespace client {
namespace {

using namespace OrvanEngine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kSide = 256;

class TestSdkScene : public test::EngineTest {
 protected:
  TestSdkScene() {
    test::StartDriver(vm);
    vm.Run("PlatformHandler = setmetatable({}, {__index = function() return function() end end})");
    PluginTool::SharedInstance()->Init();
    GUI::set_font(test::LoadTestFont());
    const Handle<GameObject> screen = NewObject("Screen");
    scene = screen->AddComponent<TestSDKScript>();
    int row = 0;
    // The order in this list gives each button its row, which Click takes: Init is 0, Login 1,
    // EnterGame 2 and LogOutGame 3.
    for (Handle<GUIButton>* button : {&scene->initButton, &scene->loginButton,
                                      &scene->enterGameButton, &scene->logOutGameButton}) {
      *button = NewObject("Button")->AddComponent<GUIButton>();
      (*button)->rect = Rect(10, 10 + 40.f * row++, 120, 30);
    }
    scene->initButton->caption = "Init";
    scene->loginButton->caption = "Login";
    scene->enterGameButton->caption = "EnterGame";
    scene->logOutGameButton->caption = "LogOutGame";
    scene->logText = NewObject("Log")->AddComponent<GUIText>();
    scene->scrollView = NewObject("View")->AddComponent<GUIScrollView>();
    // The view is exactly two lines high, which the last check of the test counts on.
    scene->scrollView->viewport = Rect(10, 180, 236, 2 * GUI::get_lineHeight());
    scene->scrollView->content = scene->logText;
  }
  ~TestSdkScene() override {
    GUI::set_font(nullptr);
    FrameLoop::Shutdown();
  }

  static void Click(int row) {
    // A button starts at y 10 + 40 * row and is 30 high, so 25 + 40 * row is its middle; for row 2
    // that is 105.
    const Vector2 at(60, 25 + 40.f * row);
    for (const bool down : {true, false}) {
      // The layout counts y from the top and the mouse from the bottom, so row 0 at 25 is posted
      // as 256 - 25 = 231. Press and release each get a frame of their own.
      Input::Post(MouseMoveEvent{{at.x, kSide - at.y}});
      Input::Post(KeyEvent{KeyCode::Mouse0, down});
      RunFrames();
    }
  }

  const DesktopActivity activity;
  const test::ScopedSettings settings{R"({"publisher": {"gameId": "82"}})"};
  test::ScriptVm vm;
  test::JavaRecorder java;
  test::OffscreenWindow window{kSide, kSide};
  Handle<TestSDKScript> scene;
};

TEST_F(TestSdkScene, ButtonsCallTheSdkAndTheLogScrollsToItsLastLine) {
  RunFrames();
  ASSERT_TRUE(PlatformSDKController::mSelf);
  EXPECT_THAT(TestSDKScript::get_LogText(), testing::EndsWith("初始化完成:\r\n"));
  java.TakeCalls();

  // The game id is the publisher's, whose adaptor traces each call as an error.
  Click(0);
  EXPECT_THAT(java.TakeCalls(), Contains(HasSubstr(R"("gid": "82")")));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("JXSDKAdaptor.ZMSDKInit"));
  Click(2);  // The publisher wants a role, which the test identifiers are not.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(R"("roleId" is missing)")));
  Click(3);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("JXSDKAdaptor.ZMSDKLogout"));
  EXPECT_EQ(EnterGameJsonItem().ToJson(), R"({"userId":"10001","serverId":1})");

  // Moves the view to its top, so that the new lines have something to scroll away from.
  scene->scrollView->set_verticalNormalizedPosition(1);

  for (const char* line : {"one", "two", "three"}) TestSDKScript::Log(line);
  RunFrames();
  EXPECT_EQ(scene->logText->text, TestSDKScript::get_LogText());
  EXPECT_EQ(scene->logText->firstLine, 0);
  // The frame before showed the new text with the view still at the top; it takes this second one
  // to bring the view to the end.
  RunFrames();
  window.Keep("test_sdk_script");
  EXPECT_EQ(scene->scrollView->get_verticalNormalizedPosition(), 0);
  // With two lines in view, the last line is visible when the first one shown is LineCount() - 2.
  EXPECT_EQ(scene->logText->firstLine, scene->logText->LineCount() - 2);
}

}  // namespace
}  // namespace client
