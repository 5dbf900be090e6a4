#pragma once

#include "platform/engine/scene/script_component.h"

namespace client {

/// Starts without a pack: as it wakes, it unpacks the package's "Data.zip" into the data folder.
/// An entry whose name leads out of that folder ends the unpacking with an error line.
class StartLua final : public OrvanEngine::ScriptComponent {
 private:
  void Awake() override;
};

}  // namespace client
