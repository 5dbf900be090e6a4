// A settings screen, authored as a game would: a volume slider and a group of radio buttons, driven
// by touches and keys through the input camera, and reporting to the screen's script.

#include "platform/engine/input/input.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/scene/frame_loop.h"
#include "platform/engine/scene/time.h"
#include "script-host/behaviours/lua_message.h"
#include "script-host/behaviours/message_receivers.h"
#include "support/resources/test_pack.h"
#include "support/script/scripted_scene.h"
#include "support/ui/block_font.h"
#include "ui/common/vexa_tools.h"
#include "ui/controls/radio_button_kinds.h"
#include "ui/controls/ui_radio_button.h"
#include "ui/controls/ui_slider.h"
#include "ui/input/ui_camera.h"
#include "ui/sprites/ui_filled_sprite.h"
#include "ui/text/ui_font.h"
#include "ui/text/ui_label.h"

namespace client {
namespace {

using namespace OrvanEngine;

// The slider's 0 end is at (-100, 200) and its 1 end at (100, 200). The three choices stand at
// x -150, 0 and 150 on y 0, and the quality choices on y -150.
constexpr char kSettings[] = R"({"name": "Settings", "components": [
    {"class": "UIPanel"},
    {"class": "LuaBehaviour", "ScriptName": "Settings"},
    {"class": "LuaMessageReceiver"}],
  "children": [
    {"name": "Volume", "position": [-100, 200, 0], "components": [
       {"class": "BoxCollider", "center": [100, 0, 0], "size": [200, 40, 0]},
       {"class": "UISlider", "foreground": "./Bar", "thumb": "./Thumb", "eventReceiver": "..",
        "functionName": "OnEventWithMessage"}],
     "children": [
       {"name": "Bar", "components": [{"class": "UISprite", "mPivot": "Left", "mWidth": 200}]},
       {"name": "Thumb", "position": [200, 0, -1], "components": [
          {"class": "BoxCollider", "size": [30, 30, 0]}]}]},
    {"name": "Modes", "children": [
       {"template": "UI/Prefab/Choice.prefab", "name": "Easy", "position": [-150, 0, 0],
        "components": [{"class": "UIRadioButton", "Startstate": true, "user_data_recvs": ["/"]}]},
       {"template": "UI/Prefab/Choice.prefab", "name": "Fair", "position": [0, 0, 0],
        "components": [{"class": "UIRadioButton", "user_data_recvs": ["/"]}]},
       {"template": "UI/Prefab/Choice.prefab", "name": "Hard", "position": [150, 0, 0],
        "components": [{"class": "UIRadioButton", "user_data_recvs": ["/"]}]}]},
    {"name": "Quality", "position": [0, -150, 0], "children": [
       {"template": "UI/Prefab/Choice.prefab", "name": "Low", "position": [-150, 0, 0],
        "components": [{"class": "UIRadioButton", "user_data_recvs": ["/"]}]},
       {"template": "UI/Prefab/Choice.prefab", "name": "High", "position": [150, 0, 0],
        "components": [{"class": "UIRadioButton", "user_data_recvs": ["/"]}]}]}]})";

// The choices in kSettings start from this template and add their own receivers to its button. No
// field names the children, yet the tests read target, LblTarget and TopLight, so the button has
// to find them here itself.
constexpr char kChoice[] = R"({"components": [
    {"class": "BoxCollider", "size": [100, 100, 0]},
    {"class": "UIRadioButton", "ActiveSprite": "on", "UnactiveSprite": "off",
     "user_data_send_name": "OnClick", "userDataIsGo": true}],
  "children": [
    {"name": "Mark", "components": [{"class": "UISprite"}]},
    {"name": "Name", "components": [{"class": "UILabel"}]},
    {"name": "Highlight", "components": [{"class": "UISprite"}]}]})";

