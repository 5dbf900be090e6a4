// From injected touches, through the input camera and the controls, to the scripts.

#include "platform/engine/input/input.h"
#include "platform/engine/render/screen.h"
#include "script-host/behaviours/message_receivers.h"
#include "support/script/scripted_scene.h"
#include "ui/controls/ui_button_message.h"
#include "ui/controls/ui_checkbox.h"
#include "ui/controls/ui_input.h"
#include "ui/helpers/timed_removal.h"
#include "ui/input/click_remote.h"
#include "ui/input/scene_button.h"
#include "ui/input/ui_camera.h"
#include "ui/panels/ui_panel.h"
#include "ui/screen/auto_screen_scale.h"
#include "ui/screen/change_size_tools.h"
#include "ui/screen/ui_root.h"
#include "ui/text/ui_label.h"

namespace client {
namespace {

using namespace OrvanEngine;

/// One unit of the world is one pixel, and its origin the middle of the screen.
class Controls : public test::ScriptedScene {
 protected:
  Controls() {
    camera->set_orthographic(true);
    camera->set_orthographicSize(Screen::get_height() / 2.0f);
    camera->get_transform()->set_position({0, 0, -100});
    camera->get_gameObject()->AddComponent<UICamera>();
    vm.Publish<UIInput>();
    // The class must be defined before the menu that names it is created. Handlers listed here are
    // recorded, and their names join the control's name to its event.
    vm.Run(R"(Client = {OnlickNotice = function() end}
              Menu = class('A_OnClick', 'B_OnClick', 'A_OnChecked', 'B_OnChecked', 'Name_OnChangeValue',
                           'Name_OnSubmit'))");
    menu = Author("Menu", "Menu");
    menu->get_gameObject()->AddComponent<LuaMessageReceiver>();
    Wake(menu);
  }

  /// An inactive object of the menu that takes touches within 100 x 100 pixels.
  template <class T>
  Handle<T> NewControl(const std::string& name, Vector3 position) {
    const Handle<GameObject> object = NewObject(name, menu->get_gameObject());
    // The control sleeps until Wake, which gives the caller time to fill in the fields it reads
    // when it starts.
    object->SetActive(false);
    object->transform().set_position(position);
    object->AddComponent<BoxCollider>()->set_size({100, 100, 0});
    return object->AddComponent<T>();
  }

  // The object's name picks the handler: a button called B ends up in the menu's B_OnClick.
  void NewButton(const std::string& name, Vector3 position) {
    const auto button = NewControl<UIButtonMessage>(name, position);
    button->target = menu->get_gameObject();
    button->functionName = "OnClick";
    Wake(button);
  }

  // Different finger numbers allow touches to overlap. Frames run after each phase, so that none
  // is merged with the next.
  void Finger(TouchPhase phase, Vector2 at, int finger = 0) {
    Input::Post(
        TouchEvent{.finger = finger, .phase = phase, .position = camera->WorldToScreenPoint(at)});
    RunFrames();
  }

  /// Returns what the scripts heard.
  std::string Stroke(Vector2 from, Vector2 to) {
    Finger(TouchPhase::Began, from);
    Finger(TouchPhase::Moved, to);
    Finger(TouchPhase::Ended, to);
    return TakeCalls();
  }
  std::string Tap(Vector2 at) { return Stroke(at, at); }

