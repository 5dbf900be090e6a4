#pragma once

#include "platform/engine/math/vector3.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// Centres the widgets below its object on the object's own x, by their bounds: before the first
/// frame, and on the frame after `CenterNow` is set.
class CenterMultiWidget : public OrvanEngine::ScriptComponent {
 public:
  bool CenterNow = false;
  bool IsCenterGameobjcet = false;          ///< Moves the direct children rather than every widget.
  OrvanEngine::Vector3 OriPos = {1, 1, 1};  ///< Kept for templates.

  void RePos();

 protected:
  void Start() override { RePos(); }
  void Update() override;
};

}  // namespace client
