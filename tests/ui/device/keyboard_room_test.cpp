/*
 * Checks two helpers that make room for a keyboard: one sets a panel's clip height together with a
 * box collider, the other lifts a form while an input has focus. Both tests drive the components
 * by direct calls or messages and never run a frame, so the effects must be immediate.
 */
#include "ui/device/keyboard_room.h"

#include "platform/engine/physics/collider.h"
#include "support/ui/ui_test.h"

using namespace OrvanEngine;

namespace client {
namespace {

using KeyboardRoomTest = test::UiTest;

TEST_F(KeyboardRoomTest, OnlyASoftClipChangesItsHeight) {
  const Handle<MoveUpWhenKeyboardAppear> room = Add<MoveUpWhenKeyboardAppear>();
  room->clipPanel = panel;
  room->boxCol = Add<BoxCollider>();
  panel->set_clipRange({10, 20, 300, 400});
  panel->set_clipping(UIDrawCall::Clipping::HardClip);
  room->SetClipHeight(500);
  EXPECT_EQ(room->GetClipHeight(), 400);

  panel->set_clipping(UIDrawCall::Clipping::SoftClip);
  room->SetClipHeight(500);
  EXPECT_EQ(panel->get_clipRange(), Vector4(10, 20, 300, 500));
  // The box follows the clip's centre in y but not in x, where the clip's 10 does not arrive.
  EXPECT_EQ(room->boxCol->get_center(), Vector3(0, 20, 0));
  EXPECT_EQ(room->boxCol->get_size(), Vector3(300, 500, 1));
}

TEST_F(KeyboardRoomTest, TheLiftDoesNotAddUp) {
  const Handle<GameObject> form = NewObject("Form");
  form->SetActive(false);
  form->transform().set_localPosition({1, 2, 3});
  form->AddComponent<InputSelectMoveUpCtrl>()->moveUpTrans = form->get_transform();
  // Position and moveUpTrans are in place before the form becomes active with its control; the
  // lift is then 2 + 300 = 302, however often focus arrives.
  form->SetActive(true);

  for (int i = 0; i < 2; ++i) form->SendMessage("OnInputGotFocus", NewLabel("field"));
  EXPECT_EQ(form->transform().get_localPosition(), Vector3(1, 302, 3));
  form->SendMessage("OnInputLostFocus");
  EXPECT_EQ(form->transform().get_localPosition(), Vector3(1, 2, 3));
}

}  // namespace
}  // namespace client