// Loads the settings screen in front of an orthographic input camera, where one world unit is one
// pixel. Tests move fingers and keys, then read from TakeCalls which script handlers ran. Reading
// empties the record, so a test that ignores the calls made during loading has to take them first.
class Choices : public test::ScriptedScene {
 protected:
  Choices() {
    Input::Reset();  // A touch that an earlier test left held would hide ours.
    UIFont::CreateInstance()->set_TrueTypeFont(test::MakeBlockFont());
    camera->set_orthographic(true);
    camera->set_orthographicSize(Screen::get_height() / 2.0f);
    camera->get_transform()->set_position({0, 0, -100});
    // Keys are off unless asked for, and the arrow keys of the slider test come through this
    // camera.
    camera->get_gameObject()->AddComponent<UICamera>()->useKeyboard = true;
    vm.Publish<UISlider>();
    // The prefab names the script class Settings, so the class must exist before the screen is
    // loaded. A handler's name joins the sender's name to the event: Fair and OnClick give
    // Fair_OnClick.
    vm.Run(R"(Client = {OnlickNotice = function() end}
              Settings = class('Volume_OnChangeValue', 'Easy_OnClick', 'Fair_OnClick',
                               'Hard_OnClick', 'Low_OnClick', 'High_OnClick', 'Word_Picked',
                               'Tab_Picked'))");
    screen = VEXATools::AddChildByPath("Settings", nullptr);
    slider = GameObject::Find("Volume")->GetComponent<UISlider>();
    // Easy starts active and reports it by the end of these frames, so every test begins with
    // Easy_OnClick waiting in the record.
    RunFrames();
  }

  ~Choices() override {
    FrameLoop::Shutdown();  // Its labels would look for the default font, which is not there.
    // The font object is shared between tests, so the block font must not stay in it.
    UIFont::CreateInstance()->set_TrueTypeFont(nullptr);
  }

  // Takes a world position and turns it into the screen point that a touch carries. Frames run
  // after each phase, so that the camera sees the phases one after the other.
  void Finger(TouchPhase phase, Vector2 at) {
    Input::Post(TouchEvent{.phase = phase, .position = camera->WorldToScreenPoint(at)});
    RunFrames();
  }
  // Returns what was recorded since the last reading, which may include calls from before the
  // stroke.
  std::string Stroke(Vector2 from, Vector2 to) {
    Finger(TouchPhase::Began, from);
    Finger(TouchPhase::Moved, to);
    Finger(TouchPhase::Ended, to);
    return TakeCalls();
  }
  std::string Tap(Vector2 at) { return Stroke(at, at); }
  // Press and release are handled in separate frames, and the calls from both are returned.
  std::string Key(KeyCode key) {
    Input::Post(KeyEvent{key});
    RunFrames();
    Input::Post(KeyEvent{key, false});
    RunFrames();
    return TakeCalls();
  }

  // The search is by name over the whole scene, so choices need different names even in different
  // groups.
  static Handle<UIRadioButton> Choice(const std::string& name) {
    return GameObject::Find(name)->GetComponent<UIRadioButton>();
  }
  static std::string Shown(const std::string& name) {
    return Choice(name)->target->get_spriteName();
  }

  // Members are built in this order before the constructor's body runs, so the prefabs are in
  // place when it loads the screen. They are destroyed after the destructor's body, in reverse.
  test::TestPack pack{
      {{"UI/Prefab/Settings.prefab.json", kSettings}, {"UI/Prefab/Choice.prefab.json", kChoice}}};
  const Handle<Camera> camera = NewObject("Camera")->AddComponent<Camera>();
  Handle<GameObject> screen;
  Handle<UISlider> slider;
};

TEST_F(Choices, ASliderFollowsTheFingerAndItsThumbAndReportsEachNewValueOnce) {
  EXPECT_EQ(TakeCalls(), "Easy_OnClick(self)") << "a fresh slider shows nothing new";

  // The bar runs from x -100 to 100, so the value is (x + 100) / 200: at 50 that is 0.75. A report
  // on the press itself would have shown up here as a 0.5.
  EXPECT_EQ(Stroke({0, 200}, {50, 200}), "Volume_OnChangeValue(self,0.75)")
      << "a press on the bar waits for the finger to move";
  EXPECT_EQ(slider->foreground->get_drawRegion(), Vector4(0, 0, 0.75f, 1));
  // The thumb moves in the slider's own space, from 0 to the bar's 200 units: 0.75 * 200 = 150.
  EXPECT_FLOAT_EQ(slider->thumb->get_localPosition().x, 150);

  EXPECT_EQ(Stroke({50, 200}, {-50, 200}), "Volume_OnChangeValue(self,0.25)") << "by its thumb";
  // The finger ends far beyond the bar, and (400 + 100) / 200 = 2.5 is cut to 1.
  EXPECT_EQ(Stroke({-50, 200}, {400, 200}), "Volume_OnChangeValue(self,1)");
  EXPECT_EQ(Stroke({400, 200}, {500, 200}), "") << "the finger has left the slider";

  // The tap leaves the value at 1 but selects the slider, which is what sends the arrow keys to
  // it. One key press then takes off 0.125.
  Tap({-90, 200});
  EXPECT_EQ(UICamera::get_selectedObject(), slider->get_gameObject());
  EXPECT_EQ(Key(KeyCode::LeftArrow), "Volume_OnChangeValue(self,0.875)");
  EXPECT_EQ(Key(KeyCode::UpArrow), "") << "a horizontal slider";

  // The thumb now stands at 0.875, that is x 75, so a tap at -50 meets the bar alone.
  slider->pressSetsValue = true;
  EXPECT_EQ(Tap({-50, 200}), "Volume_OnChangeValue(self,0.25)") << "a tap on the bar, if asked";
  EXPECT_EQ(Tap({400, 200}), "") << "beside it";
}

