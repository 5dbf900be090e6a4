#pragma once

#include "base/host_object.h"
#include "platform/engine/math/vector3.h"

/// Members that cost nothing themselves, so that only the binding is measured.
class Mover : public HostObject {
 public:
  void MoveTo(float x, float y, float z) { position_ = {x, y, z}; }
  OrvanEngine::Vector3 get_position() const { return position_; }

 private:
  OrvanEngine::Vector3 position_;
};
