#pragma once

#include "platform/engine/gui/gui_behaviour.h"

namespace client {

/// One segment of the damage chart. While the pointer is held on it, a window at the pointer shows
/// its name, which carries its value; `WindowShow` shows the same in a fixed window. The windows
/// are the immediate-mode interface's, drawn over the frame.
class DpsLineBehaviour : public OrvanEngine::GUIBehaviour {
 public:
  static constexpr int kIdsARound = 80;
  static constexpr int kRounds = 9;

  Handle<OrvanEngine::Transform> target;  ///< The segment; its name carries the value.
  SK_TRANSIENT bool isShowTip = false;    ///< The pointer is held on the segment.
  bool WindowShow = false;                ///< Shows the fixed window.

  /// The battle round of an identifier: 1 for 0 to 79, up to 9 for 640 to 719; else 0.
  int GetCurTimes(int instanceID) const;

 protected:
  void OnGUI() override;

 private:
  void Start() override { isShowTip = false; }
  SK_HANDLER void OnPress(bool isPressed) { isShowTip = isPressed; }
  void ShowName(int windowId) const;
};

}  // namespace client
