#pragma once

#include "platform/engine/scene/script_component.h"

// Buttons that change size while they are pressed. Each reacts only while it is enabled.

namespace OrvanEngine {
class Animation;
}

namespace client {

/// Tweens the scale. It takes the target's own to be 1, and leaves it so when disabled.
class UIButtonScale : public OrvanEngine::ScriptComponent {
 public:
  Handle<OrvanEngine::Transform> tweenTarget;  ///< By default its own.
  OrvanEngine::Vector3 hover = {1, 1, 1};
  OrvanEngine::Vector3 pressed = {0.9f, 0.9f, 1};
  float duration = 0.01f;
  /// Plays in place of the tweens for a hover and for the release of a touch. By default that on
  /// its own object, if any.
  Handle<OrvanEngine::Animation> animation;

 protected:
  void OnDisable() override;

 private:
  SK_HANDLER void OnPress(bool isPressed);
  SK_HANDLER void OnHover(bool isOver);

  void Init();
  void TweenTo(OrvanEngine::Vector3 scale);

  bool initialised_ = false;
};

/// Sets the scale at once. When disabled it puts back the one that it first found.
class UIButtonScale2 : public OrvanEngine::ScriptComponent {
 public:
  Handle<OrvanEngine::Transform> tweenTarget;  ///< By default its own.
  OrvanEngine::Vector3 hover = {1, 1, 1};      ///< After a release.
  OrvanEngine::Vector3 pressed = {0.95f, 0.95f, 0.95f};

 protected:
  void OnDisable() override;

 private:
  SK_HANDLER void OnPress(bool isPressed);

  OrvanEngine::Vector3 base_scale_;
  bool initialised_ = false;
};

}  // namespace client
