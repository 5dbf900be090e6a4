/*
 * Touches, arrow keys and a running PlayAddSlider all end in Set, which clamps and steps the
 * value. Only when the stepped value changes does Set call the virtual SetSlider, which stores it,
 * draws it and reports it. UIFilledSlider replaces just the drawing there and shares PlaceThumb
 * and Report. `rawValue` keeps what was asked for and `mStepValue` what is shown, so the two may
 * differ while there are steps.
 */
#include "ui/controls/ui_slider.h"

#include <algorithm>

#include "base/log.h"
#include "platform/engine/math/mathf.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/time.h"
#include "script-host/behaviours/lua_message.h"
#include "script-host/behaviours/message_receivers.h"
#include "ui/common/drag_plane.h"
#include "ui/controls/thumb_listener.h"
#include "ui/input/ui_camera.h"
#include "ui/sprites/ui_filled_sprite.h"
#include "ui/widgets/ui_widget.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kKeyStep = 0.125f;  // Without steps of its own.

}  // namespace

void UISlider::Awake() { mCol = get_gameObject()->GetComponent<BoxCollider>(); }

void UISlider::OnEnable() {
  IgnoreTimeScale::OnEnable();
  if (!foreground) {
    base::LogWarning(
        "UISlider expected to find a foreground object or a box collider to work with");
  }
  // Here a value written by set_RawValue takes effect. If it steps to the value already held,
  // nothing is drawn or sent.
  Set(rawValue);
}

void UISlider::Start() {
  // The thumb is a separate object, so its touches come through a listener on it. A thumb without
  // a collider gets none.
  if (!thumb || !thumb->get_gameObject()->GetComponent<Collider>()) return;
  const Handle<ThumbListener> listener =
      thumb->get_gameObject()->GetOrAddComponent<ThumbListener>();
  listener->onPress.Add({this, &UISlider::OnPressThumb});
  listener->onDrag.Add({this, &UISlider::OnDragThumb});
}

void UISlider::Update() {
  if (!bIsAdd) return;
  if (Time::get_frameCount() == mAddFrame) return;
  mHaveAddTime += Time::get_deltaTime();
  if (mHaveAddTime > mAllAddTime) {
    // Cleared before Set, whose report may lead a receiver to start another PlayAddSlider;
    // clearing it afterwards would stop that one.
    bIsAdd = false;
    return Set(mToValue);
  }
  // From 0.2 to 0.8 over 2 seconds, 0.5 seconds in gives 0.2 + 0.25 * 0.6 = 0.35. The divisor is
  // above 0, since PlayAddSlider sets `bIsAdd` only then.
  Set(mFromValue + mHaveAddTime / mAllAddTime * (mToValue - mFromValue));
}

void UISlider::Set(float input) {
  float value = std::clamp(input, 0.0f, 1.0f);
  rawValue = value;
  if (numberOfSteps > 1) {
    const float last = static_cast<float>(numberOfSteps - 1);
    // With 5 steps, 0.6 becomes 2.4 of 4, rounds to 2 and shows as 0.5, while `rawValue` stays
    // 0.6.
    value = Mathf::Round(value * last) / last;
  }
  if (value != mStepValue) SetSlider(value);
}

void UISlider::SetSlider(float val) {
  mStepValue = val;
  if (foreground) {
    const bool horizontal = direction == Direction::Horizontal;
    foreground->set_drawRegion(horizontal ? Vector4(0, 0, val, 1) : Vector4(0, 0, 1, val));
    PlaceThumb(val);
  }
  Report(val);
}

void UISlider::PlaceThumb(float along) {
  if (!thumb || !foreground) return;
  Vector3 position = thumb->get_localPosition();
  const Vector2 size = foreground->get_Dimensions();
  if (direction == Direction::Horizontal) {
    // At 0.25 on a foreground 200 wide with an offset of 10, the thumb stands at 60. Its other
    // coordinates are kept.
    position.x = along * size.x + static_cast<float>(thumbOffset);
  } else {
    position.y = along * size.y + static_cast<float>(thumbOffset);
  }
  thumb->set_localPosition(position);
}

