#pragma once

#include <string>

#include "platform/engine/scene/script_component.h"

namespace client {

/// Opens a hidden panel at every thirteenth click on its object, however long those take.
class Eos final : public OrvanEngine::ScriptComponent {
 public:
  std::string path = "Joystick/EosPanel";  ///< Below the folder of the interface's templates.

  void OnClick() { ++times_; }

  /// Opens the panel, under the main input camera.
  void BeLight();

 private:
  void Update() override;

  int times_ = 0;
};

}  // namespace client
