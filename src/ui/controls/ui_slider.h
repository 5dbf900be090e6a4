#pragma once

#include <string>

#include "platform/engine/input/key_code.h"
#include "platform/engine/math/vector2.h"
#include "ui/common/ignore_time_scale.h"

namespace OrvanEngine {
class BoxCollider;
}

namespace client {

class UIFilledSprite;
class UIWidget;

/// A value from 0 to 1, shown by a foreground widget cut to it and a thumb that moves along it.
///
/// A finger that drags along the slider's box collider, or drags its thumb, sets the value from
/// where it is: the collider's size along the slider is the whole range, and the slider's origin
/// is its 0 end; a press on the bar sets it too where `pressSetsValue` asks. The arrow keys step it
/// while it is selected. Every change of the shown value is sent to `eventReceiver` as
/// `functionName`: as a LuaMessage "OnChangeValue" where the receiver has a LuaMessageReceiver,
/// else as a plain number. Without a foreground the value is still kept and reported; nothing is
/// cut and the thumb stays.
class UISlider : public IgnoreTimeScale {
 public:
  enum class Direction { Horizontal, Vertical };

  Handle<UIWidget> foreground;  ///< Its dimensions give the thumb's travel.
  Handle<OrvanEngine::Transform> thumb;
  Direction direction = Direction::Horizontal;
  Handle<OrvanEngine::GameObject> eventReceiver;
  std::string functionName = "OnSliderChange";
  int numberOfSteps = 0;  ///< 0 or 1 is continuous; n shows only 0, 1/(n-1), ... 1.
  int thumbOffset = 0;    ///< Added to the thumb's coordinate along the slider.
  bool Reverse = false;   ///< For UIFilledSlider: the thumb travels to the negative side.
  /// A press on the bar sets the value at once, as one on the thumb does. Without it, the bar
  /// waits for the finger to move, so that a press meant for something behind passes it by.
  bool pressSetsValue = false;

  /// A slot for the scripts; the slider never fills it.
  static inline Handle<UISlider> current;

  /// The shown value, after stepping. Writing it is Set.
  float get_sliderValue() const { return mStepValue; }
  void set_sliderValue(float value) { Set(value); }
  /// The last value asked for, before stepping. Writing it changes nothing else.
  float get_RawValue() const { return rawValue; }
  void set_RawValue(float value) { rawValue = value; }

  /// Clamps and steps the value; a new stepped value is shown and reported.
  void Set(float input);
  /// Shows a stepped value and reports it.
  virtual void SetSlider(float val);

  /// Tells `eventReceiver` "OnSaveVolume" with the value, as a plain number.
  void OnClickThumb();
  /// Shows `fromValue` at once, then moves to `toValue` over `time` seconds of game time from the
  /// call: the time of the frame in which it is called had passed before, and does not count. A
  /// time of 0 or less goes straight to `toValue`.
  void PlayAddSlider(float fromValue, float toValue, float time);
  /// Restarts the clock of a running PlayAddSlider.
  void Reset();

  void HideBar();
  void ShowBar();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

  /// The thumb's coordinate along the slider for a value.
  void PlaceThumb(float along);
  void Report(float val);

  SK_AUTHORED float rawValue = 1;
  float mStepValue = 1;

 private:
  SK_HANDLER void OnPress(bool pressed);
  SK_HANDLER void OnDrag(OrvanEngine::Vector2 delta);
  SK_HANDLER void OnKey(OrvanEngine::KeyCode key);
  void OnPressThumb(OrvanEngine::GameObject& go, bool pressed);
  void OnDragThumb(OrvanEngine::GameObject& go, OrvanEngine::Vector2 delta);

  /// Sets the value from where the last touch meets the slider's plane.
  void UpdateDrag();

  Handle<OrvanEngine::BoxCollider> mCol;
  bool bIsAdd = false;
  float mAllAddTime = 0;
  float mHaveAddTime = 0;
  float mFromValue = 0;
  float mToValue = 0;
  int mAddFrame = 0;  // Of the last start or Reset: its time does not count.
};

/// A slider drawn by a filled sprite, whose fill amount is the value.
class UIFilledSlider : public UISlider {
 public:
  Handle<UIFilledSprite> filledForeground;  ///< The foreground, when none is set.

  void SetSlider(float val) override;
};

}  // namespace client
