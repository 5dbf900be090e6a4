#pragma once

#include "platform/engine/scene/script_component.h"

namespace client {

/// A marker that templates of the test scenes may carry; it does nothing.
class AssemblyInfo : public OrvanEngine::ScriptComponent {
 public:
  SK_HOST_SECTION;
};

}  // namespace client
