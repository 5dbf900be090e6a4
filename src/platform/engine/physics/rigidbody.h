#pragma once

#include "platform/engine/scene/component.h"

namespace OrvanEngine {

/// Marks an object as a body, and keeps its settings. The engine simulates nothing, so a body stays
/// where its transform is, kinematic or not.
class Rigidbody final : public Component {
 public:
  bool isKinematic = false;
  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
};

}  // namespace OrvanEngine