TEST_F(Choices, ScriptsStepAndAnimateASliderOnGameTime) {
  TakeCalls();
  vm.SetGlobal("slider", slider);
  // Scripts write a field by calling it with the new value; in C++ numberOfSteps is a plain
  // member.
  vm.Run("slider:numberOfSteps(5)");
  // Five steps mean the values 0, 0.25, 0.5, 0.75 and 1. A half goes to the even step: 0.625 * 4 =
  // 2.5 becomes 2 and shows 0.5, while 0.875 * 4 = 3.5 becomes 4 and shows 1.
  const std::pair<float, float> steps[] = {{0.6f, 0.5f}, {0.625f, 0.5f}, {0.875f, 1}, {1.3f, 1}};
  for (const auto& [asked, shown] : steps) {
    vm.Run(fmt::format("slider:set_sliderValue({})", asked));
    EXPECT_FLOAT_EQ(vm.Eval<float>("slider:get_sliderValue()"), shown) << asked;
  }
  EXPECT_FLOAT_EQ(slider->get_RawValue(), 1);
  TakeCalls();

  // The arguments are start, end and seconds. The start value is set and reported within the call,
  // before a frame has run.
  vm.Run("slider:PlayAddSlider(0, 1, 2)");
  EXPECT_EQ(TakeCalls(), "Volume_OnChangeValue(self,0)");
  // The extra 0.2 seconds make sure that the end is reached. Many frames pass, but a report comes
  // just when the stepped value changes, which makes four.
  RunFor(2.2);
  EXPECT_EQ(TakeCalls(),
            "Volume_OnChangeValue(self,0.25) Volume_OnChangeValue(self,0.5) "
            "Volume_OnChangeValue(self,0.75) Volume_OnChangeValue(self,1)");

  // Frames keep running at scale 0 while game time does not advance, so the slider stays at its
  // start value.
  Time::set_timeScale(0);
  vm.Run("slider:PlayAddSlider(1, 0, 1)");
  RunFor(2);
  EXPECT_FLOAT_EQ(slider->get_sliderValue(), 1) << "still while the game stands still";
  // The scale is global, so it is put back. A duration of 0 then jumps straight to the end value.
  Time::set_timeScale(1);
  vm.Run("slider:PlayAddSlider(1, 0, 0)");
  EXPECT_FLOAT_EQ(slider->get_sliderValue(), 0) << "at once";
}

TEST_F(Choices, AnAnimatedSliderCountsItsTimeFromTheCall) {
  slider->numberOfSteps = 5;
  // Asked for in a long frame, most of which had passed by then.
  FrameLoop::Post([&] { slider->PlayAddSlider(0.5f, 1, 1); });
  // The posted call runs inside this 0.1 second frame, whose length must not count. After 0.2
  // seconds the raw value is 0.6, which is 2.4 steps and shows 0.5. Counting the long frame would
  // give 0.65, or 2.6 steps, and show 0.75 too early.
  RunFrames(1, 0.1);
  RunFor(0.2);
  EXPECT_FLOAT_EQ(slider->get_sliderValue(), 0.5f) << "0.6 is shown as 0.5";
  RunFor(0.1);
  EXPECT_FLOAT_EQ(slider->get_sliderValue(), 0.75f);
}

TEST_F(Choices, WithoutAForegroundASliderStillKeepsAndReportsItsValue) {
  GameObject::Destroy(slider->foreground->get_gameObject());
  // Destroy takes effect at the end of a frame, so the slider loses its bar here and not on the
  // line above.
  RunFrames();
  TakeCalls();
  slider->Set(0.375f);
  EXPECT_EQ(TakeCalls(), "Volume_OnChangeValue(self,0.375)");
  // The thumb keeps its authored 200 instead of moving to 75, because the bar's width is what its
  // place is computed from.
  EXPECT_FLOAT_EQ(slider->thumb->get_localPosition().x, 200) << "nothing to measure it by";
}

