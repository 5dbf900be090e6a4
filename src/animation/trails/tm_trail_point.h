#pragma once

#include "base/host_object.h"
#include "platform/engine/math/vector3.h"

namespace client {

/// One point of a trail. Trails keep them newest last, and pools reuse them.
class TMTrailPoint : public HostObject {
 public:
  OrvanEngine::Vector3 Forward;   ///< The facing stored with the point, for a relative override.
  OrvanEngine::Vector3 Position;  ///< In the world, or the object's space for a relative trail.
  int PointNumber = 0;            ///< The previous last point's, plus 1; 0 for the first.

  /// Ages the point.
  virtual void Update(float deltaTime) { _timeActive += deltaTime; }
  float TimeActive() const { return _timeActive; }
  void SetTimeActive(float seconds) { _timeActive = seconds; }

  /// The length of the trail from its first point to this one.
  void SetDistanceFromStart(float distance) { _distance = distance; }
  float GetDistanceFromStart() const { return _distance; }

 private:
  float _timeActive = 0;
  float _distance = 0;
};

/// A point of smoke: it drifts by its own random vector, and moves at a velocity that its plume
/// accelerates.
class SmokePlumePoint final : public TMTrailPoint {
 public:
  OrvanEngine::Vector3 RandomVec;  ///< Drift per second.
  OrvanEngine::Vector3 Dir;        ///< Velocity.

  void Update(float deltaTime) override {
    TMTrailPoint::Update(deltaTime);
    Position += RandomVec * deltaTime;
  }
};

}  // namespace client
