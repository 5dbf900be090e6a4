#pragma once

#include <vector>

#include "platform/engine/math/vector3.h"
#include "platform/engine/scene/script_component.h"

namespace client {

class AvatarControl;

/// A unit's end move: it bounces off the borders of the visible screen, spinning, flies out of
/// view, and is removed. The flight keeps one speed over the whole path.
class NPCRebound final : public OrvanEngine::ScriptComponent {
 public:
  using Vector3 = OrvanEngine::Vector3;

  int PathCount = 2;  ///< Points of the path: the bounces and one more. Below 1 counts as 1.
  float duration = 0.5f;
  float rotateSpeed = 10;  ///< Degrees a rendered frame.
  Ref<AvatarControl> avatarControl;
  Handle<OrvanEngine::Transform> targetObj;  ///< By default its own transform.
  Vector3 centerPos;                         ///< The view's centre when it was made.

  void SetAvatarControl(Ref<AvatarControl> avatarCtl) { avatarControl = std::move(avatarCtl); }
  /// The offsets move the borders: each is added to its border's world coordinate.
  void Play(int pathCount, float duration, float rotateSpeed, float topOffset, float downOffset,
            float leftOffset, float rightOffset);

  /// Where the ray leaves the rectangle; its border is chosen by the direction's signs. A zero
  /// direction is an error.
  static Vector3 GetBorderPoint(Vector3 borderLB, Vector3 borderRT, Vector3 shootPoint,
                                Vector3 direction);
  /// `count` points: the bounces, and a last one 5 units outside.
  static std::vector<Vector3> GetBorderPaths(Vector3 borderLB, Vector3 borderRT, Vector3 shootPoint,
                                             Vector3 direction, int count);
  static std::vector<Vector3> getLine(Vector3 point1, Vector3 point2,
                                      const std::vector<Vector3>& otherPoints);

 protected:
  void Awake() override;

 private:
  void Update() override;

  std::vector<Vector3> path_;   // The start, then the path.
  std::vector<float> seconds_;  // Of each segment.
  int segment_ = -1;            // -1 while idle.
  float clock_ = 0;
};

}  // namespace client
