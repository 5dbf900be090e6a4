// Reading the mouse, the touches, the keys and the controller.

#include "platform/engine/input/input.h"
#include "platform/engine/scene/time.h"
#include "ui/input/ui_camera.h"

namespace client {

using namespace OrvanEngine;

namespace {

// The record of the mouse is shared by these buttons; lastTouchID tells them apart as -1, -2 and
// -3.
constexpr int kMouseButtons = 3;
// Lies outside the mouse ids -1 to -3, so a handler can tell a submit key from a button by
// lastTouchID.
constexpr int kSubmitId = -100;
constexpr float kAxisThreshold = 0.75f;
// Both axes draw on the same timer, mNextEvent; see AxisDirection.
constexpr float kAxisRepeatSeconds = 0.25f;

// Answers only in the frame in which a key goes down, so a held key does not repeat. When keys of
// both directions go down together, the first pair wins and the result is 1.
int KeyDirection(KeyCode more, KeyCode also_more, KeyCode less, KeyCode also_less) {
  if (Input::GetKeyDown(more) || Input::GetKeyDown(also_more)) return 1;
  return Input::GetKeyDown(less) || Input::GetKeyDown(also_less) ? -1 : 0;
}

// An earlier message may have destroyed the receiver, or cleared the selection.
void SendPlain(Handle<GameObject> receiver, std::string_view name, const Any& argument) {
  if (receiver) receiver->SendMessage(name, argument);
}

}  // namespace

void UICamera::FixedUpdate() {
  if (useMouse && handlesEvents()) mMouse->current = ObjectAt(Input::get_mousePosition());
}

// The selection is tested again before each step, because a message of the step before may have
// cleared it. Escape comes first, so that what it deselects gets no text and no key in the same
// frame.
void UICamera::Update() {
  if (!handlesEvents()) return;
  if (useMouse) ProcessMouse();
  if (useTouch) ProcessTouches();
  if (useKeyboard && Input::GetKeyDown(KeyCode::Escape)) set_selectedObject(nullptr);
  if (mSel) ProcessTyping();
  if (mSel) ProcessOthers();
  if (useMouse && mMouse->hover) ProcessHovered();
}

void UICamera::ProcessMouse() {
  // A reference of its own keeps the record alive through the handlers, whatever they do to
  // mMouse.
  const Ref<MouseOrTouch> mouse = mMouse;
  for (int button = 0; button < kMouseButtons; ++button) {
    const Edges edges = {Input::GetMouseButtonDown(button), Input::GetMouseButtonUp(button)};
    lastTouchID = -1 - button;
    lastTouchPosition = Input::get_mousePosition();
    // Must precede the update of pos below. As the buttons share pos, only the first pass sees the
    // movement: from (10, 10) to (14, 10) button 0 gets (4, 0) and the others (0, 0), so a drag is
    // sent once a frame.
    mouse->delta = lastTouchPosition - mouse->pos;

    // Without fixed steps nothing else follows the mouse.
    if (edges.pressed || edges.released || Time::get_timeScale() == 0) {
      // A press or a release needs the object under the mouse now, not the one that the last fixed
      // step found.
      mouse->current = ObjectAt(lastTouchPosition);
    }
    // Needs the fresh current object, and has to come before ProcessPointer, whose Release empties
    // pressed.
    NotePress(*mouse, edges);

    if (mouse->pos != lastTouchPosition) {
      // Zero means that no tooltip is waiting. Movement starts the wait of a pending one afresh,
      // and otherwise takes down the one on show.
      if (mTooltipTime != 0) {
        mTooltipTime = Time::get_realtimeSinceStartup() + tooltipDelay;
      } else {
        HideTooltip();
      }
      mouse->pos = lastTouchPosition;
    }
    ProcessPointer(*mouse, edges);
  }
}

// The index operator inserts an empty reference for an unknown finger, which is filled here; later
// calls return the same record until the finger is removed.
Ref<UICamera::MouseOrTouch> UICamera::GetTouch(int id) {
  Ref<MouseOrTouch>& record = mTouches[id];
  if (!record) record = MakeRef<MouseOrTouch>();
  return record;
}

void UICamera::ProcessTouches() {
  for (const Touch& touch : Input::get_touches()) {
    const Edges edges = {touch.phase == TouchPhase::Began,
                         touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled};
    // The finger's last release may have come while another camera handled the events.
    if (edges.pressed) RemoveTouch(touch.fingerId);

    lastTouchID = touch.fingerId;
    const Ref<MouseOrTouch> finger = GetTouch(touch.fingerId);
    // Measured before pos is overwritten. In the frame of a press the record is new and delta has
    // no meaning yet, but with pressed still empty ProcessPointer makes no drag of it.
    finger->delta = (touch.position - Vector2(finger->pos)) * DeltaScale;
    finger->pos = lastTouchPosition = touch.position;
    finger->touchPressure = touch.pressure;
    // Between press and release current stays as it was, so a moving finger does not change it.
    if (edges.pressed || edges.released) finger->current = ObjectAt(finger->pos);

    NotePress(*finger, edges);
    ProcessPointer(*finger, edges);
    // Only after ProcessPointer, which needs the record to send the messages of the release.
    if (edges.released) RemoveTouch(touch.fingerId);
  }
}

void UICamera::NotePress(MouseOrTouch& pointer, Edges edges) {
  if (edges.pressed) {
    if (pointer.current != fallThrough) TouchPressObject = true;
    pointer.pressedCam = lastCamera;
  } else if (pointer.pressed) {
    // While the pointer is held, the camera of the press replaces whatever a later pick left
    // behind, so the handlers of this pass work with the same camera throughout.
    lastCamera = pointer.pressedCam;
  }
  if (edges.released) TouchPressObject = false;
}

void UICamera::ProcessTyping() {
  std::string typed = Input::get_inputString();
  // Delete reaches the receiver as a backspace character, after any text typed in the same frame.
  if (useKeyboard && Input::GetKeyDown(KeyCode::Delete)) typed += '\b';
  if (typed.empty()) return;
  HideTooltip();
  SendPlain(mSel, "OnInput", std::move(typed));
}

void UICamera::ProcessOthers() {
  using enum KeyCode;
  // Takes the edge function as an argument, so that key down and key up go by the same list of
  // keys.
  const auto submit_key = [this](bool (*has_edge)(KeyCode)) {
    return (useKeyboard && (has_edge(Return) || has_edge(Space))) ||
           (useController && has_edge(JoystickButton0));
  };
  const Edges submit = {submit_key(Input::GetKeyDown), submit_key(Input::GetKeyUp)};
  if (submit.pressed || submit.released) {
    const Ref<MouseOrTouch> key = mJoystick;
    lastTouchID = kSubmitId;
    // With hover and current both on the selection, the key acts as a pointer resting on it: no
    // hover change arises, and a release while it is still selected ends in a click.
    key->hover = key->current = mSel;
    ProcessPointer(*key, submit);
  }

  int vertical = useKeyboard ? KeyDirection(W, UpArrow, S, DownArrow) : 0;
  int horizontal = useKeyboard ? KeyDirection(D, RightArrow, A, LeftArrow) : 0;
  if (useController) {
    // Keys and stick add up: an up key with the stick held down gives 1 - 1 = 0 and sends nothing,
    // while 2 still sends a single message.
    vertical += AxisDirection("Vertical");
    horizontal += AxisDirection("Horizontal");
  }
  if (vertical != 0) SendPlain(mSel, "OnKey", vertical > 0 ? UpArrow : DownArrow);
  if (horizontal != 0) SendPlain(mSel, "OnKey", horizontal > 0 ? RightArrow : LeftArrow);
  if (useKeyboard && Input::GetKeyDown(Tab)) SendPlain(mSel, "OnKey", Tab);
  if (useController && Input::GetKeyUp(JoystickButton1)) SendPlain(mSel, "OnKey", Escape);
}

// One timer serves both axes, so after one has answered the other gives 0 as well until it runs
// out. An answer at 10.0 seconds sets it to 10.25, and a stick still held answers again in the
// first frame after that. A value of exactly the threshold counts as rest.
int UICamera::AxisDirection(std::string_view axis) {
  const float now = Time::get_realtimeSinceStartup();
  const float value = Input::GetAxis(axis);
  if (mNextEvent >= now || std::abs(value) <= kAxisThreshold) return 0;
  mNextEvent = now + kAxisRepeatSeconds;
  return value > 0 ? 1 : -1;
}

void UICamera::ProcessHovered() {
  const float scroll = Input::GetAxis(scrollAxisName);
  if (scroll != 0) SendPlain(mMouse->hover, "OnScroll", scroll);
  if (mTooltipTime != 0 && mTooltipTime < Time::get_realtimeSinceStartup()) {
    mTooltip = mMouse->hover;
    ShowTooltip(true);
  }
}

void UICamera::ShowTooltip(bool show) {
  // Zero marks that nothing is waiting, which keeps ProcessHovered from showing the tooltip again
  // each frame.
  mTooltipTime = 0;
  SendPlain(mTooltip, "OnTooltip", show);
  // Cleared last, because it is the receiver of the message above.
  if (!show) mTooltip = nullptr;
}

void UICamera::HideTooltip() {
  // With no tooltip on show this does nothing, so one that is still waiting keeps its time.
  if (mTooltip) ShowTooltip(false);
}

}  // namespace client