TEST_F(Choices, AFilledSliderFillsItsSpriteAndMayTurnItsThumbAround) {
  const auto object = NewObject("Charge", screen);
  // The object sleeps while its parts are connected, so that the slider first wakes with its
  // fields set.
  object->SetActive(false);
  const auto fill = NewObject("Fill", object)->AddComponent<UIFilledSprite>();
  const auto thumb = NewObject("Tip", object);
  const auto filled = object->AddComponent<UIFilledSlider>();
  filled->foreground = fill;
  filled->thumb = thumb->get_transform();
  filled->Reverse = true;
  object->SetActive(true);
  filled->Set(0.25f);
  EXPECT_FLOAT_EQ(fill->get_fillAmount(), 0.25f);
  // A quarter of 100 units, negative because Reverse is on.
  EXPECT_FLOAT_EQ(thumb->get_transform()->get_localPosition().x, -25);
}

TEST_F(Choices, OneChoiceOfAGroupIsActiveAndOnlyANewOneIsSent) {
  EXPECT_EQ(TakeCalls(), "Easy_OnClick(self)");
  EXPECT_EQ(Shown("Easy"), "on");
  EXPECT_EQ(Shown("Fair"), "off");
  EXPECT_EQ(Choice("Easy")->LblTarget->get_color(), Choice("Easy")->ActiveLblColor);
  // The highlight stays visible on both kinds of choice and differs in alpha alone.
  EXPECT_NEAR(Choice("Easy")->TopLight->get_color().a, 223 / 255.0f, 1e-6);
  EXPECT_NEAR(Choice("Fair")->TopLight->get_color().a, 70 / 255.0f, 1e-6);

  EXPECT_EQ(Tap({0, 0}), "Fair_OnClick(self)");
  EXPECT_EQ(Shown("Easy") + Shown("Fair") + Shown("Hard"), "offonoff");
  EXPECT_EQ(Tap({0, 0}), "") << "the active one";
  // Groups are formed by parent: High stands under Quality, so Fair under Modes stays active.
  EXPECT_EQ(Tap({150, -150}), "High_OnClick(self)") << "another parent, another group";
  EXPECT_TRUE(Choice("Fair")->bActice);

  // This sets the one button without switching off its neighbours and without sending anything, so
  // two choices of a group can be active together.
  Choice("Hard")->SetBackSelect(true);
  EXPECT_TRUE(Choice("Fair")->bActice && Choice("Hard")->bActice);
  EXPECT_EQ(TakeCalls(), "");

  // With userDataIsGo off, Low has no data left to send, and the flag then makes it ignore taps.
  Choice("Low")->ClickForbidOnDataEmpty = true;
  Choice("Low")->userDataIsGo = false;
  EXPECT_EQ(Tap({-150, -150}), "");
  // The message bypasses that check and still switches off High, the other choice of the group.
  GameObject::Find("Low")->SendMessage("OnChooseButton");
  EXPECT_TRUE(Choice("Low")->bActice);
  EXPECT_FALSE(Choice("High")->bActice);
  // A reset may leave a choice off without making another one active in its place.
  GameObject::Find("Fair")->SendMessage("OnReset");
  EXPECT_FALSE(Choice("Fair")->bActice);
}

TEST_F(Choices, ScaledChoicesChangeOnlyWithAllFourScales) {
  const auto easy = Choice("Easy");
  // Two of the four scales are not enough, so the mark stays at scale one even when the choice
  // becomes active.
  easy->ActiveScaleX = easy->ActiveScaleY = 2;
  easy->Set(true);
  EXPECT_EQ(easy->target->get_transform()->get_localScale(), Vector3::get_one());
  easy->UnactiveScaleX = easy->UnactiveScaleY = 0.5f;
  easy->Set(false);
  EXPECT_EQ(easy->target->get_transform()->get_localScale(), Vector3(0.5f, 0.5f, 1));
}

