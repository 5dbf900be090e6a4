#pragma once

#include <string>
#include <vector>

#include "platform/engine/math/animation_curve.h"
#include "ui/common/ignore_time_scale.h"

namespace client {

class UIWidget;

/// The base of the tweens. While enabled it moves a factor between 0 and 1 on real time, shapes it,
/// and has its kind apply it. At the end it waits, reports and disables itself.
///
/// Both reports carry a LuaMessage, "TweenWait" or "TweenEnd", whose parameter is the tween.
class UITweener : public IgnoreTimeScale {
 public:
  using GameObject = OrvanEngine::GameObject;

  enum class Method { Linear, EaseIn, EaseOut, EaseInOut, Acceler, Decelerate };
  /// PingPong goes there and back once. The two loops never end.
  enum class Style { Once, Loop, PingPong, PingPongLoop };

  Method method = Method::Linear;
  bool mDestroyAfterTween = false;  ///< Destroys the whole object.
  Style style = Style::Once;
  /// Shapes the eased factor, unless it has no keys.
  OrvanEngine::AnimationCurve animationCurve{{{0, 0, 0, 1}, {1, 1, 1, 0}}};
  float duration = 1;  ///< Seconds from 0 to 1. A new duration turns the tween forward.
  int tweenGroup = 0;  ///< For those who start several tweens at once.

  Handle<GameObject> eventReceiver;  ///< None stands for the tween's own object.
  std::string callWhenFinished;      ///< The name of the last message; empty for none.
  bool isSenderToMessage = true;

  /// Seconds before it moves, and before it finishes. Both are used up as they pass.
  float delayTime = 0;
  float waitTime = 0;
  std::string callWhenWait;  ///< The name of the message at the start of that wait.

  SK_TRANSIENT Any data;  ///< This and the next are kept for the scripts.
  bool IsSendMsg = true;

  /// The widgets that every step marks changed.
  SK_TRANSIENT std::vector<Handle<UIWidget>> chidrenWidgets;

  /// The change of the factor in a second; negative while it runs backward.
  float get_amountPerDelta();

  /// Runs it in that direction, from where it is.
  void Play(bool forward);
  void Animate(bool forward) { Play(forward); }
  /// Backward from anywhere but the start.
  void Toggle() { Play(mFactor <= 0); }

  /// Back to where its direction starts. Nothing is applied before the next step.
  void Reset() { ResetFactor(mAmountPerDelta < 0); }
  void ResetFactor(bool forward) { mFactor = forward ? 1 : 0; }
  /// Applies the end value at once, and changes nothing else.
  void StopToEnd();

  /// Collects the widgets on and below the object, active or not, and then its own once more.
  void FillChidrenWidgets();

  SK_HOST_SECTION;

  /// Runs the object's `T`, which is added if need be, forward from the start.
  template <class T>
  static Handle<T> Begin(GameObject& go, float duration) {
    const Handle<T> tween = go.GetOrAddComponent<T>();
    tween->Restart(duration);
    return tween;
  }
  /// The same, and a tween that looped now plays once.
  template <class T>
  static Handle<T> Begin(GameObject& go, float duration, bool destroyAfterTween) {
    const Handle<T> tween = Begin<T>(go, duration);
    tween->style = Style::Once;
    tween->mDestroyAfterTween = destroyAfterTween;
    return tween;
  }

 protected:
  /// Applies the shaped factor, which a curve may take beyond 0..1.
  virtual void OnUpdate(float factor) = 0;

  /// Exact at both ends, and not clamped.
  template <class T>
  static T Blend(T from, T to, float factor) {
    return from * (1 - factor) + to * factor;
  }

  void Start() override;

 private:
  void Update() override;
  void Restart(float seconds);
  void Advance(float delta);
  float ShapedFactor() const;
  void ReachEnd();
  void Finish();
  void Report(std::string message, const char* function_name);

  float mDuration = 0;  // What mAmountPerDelta was made from.
  float mAmountPerDelta = 1;
  float mFactor = 0;
  bool mWait = false;
};

}  // namespace client
