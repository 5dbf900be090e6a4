#pragma once

#include "platform/engine/scene/script_component.h"

// Two ways to keep an input field in sight above the on-screen keyboard.

namespace OrvanEngine {
class BoxCollider;
}

namespace client {

class UIInput;
class UIPanel;

/// Lets scripts change the height of a softly clipping panel, and of the collider that goes with
/// it.
class MoveUpWhenKeyboardAppear final : public OrvanEngine::ScriptComponent {
 public:
  Handle<UIPanel> clipPanel;
  Handle<OrvanEngine::BoxCollider> boxCol;

  /// 0 without a panel.
  float GetClipHeight() const;
  void SetClipHeight(float height);
};

/// Lifts a transform by a fixed distance while any input field has the focus.
class InputSelectMoveUpCtrl final : public OrvanEngine::ScriptComponent {
 public:
  Handle<UIInput> uiInput;  ///< Templates name it, but the focus of any field counts.
  Handle<OrvanEngine::Transform> moveUpTrans;

 private:
  static constexpr float kLift = 300;

  void Awake() override { originalPos = moveUpTrans->get_localPosition(); }

  SK_HANDLER void OnInputGotFocus() { Lift(kLift); }
  SK_HANDLER void OnInputLostFocus() { Lift(0); }
  void Lift(float height) {
    moveUpTrans->set_localPosition(originalPos + OrvanEngine::Vector3(0, height, 0));
  }

  OrvanEngine::Vector3 originalPos;
};

}  // namespace client