TEST_F(Choices, WorldChoicesExcludeEachOtherAcrossParents) {
  TakeCalls();
  std::vector<Handle<UIWorldRadioButton>> buttons;
  // The two buttons have different parents, which would keep ordinary radio buttons in separate
  // groups.
  for (const char* parent : {"Modes", "Quality"}) {
    const auto object = NewObject("World", GameObject::Find(parent));
    object->SetActive(false);
    const auto button = object->AddComponent<UIWorldRadioButton>();
    button->target = NewObject("Dot", object)->AddComponent<UISprite>();
    button->ActiveSprite = "on";
    button->UnactiveAlpha = 0.5f;
    object->SetActive(true);
    buttons.push_back(button);
  }
  RunFrames();
  buttons[0]->Set(true);
  buttons[1]->get_gameObject()->SendMessage("OnChooseButton");
  EXPECT_FALSE(buttons[0]->bActice);
  // Being switched off by the other button also applies the inactive look, not just the flag.
  EXPECT_FLOAT_EQ(buttons[0]->target->get_color().a, 0.5f);
  EXPECT_TRUE(buttons[1]->bActice);
}

TEST_F(Choices, OtherChoicesShowTheirStateInTheirOwnWay) {
  const auto modes = GameObject::Find("Modes");
  // Returns the button on a sleeping object, for the caller to connect and then wake. The kind
  // travels as an empty type_identity value, from which the lambda reads the class to add.
  const auto add = [&](auto kind, const std::string& name) {
    const auto object = NewObject(name, modes);
    object->SetActive(false);
    using Kind = typename decltype(kind)::type;
    const Handle<Kind> button = object->AddComponent<Kind>();
    return button;
  };
  const auto a = add(std::type_identity<UIRadioUnactiveButton>(), "A");
  const auto b = add(std::type_identity<UIRadioUnactiveButton>(), "B");
  for (const auto& button : {a, b}) {
    button->objTarget = NewObject("Shown", button->get_gameObject());
    button->UseObjTarget = true;
    button->get_gameObject()->SetActive(true);
  }
  a->Set(true);
  b->Set(true);
  EXPECT_FALSE(a->objTarget->get_activeSelf());
  EXPECT_TRUE(b->objTarget->get_activeSelf());

  const auto lable = add(std::type_identity<UIRadioLableButton>(), "Word");
  lable->lable = NewObject("Text", lable->get_gameObject())->AddComponent<UILabel>();
  lable->ActiveColor = Color::get_red();
  lable->userDataRecv_Order = {screen};
  lable->userDataSendMessage = "OnEventWithMessage";
  // The message carries the sender, a value and an event name, which arrive as Word_Picked with 7.
  lable->userData = MakeRef<LuaMessage>(lable->get_gameObject(), 7, "Picked");
  lable->get_gameObject()->SetActive(true);
  // Whatever waking the button sends is cleared, so the next reading holds the choice alone.
  RunFrames();
  TakeCalls();
  lable->get_gameObject()->SendMessage("OnChooseButton");
  EXPECT_EQ(TakeCalls(), "Word_Picked(self,7)");
  EXPECT_EQ(lable->lable->get_color(), Color::get_red());

  const auto complex = add(std::type_identity<UIRadioComplexButton>(), "Tab");
  complex->childGameobject = complex->get_gameObject();
  NewObject("Face", complex->get_gameObject())->AddComponent<UISprite>();
  complex->makeAction = true;
  complex->mVecMove = {0, 10, 0};
  complex->userNormalBtn = true;
  complex->user_data_send_name = "OnEventWithMessage";
  complex->get_gameObject()->SetActive(true);
  RunFrames();
  // No receivers are set yet, so this click activates the button silently. The reading further
  // down would otherwise hold one more call.
  complex->get_gameObject()->SendMessage("OnClick", complex->get_gameObject());
  EXPECT_TRUE(complex->bActice) << "a plain button";
  EXPECT_EQ(complex->get_transform()->get_localPosition(), Vector3()) << "does not move";
  complex->user_data_recvs = {screen};
  complex->user_data = MakeRef<LuaMessage>(complex->get_gameObject(), 3, "Picked");
  // Setting the check directly does move the button, by mVecMove, and clearing it takes the same
  // offset back. Both happen within the call, without a frame.
  complex->set_check(true);
  EXPECT_EQ(TakeCalls(), "Tab_Picked(self,3)");
  EXPECT_EQ(complex->get_transform()->get_localPosition(), Vector3(0, 10, 0));
  complex->set_check(false);
  EXPECT_EQ(complex->get_transform()->get_localPosition(), Vector3());
}

}  // namespace
}  // namespace client
