/*
 * Sends engine messages to objects that carry receiver components and checks which Lua functions
 * are called in response, and with what arguments. The fixture authors a behaviour of script class
 * Panel on the object Win and adds a second object, Close, to act as a sender. Script calls gather
 * until TakeCalls returns them as text, while warnings and errors are taken from the log. Whole
 * texts are mostly compared, so a stray call fails a test as surely as a missing one.
 */
#include "script-host/behaviours/lua_press_message_receiver.h"
#include "script-host/behaviours/message_receivers.h"
#include "support/script/scripted_scene.h"

namespace client {
namespace {

using namespace OrvanEngine;
using testing::ElementsAre;
using testing::HasSubstr;

class Receivers : public test::ScriptedScene {
 protected:
  Receivers() {
    vm.Run(R"(Panel = class('OnClickSelf', 'Close_OnClick', 'Win_OnClick_Close', 'Win_OnSwipe',
                            'Close_Event', 'Close_OnChangeValue', '_Event', 'OnDragMap', 'OnHover',
                            'Win_OnPress', 'Win_OnLongPress', 'Close_OnLongPress'))");
    // The members below are built before this body runs, so the behaviour already exists, but it
    // must not wake until Panel is defined.
    Wake(behaviour);
  }

  /// Presses for so long, and lets go.
  static void Hold(Handle<GameObject> object, double seconds) {
    object->SendMessage("OnPress", true);
    RunFor(seconds);
    object->SendMessage("OnPress", false);
  }

  Handle<LuaBehaviour> behaviour = Author("Win", "Panel");
  Handle<GameObject> window = behaviour->get_gameObject();
  Handle<GameObject> button = NewObject("Close");
};

TEST_F(Receivers, NameTheFunctionAfterTheSender) {
  window->AddComponent<LuaMessageReceiver>();
  window->AddComponent<LuaHoverMessageReceiver>();
  window->AddComponent<LuaDragReceiver>()->function = "Map";
  window->AddComponent<MsgRecvOnSelfClick>();
  RunFrames();

  const auto value = [](Handle<GameObject> sender, Any parameter, const char* name) {
    return MakeRef<LuaMessage>(sender, parameter, name);
  };
  // A click names the function sender first, as Close_OnClick, unless the sender is the receiver's
  // own object, which gives OnClickSelf; FZ2dOnClick puts the receiver first. A message value's
  // name replaces Event after the underscore, and a null sender leaves the part before it empty.
  // The call texts lack their closing bracket because a sender may still follow: with passing on,
  // the 0.5 row becomes Close_Event(self,0.5,@Close).
  const struct {
    const char* message;
    Any argument;
    std::string call;
    std::string sender;  // What IsOnClickPassGameObject adds.
  } cases[] = {
      {"OnClick", button, "Close_OnClick(self", ",@Close"},
      {"OnClick", window, "OnClickSelf(self", ",@Win"},
      {"FZ2dOnClick", button, "Win_OnClick_Close(self", ",@Win"},
      {"OnSwipe", 2, "Win_OnSwipe(self", ",@Win"},
      {"OnEventWithMessage", value(button, 0.5f, ""), "Close_Event(self,0.5", ",@Close"},
      {"OnEventWithMessage", value(button, "x", "OnChangeValue"), "Close_OnChangeValue(self,x",
       ",@Close"},
      {"OnEventWithMessage", value(nullptr, button, ""), "_Event(self,@Close", ""},
      {"OnDrag", Vector2(1, -2), "OnDragMap(self,1,-2", ""},
      {"OnHover", true, "OnHover(self,true", ""},
      {"OnClickSelf", button, "OnClickSelf(self", ""},
  };
  for (const auto& each : cases) {
    for (const bool pass : {false, true}) {
      behaviour->IsOnClickPassGameObject = pass;
      window->SendMessage(each.message, each.argument);
      EXPECT_EQ(TakeCalls(), each.call + (pass ? each.sender : "") + ")");
    }
  }
}

TEST_F(Receivers, WarnOfAMissingClickFunctionOnceAndFailADragAloud) {
  window->AddComponent<LuaMessageReceiver>();
  window->AddComponent<LuaDragReceiver>();
  const Handle<GameObject> unknown = NewObject("Unknown");
  // The second round repeats both misses, yet two warnings are expected in total, one for each
  // missing function name.
  for (int click = 0; click < 2; ++click) {
    window->SendMessage("OnClick", unknown);
    window->SendMessage("FZ2dOnClick", unknown);
    window->SendMessage("OnClick", button);  // Found, and so silent.
  }
  window->SendMessage("OnDrag", Vector2());
  EXPECT_EQ(TakeCalls(), "Close_OnClick(self) Close_OnClick(self)");
  EXPECT_THAT(
      log.TakeWarnings(),
      ElementsAre("Unknown was clicked, but the script class Panel has no function Unknown_OnClick",
                  "Unknown was clicked, but the script class Panel has no function "
                  "Win_OnClick_Unknown"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("lua Error stack")));
}

TEST_F(Receivers, IgnoreMessagesWithoutABehaviour) {
  // With no behaviour to call, the click and press receivers come up disabled. The messages below
  // must reach no script and leave a single error.
  EXPECT_FALSE(button->AddComponent<LuaMessageReceiver>()->get_enabled());
  EXPECT_FALSE(button->AddComponent<LuaPressMessageReceiver>()->get_enabled());
  button->AddComponent<LuaDragReceiver>();
  button->SendMessage("OnClick", button);
  Hold(button, 1);
  button->SendMessage("OnDrag", Vector2());
  EXPECT_EQ(TakeCalls(), "");
  EXPECT_THAT(log.TakeErrors(), ElementsAre("lua_behaviour_ is null"));
}

TEST_F(Receivers, TellShortPressesFromLongOnes) {
  const auto receiver = window->AddComponent<LuaPressMessageReceiver>();
  Hold(window, 0.35);
  EXPECT_EQ(TakeCalls(), "Win_OnPress(self,true) Win_OnPress(self,false)");

  receiver->eventFunction = "OnLongPress";
  // The limit for a long press lies between 0.2 and 0.35 seconds. Once the function is
  // OnLongPress, a shorter press on the behaviour's own object counts as a click on itself.
  Hold(window, 0.2);
  EXPECT_EQ(TakeCalls(), "OnClickSelf(self)");
  Hold(window, 0.35);
  EXPECT_EQ(TakeCalls(), "Win_OnLongPress(self,true) Win_OnLongPress(self,false)");

  // On another object than its behaviour, a short press is nothing.
  button->SetActive(false);
  // The object is inactive here because a receiver that wakes without a behaviour comes up
  // disabled; it has to be given one before Wake.
  const auto remote = button->AddComponent<LuaPressMessageReceiver>();
  remote->receiverBehaviour = behaviour;
  remote->eventFunction = "OnLongPress";
  Wake(remote);
  Hold(button, 0.2);
  Hold(button, 0.35);
  EXPECT_EQ(TakeCalls(), "Close_OnLongPress(self,true) Close_OnLongPress(self,false)");
}

}  // namespace
}  // namespace client
