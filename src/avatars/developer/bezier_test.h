#pragma once

#include <string>
#include <vector>

#include "avatars/developer/sphere_dragger.h"
#include "platform/engine/gui/gui_behaviour.h"

namespace client {

/// A test scene for laying out the control points of curves: spheres on the x axis that the mouse
/// drags, which its buttons add, remove, and copy to the clipboard.
class BezierTest : public OrvanEngine::GUIBehaviour {
 public:
  static constexpr int kStartPoints = 4;
  static constexpr int kMostPoints = 10;
  static constexpr int kLinePoints = 40;

  /// The points' x and y, each with at most two decimals, as "x1,y1,x2,y2,..." in double quotes.
  static std::string FormatPoints(const std::vector<OrvanEngine::Vector3>& points);

  /// Adds a point after the others, at x = n / 2 + 1 for the n there are; while there are at most
  /// nine.
  void AddPoint();
  /// Hides and forgets the last point.
  void RemovePoint();
  void CopyPoints() const;

  const std::vector<Handle<OrvanEngine::GameObject>>& points() const { return points_; }

 protected:
  void Start() override;
  void OnGUI() override;

 private:
  void Update() override;

  SphereDragger dragger_;
  std::vector<Handle<OrvanEngine::GameObject>> points_;
  Handle<OrvanEngine::LineRenderer> line_;
};

}  // namespace client
