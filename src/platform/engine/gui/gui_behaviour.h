#pragma once

#include "platform/engine/scene/script_component.h"

namespace OrvanEngine {

/// A component that draws immediate-mode controls with GUI: its OnGUI runs once a frame, after
/// the cameras have drawn, while it is enabled and its object active.
class GUIBehaviour : public ScriptComponent {
 public:
  SK_HOST_SECTION;

  /// Calls OnGUI on those that run, in the order in which they began to.
  static void CallAll();

 protected:
  virtual void OnGUI() = 0;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace OrvanEngine
