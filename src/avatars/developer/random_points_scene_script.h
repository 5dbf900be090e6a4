#pragma once

#include <vector>

#include "platform/engine/render/line_renderer.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// A test scene of the battleground's lanes: four marker cubes are the lane points, three lines
/// join them, and the line of the lane of the base point, which the left mouse drags, is lit. A
/// right click puts ten spheres along that lane over a length of 20.
class RandomPointsSceneScript : public OrvanEngine::ScriptComponent {
 public:
  static constexpr int kPoints = 10;
  static constexpr float kLength = 20;

  std::vector<Handle<OrvanEngine::Transform>> cubes;     ///< P0..P3, read at start.
  std::vector<Handle<OrvanEngine::LineRenderer>> lines;  ///< Cube 1-2, 2-3 and 3-4.
  Handle<OrvanEngine::Transform> basePoint;
  OrvanEngine::Color selectedColor{1, 100 / 255.f, 0, 1};
  OrvanEngine::Color unselectedColor{1, 1, 1, 1};

  /// Replaces the spheres of the last time with new ones along the base point's lane.
  void PlaceSpheres();

  const std::vector<Handle<OrvanEngine::GameObject>>& spheres() const { return spheres_; }

 protected:
  void Start() override;

 private:
  void Update() override;

  std::vector<OrvanEngine::Vector3> lane_points_;
  std::vector<Handle<OrvanEngine::GameObject>> spheres_;
};

}  // namespace client