  const Handle<Camera> camera = NewObject("Camera")->AddComponent<Camera>();
  Handle<LuaBehaviour> menu;
};

TEST_F(Controls, TheNearestButtonGetsAClickThatIsShortAndNotTooSoon) {
  NewButton("A", {0, 0, 0});
  // This button covers x -10 to 90 and lies one unit nearer to the camera than the first, which
  // covers -50 to 50. At 20 both are hit and the nearer one wins.
  NewButton("B", {40, 0, -1});
  EXPECT_EQ(Tap({-30, 0}), "A_OnClick(self)");
  // The same button, tapped again at once, does not click a second time, while its neighbour
  // answers immediately.
  EXPECT_EQ(Tap({-30, 0}), "");
  EXPECT_EQ(Tap({20, 0}), "B_OnClick(self)");

  // Waiting gets past that pause, so the silence that follows comes from the 30 pixels of movement
  // and not from the earlier tap.
  RunFor(0.4);
  EXPECT_EQ(Stroke({-30, 0}, {-30, 30}), "");
  EXPECT_EQ(Tap({200, 0}), "");
  // Ten pixels are still a click. The finger leaves at -5, where the other button is in front, but
  // the click belongs to the button that was pressed.
  EXPECT_EQ(Stroke({-15, 0}, {-5, 0}), "A_OnClick(self)") << "released over its neighbour";
}

TEST_F(Controls, ASecondFingersTapClicksWhileTheFirstHoldsAStick) {
  NewButton("A", {});
  // The first finger lands beside the button and stays down, moving, for the whole of the second
  // finger's tap.
  Finger(TouchPhase::Began, {-300, -100});
  Finger(TouchPhase::Began, {5, 0}, 1);
  Finger(TouchPhase::Moved, {-250, -100});
  Finger(TouchPhase::Ended, {5, 0}, 1);
  EXPECT_EQ(TakeCalls(), "A_OnClick(self)");
  // Lifting the first finger keeps a held touch from reaching the next test.
  Finger(TouchPhase::Ended, {-250, -100});
}

TEST_F(Controls, AHandlerMayDestroyTheScreenThatWasTouched) {
  NewButton("A", {});
  vm.SetGlobal("menu", menu->get_gameObject());
  // The new function replaces the recorded one and destroys the whole menu, including the button
  // whose click is still being handled.
  vm.Run("function Menu:A_OnClick() GameObject.DestroyImmediate(menu) end");
  Tap({});
  // The second tap falls where the destroyed button was, so a handle left behind in the camera
  // would be used here.
  Tap({});
  // Handles to destroyed objects test as false, so both the menu and the selection must be gone.
  EXPECT_FALSE(menu || UICamera::get_selectedObject());
}

TEST_F(Controls, OptionsUncheckEachOtherAndALongDragIsNoClick) {
  for (const float x : {0.0f, 200.0f}) {
    const auto box = NewControl<UICheckbox>(x == 0 ? "A" : "B", {x, 0, 0});
    box->option = true;
    box->startsChecked = x == 0;
    box->eventReceiver = menu->get_gameObject();
    box->functionName = "OnEventWithMessage";
    Wake(box);
  }
  // Each box reports its starting state when it wakes, checked or not.
  EXPECT_EQ(TakeCalls(), "A_OnChecked(self,true) B_OnChecked(self,false)");
  // Both ends lie within the second box, x 150 to 250, so it is the 50 pixels of travel that spoil
  // the click.
  EXPECT_EQ(Stroke({175, 0}, {225, 0}), "");
  // The box that loses its check reports before the one that gains it.
  EXPECT_EQ(Tap({200, 0}), "A_OnChecked(self,false) B_OnChecked(self,true)");
  EXPECT_EQ(Tap({200, 0}), "");
}

TEST_F(Controls, AFieldCutsTypedTextByWeightAndReportsEachChangeOnce) {
  const auto field = NewControl<UIInput>("Name", {});
  field->label = field->get_gameObject()->AddComponent<UILabel>();
  field->label->set_enabled(false);
  field->label->set_password(true);
  // A Latin letter weighs 1 and a Chinese character 2. The typed text weighs 1 + 2 + 2 + 2 = 7, so
  // the last character is cut to stay within 5.
  field->maxChars = 5;
  field->MsgReceiver = menu->get_gameObject();
  Wake(field);
  RunFrames();

  // The tap selects the field and brings up the screen keyboard, which hides its text because the
  // label is a password.
  Tap({});
  EXPECT_TRUE(TouchScreenKeyboard::Current()->is_secure());
  Input::Post(TextEvent{"a英雄们"});
  RunFrames(5);
  EXPECT_EQ(TakeCalls(), "Name_OnChangeValue(self,a英雄)");

  Input::Post(KeyEvent{KeyCode::Return});
  RunFrames(2);
  EXPECT_EQ(TakeCalls(), "Name_OnSubmit(self,@Name)");
  // Return submits, deselects the field and closes the keyboard, but the text stays.
  EXPECT_FALSE(field->get_selected() || TouchScreenKeyboard::get_visible());
  EXPECT_EQ(field->get_text(), "a英雄");
}

TEST_F(Controls, WithAMouseAndKeysAFieldTakesTypingThroughTheCamera) {
  const auto input = camera->GetComponent<UICamera>();
  input->useTouch = false;
  input->useMouse = input->useKeyboard = true;
  // This is a static member shared by all fields, so it is set back at the end of the test.
  UIInput::uses_screen_keyboard = false;
  const auto field = NewControl<UIInput>("Name", {});
  field->label = field->get_gameObject()->AddComponent<UILabel>();
  field->label->set_enabled(false);
  Wake(field);

  // The click selects the field, Delete takes off the second character, and Escape ends the
  // typing, so the last text goes nowhere.
  const InputEvent events[] = {MouseMoveEvent{camera->WorldToScreenPoint({})},
                               KeyEvent{KeyCode::Mouse0},
                               KeyEvent{KeyCode::Mouse0, false},
                               TextEvent{"英雄"},
                               KeyEvent{KeyCode::Delete},
                               KeyEvent{KeyCode::Escape},
                               TextEvent{"late"}};
  // Frames between the events matter: the field has to be selected before the text arrives.
  for (const InputEvent& event : events) {
    Input::Post(event);
    RunFrames();
  }
  EXPECT_EQ(field->get_text(), "英");
  UIInput::uses_screen_keyboard = true;
}

TEST_F(Controls, AStandInFollowsItsTargetAndPassesClicksOn) {
  NewButton("A", {200, 0, 1});
  // The handler is not in the class's list above, so a recorder for it is added by hand.
  vm.Run("Menu.Guide_ClickEnd = record('Guide_ClickEnd')");
  const auto remote = NewControl<ClickRemote>("Guide", {});
  remote->EndEventReciver = menu;
  Wake(remote);
  remote->set_Target(GameObject::Find("A"));

  EXPECT_EQ(Tap({200, 0}), "A_OnClick(self)");
  // The target hears the click at once, whereas the end of the click is reported in a later frame.
  RunFrames();
  EXPECT_EQ(TakeCalls(), "Guide_ClickEnd(self)");
}

TEST_F(Controls, ABackdropGrowsEvenlyToCoverAWiderScreen) {
  Screen::SetDisplay(2000, 1000, 0);
  const auto backdrop = NewControl<AutoFullScreenScale>("Backdrop", {});
  backdrop->IskeepRate = true;
  Wake(backdrop);
  RunFrames();
  // The screen's ratio is 2, and 2 / (16 / 9) = 1.125. With IskeepRate the height grows by the
  // same factor as the width.
  EXPECT_THAT(backdrop->get_transform()->get_localScale(), test::IsNear({1.125f, 1.125f, 1}));
}

TEST_F(Controls, ACancelledTouchEndsAPressOnTheScene) {
  const auto button = menu->get_gameObject()->AddComponent<SceneButton>();
  button->cam = camera;
  button->receiverBehaviour = menu;
  // The name is added to the end of onDrag and onPressUp to find the menu's functions.
  button->funcPosName = "Map";
  vm.Publish<Vector2>();
  vm.Run("ups = 0 function Menu:onDragMap() end function Menu:onPressUpMap() ups = ups + 1 end");

  Finger(TouchPhase::Began, {});
  Finger(TouchPhase::Canceled, {});
  Finger(TouchPhase::Began, {30, 0});
  EXPECT_EQ(vm.Eval<int>("ups"), 1);
  // The new starting point shows that the second touch began a press of its own, which needs the
  // cancelled one to have ended.
  EXPECT_NEAR(button->initPos.x, 30, 0.01f);
}

TEST_F(Controls, APanelIsFittedBetweenItsMarginsEvenWhileHidden) {
  NewObject("Root")->AddComponent<UIRoot>();
  const auto tool = NewControl<PanelChangeSizeTool>("List", {});
  tool->clipPanel = tool->get_gameObject()->AddComponent<UIPanel>();
  tool->clipPanel->set_clipping(UIDrawCall::Clipping::SoftClip);
  tool->boxCol = tool->GetComponent<BoxCollider>();
  tool->upHeight = 200;
  tool->bottomHeight = 80;

  // The tool is never woken, so the reset has to reach inactive objects below the menu as well.
  UIPanel::ResetPanelSize(*menu->get_gameObject());
  // The second round must change nothing: the extra 40 is measured from the fitted size and does
  // not add up.
  for (int i = 0; i < 2; ++i) tool->SetClipRelationSize(40, -1);
  // Margins of 200 above and 80 below put the centre at (80 - 200) / 2 = -60. The extra 40 is
  // added at the top, which raises the centre by half of it and leaves the lower edge in place.
  EXPECT_EQ(tool->clipPanel->get_clipRange().y, -60 + 20);
  EXPECT_EQ(tool->boxCol->get_size().y, 1280 - 280 + 40);
}

TEST_F(Controls, TimedRemovalCountsFromEachEnabling) {
  const auto toast = NewControl<AutoDisable>("Toast", {});
  toast->waitTime = 1;
  // The second round shows that waking starts a full second again: still there after 0.9, gone
  // after 1.1.
  for (int i = 0; i < 2; ++i) {
    Wake(toast);
    RunFor(0.9);
    EXPECT_TRUE(toast->get_isActiveAndEnabled());
    RunFor(0.2);
    EXPECT_FALSE(toast->get_isActiveAndEnabled());
  }
}

}  // namespace
}  // namespace client
