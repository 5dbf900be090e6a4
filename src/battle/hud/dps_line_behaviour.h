#pragma once

#include "platform/engine/scene/script_component.h"

namespace client {

/// One segment of the damage chart. It knows whether the pointer is held on it, for the window
/// that shows its name and value, which the immediate-mode interface draws.
class DpsLineBehaviour : public OrvanEngine::ScriptComponent {
 public:
  static constexpr int kIdsARound = 80;
  static constexpr int kRounds = 9;

  Handle<OrvanEngine::Transform> target;  ///< The segment; its name carries the value.
  SK_TRANSIENT bool isShowTip = false;    ///< The pointer is held on the segment.
  bool WindowShow = false;                ///< Shows the fixed window.

  /// The battle round of an identifier: 1 for 0 to 79, up to 9 for 640 to 719; else 0.
  int GetCurTimes(int instanceID) const;

 private:
  void Start() override { isShowTip = false; }
  SK_HANDLER void OnPress(bool isPressed) { isShowTip = isPressed; }
};

}  // namespace client
