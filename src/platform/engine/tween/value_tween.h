#pragma once

#include <string>

#include "platform/engine/scene/script_component.h"

namespace OrvanEngine {

/// Moves, turns or scales its object over time, or just runs a number from one value to another,
/// and then removes itself. Scripts start one with a static function, and set its fields at once.
///
/// A new tween of the position, the rotation or the scale replaces a running one of the same.
/// Disabling the component pauses it.
class ValueTween final : public ScriptComponent {
 public:
  enum class Ease { Linear, In, Out, InOut, OutBack };
  enum class Loop { Once, Restart, PingPong };

  Ease ease = Ease::Linear;
  Loop loop = Loop::Once;
  float delay = 0;  ///< Seconds before it begins.
  bool ignoreTimeScale = false;

  /// Names of messages to the object, if any: after each step with the value, and at the end.
  std::string onUpdate;
  std::string onComplete;

  /// These go from where the object is now, in its parent's space. Angles are in degrees, and turn
  /// the short way round.
  static Handle<ValueTween> MoveTo(GameObject& object, Vector3 position, float seconds);
  static Handle<ValueTween> RotateTo(GameObject& object, Vector3 angles, float seconds);
  static Handle<ValueTween> ScaleTo(GameObject& object, Vector3 scale, float seconds);

  static Handle<ValueTween> ValueTo(GameObject& object, float from, float to, float seconds);

  /// Ends all tweens of the object where they are, without their last message.
  static void Stop(GameObject& object);

  /// The number of ValueTo. For the others it runs from 0 to 1.
  float get_value() const { return value_; }

 private:
  enum class Target { kValue, kPosition, kRotation, kScale };

  static Handle<ValueTween> Begin(GameObject& object, Target target, Vector3 from, Vector3 to,
                                  float seconds);

  void Update() override;
  float Progress() const;
  void Apply(float weight);

  Target target_ = Target::kValue;
  Vector3 from_;
  Vector3 to_;
  float seconds_ = 0;
  double elapsed_ = 0;
  float value_ = 0;
};

}  // namespace OrvanEngine
