#pragma once

#include <vector>

#include "platform/engine/render/line_renderer.h"
#include "platform/engine/scene/game_object.h"

namespace client {

/// What the curve test scenes share: spheres that the left mouse drags in the plane z = 0, and
/// their line's look.
class SphereDragger {
 public:
  /// The sphere under the pointer when the button goes down is held, by a ray of 100 from the main
  /// camera, until the button goes up; meanwhile it follows the pointer. Call once a frame.
  void Update(const std::vector<Handle<OrvanEngine::GameObject>>& spheres);

  Handle<OrvanEngine::GameObject> held() const { return held_; }

  /// A new sphere primitive at that place.
  static Handle<OrvanEngine::GameObject> NewSphere(const std::string& name,
                                                   OrvanEngine::Vector3 position);

  /// 0.1 wide, from cyan to pink.
  static Handle<OrvanEngine::LineRenderer> AddLine(OrvanEngine::GameObject& owner);

 private:
  Handle<OrvanEngine::GameObject> held_;
};

}  // namespace client
