#pragma once

#include <vector>

#include "avatars/developer/sphere_dragger.h"
#include "platform/engine/gui/gui_behaviour.h"

namespace client {

/// A test scene of a shot that bounces along the borders of the screen: it flies from the
/// shooting point (sphere 2) away from the direction point (sphere 1), both of which the mouse
/// drags, and "播放" sends a red cube along the path.
class ReboundTest : public OrvanEngine::GUIBehaviour {
 public:
  using Vector3 = OrvanEngine::Vector3;

  int PathCount = 5;   ///< Points on the borders, up to 1000.
  float duration = 5;  ///< Seconds of the cube's flight.

  /// The points where a shot from `start` along `direction` meets the borders of the rectangle,
  /// bouncing off each. Throws "方向参数错误:" for a direction of no length.
  static std::vector<Vector3> ReboundPath(Vector3 start, Vector3 direction, Vector3 lowerLeft,
                                          Vector3 upperRight, int count);

 protected:
  void Start() override;
  void OnGUI() override;

 private:
  void Update() override;
  void FlyCube();

  SphereDragger dragger_;
  Handle<OrvanEngine::GameObject> direction_sphere_, shooting_sphere_;
  Handle<OrvanEngine::LineRenderer> line_;
  std::vector<Vector3> path_;
  Vector3 lower_left_, upper_right_;
  Handle<OrvanEngine::GameObject> cube_;
  float flown_ = 0;
};

}  // namespace client