void UISlider::Report(float val) {
  if (!eventReceiver || functionName.empty()) return;
  Any argument = val;
  if (eventReceiver->GetComponent<LuaMessageReceiver>()) {
    argument = MakeRef<LuaMessage>(get_gameObject(), val, "OnChangeValue");
  }
  eventReceiver->SendMessage(functionName, argument);
}

void UISlider::OnClickThumb() {
  if (eventReceiver) eventReceiver->SendMessage("OnSaveVolume", mStepValue);
}

void UISlider::PlayAddSlider(float fromValue, float toValue, float time) {
  Set(fromValue);
  mFromValue = fromValue;
  mToValue = toValue;
  mAllAddTime = time;
  Reset();
  // Without a positive time the clock never runs, and the next line sets the end value directly.
  bIsAdd = time > 0;
  if (!bIsAdd) Set(toValue);
}

void UISlider::Reset() {
  mHaveAddTime = 0;
  mAddFrame = Time::get_frameCount();
}

void UISlider::HideBar() {
  if (foreground) foreground->get_gameObject()->SetActive(false);
}

void UISlider::ShowBar() {
  if (foreground) foreground->get_gameObject()->SetActive(true);
}

void UISlider::OnPress(bool pressed) {
  if (pressed && pressSetsValue) UpdateDrag();
}

void UISlider::OnDrag(Vector2) { UpdateDrag(); }

void UISlider::OnPressThumb(GameObject&, bool pressed) {
  if (pressed) UpdateDrag();
}

void UISlider::OnDragThumb(GameObject&, Vector2) { UpdateDrag(); }

// Casts a ray from the last touch onto the plane through the slider's origin, then turns the hit
// into local space, where it can be compared with the collider's size whatever the slider's scale
// or rotation. A hit at 50 along a collider of 200 gives 0.25; Set clamps hits beyond the ends.
void UISlider::UpdateDrag() {
  if (!mCol || !UICamera::lastCamera) return;
  const Ray ray = UICamera::lastCamera->ScreenPointToRay(UICamera::lastTouchPosition);
  const Transform& own = *get_transform();
  const DragPlane plane{own.get_rotation() * Vector3(0, 0, -1), own.get_position()};
  const std::optional<Vector3> hit = plane.Hit(ray);
  if (!hit) return;

  const Vector3 local = own.InverseTransformPoint(*hit);
  const Vector3 size = mCol->get_size();
  const bool horizontal = direction == Direction::Horizontal;
  const float range = horizontal ? size.x : size.y;
  if (range == 0) return;  // A collapsed collider has no range to measure against.
  Set((horizontal ? local.x : local.y) / range);
}

void UISlider::OnKey(KeyCode key) {
  const float step = numberOfSteps > 1 ? 1.0f / static_cast<float>(numberOfSteps - 1) : kKeyStep;
  const bool horizontal = direction == Direction::Horizontal;
  const KeyCode up = horizontal ? KeyCode::RightArrow : KeyCode::UpArrow;
  const KeyCode down = horizontal ? KeyCode::LeftArrow : KeyCode::DownArrow;
  // Steps from the unstepped value: with 5 steps, 0.6 shows as 0.5, and one key up makes it 0.85,
  // shown as 0.75. Set keeps `rawValue` within 0 to 1, so presses at an end don't pile up.
  if (key == up) Set(rawValue + step);
  if (key == down) Set(rawValue - step);
}

void UIFilledSlider::SetSlider(float val) {
  mStepValue = val;
  if (!filledForeground) filledForeground = Cast<UIFilledSprite>(foreground);
  if (filledForeground) {
    const float amount = std::clamp(val, 0.0f, 1.0f);
    if (filledForeground->get_fillAmount() != amount) filledForeground->set_fillAmount(amount);
  }
  // Reversed, 0.25 on a foreground 200 wide puts the thumb at -50 plus the offset. PlaceThumb
  // measures `foreground`, so the thumb stays put if only `filledForeground` is set.
  PlaceThumb(Reverse ? -val : val);
  Report(val);
}

}  // namespace client
