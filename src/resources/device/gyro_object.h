#pragma once

#include "platform/engine/math/vector2.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// A parallax layer: moves its object within a box as the device is tilted. It follows the tilt at
/// a speed that builds up, so that a trembling hand does not shake it.
class GyroObject final : public OrvanEngine::ScriptComponent {
 public:
  bool isReverseX = false;
  bool isReverseY = false;

  // The box. Authored as offsets from the object's place; from Start on they are local coordinates.
  float maxX = 0;
  float minX = 0;
  float maxY = 0;
  float minY = 0;

  float MoveSpeed = 30;               ///< How the speed builds up, in degrees a second squared.
  OrvanEngine::Vector3 fakeAttitude;  ///< For editors.
  float range = 0.5f;                 ///< Degrees; a smaller step is not taken.
  float section = 20;                 ///< The degrees of tilt that cross the box.

  /// Moves by these steps of tilt, in degrees.
  void Move(float xAngle, float yAngle);

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void MeasureTilt();
  void FollowTilt();
  float Moved(float place, float angle, float min, float max, bool reverse) const;

  // The device's axes in the previous frame.
  OrvanEngine::Vector3 lastXVec;
  OrvanEngine::Vector3 lastYVec;

  OrvanEngine::Vector2 nowAngle;  // The tilt that has been applied.
  OrvanEngine::Vector2 aimAngle;  // The tilt of the device.
  float lastTime = 0;             // Of the last step.
  float nowMoveSpeed = 0;
};

}  // namespace client
