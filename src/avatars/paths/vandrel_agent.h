#pragma once

#include <vector>

#include "base/delegate.h"
#include "base/event.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// Steers its object along a path of the scene's Vandrel2D, in the XY plane, after all updates.
///
/// It seeks each point of its path in turn, braking within `slowingDistance` of the end and
/// starting up at `accelerationRate`; it skips a point once it sees the one after, and with
/// `restrict` it is put back onto the map whenever it strays off it. Speeds are in world units a
/// second, angles in degrees.
class VandrelAgent : public OrvanEngine::ScriptComponent {
 public:
  using Vector2 = OrvanEngine::Vector2;

  float maxSpeed = 3.5f;
  float mass = 20;                ///< Steering forces are divided by it.
  float stoppingDistance = 0.1f;  ///< Squared distance at which the last point counts as reached.
  float slowingDistance = 1;      ///< Below this distance still to go, the agent brakes.
  float accelerationRate = 2;     ///< Growth a second of the start-up factor, from 0 to 1.
  float decelerationRate = 2;     ///< Braking softness.
  bool rotateTransform = false;   ///< Turns the object about z toward its motion.
  float rotateSpeed = 350;
  float avoidRadius = 0;             ///< Kept for scripts.
  float lookAheadDistance = 1;       ///< Kept for scripts.
  bool repath = true;                ///< Kept for scripts.
  bool restrict = true;              ///< Puts the agent back onto the map when it strays.
  bool closerPointOnInvalid = true;  ///< Kept for scripts.
  bool debugPath = true;             ///< Kept for scripts.

  void add_OnNavigationStarted(Delegate<void()> handler) {
    OnNavigationStarted.Add(std::move(handler));
  }
  void add_OnDestinationReached(Delegate<void()> handler) {
    OnDestinationReached.Add(std::move(handler));
  }
  void add_OnDestinationInvalid(Delegate<void()> handler) {
    OnDestinationInvalid.Add(std::move(handler));
  }
  void add_OnNavigationPointReached(Delegate<void(Vector2)> handler) {
    OnNavigationPointReached.Add(std::move(handler));
  }

  /// Finds the path there. False, keeping the old path, without a map; false too, stopping and
  /// calling back with false, when no path leads there. The callback is kept and called with
  /// true when the agent arrives.
  bool SetDestination(Vector2 goal) { return SetDestination(goal, nullptr); }
  bool SetDestination(Vector2 goal, Delegate<void(bool)> callback);

  /// Drops the path and the speed; the goal becomes where it stands.
  void Stop();

  Vector2 get_position() const;
  void set_position(Vector2 position);  ///< Puts z at 0.
  const std::vector<Vector2>& get_activePath() const { return _activePath; }
  Vector2 get_primeGoal() const { return _primeGoal; }
  bool get_pathPending() const { return requests > 0; }
  bool get_hasPath() const { return !_activePath.empty(); }
  Vector2 get_nextPoint() const { return _activePath.empty() ? get_position() : _activePath[0]; }
  float get_remainingDistance() const;
  Vector2 get_movingDirection() const;
  float get_currentSpeed() const { return velocity.get_magnitude(); }

  SK_HOST_SECTION;

  Event<> OnNavigationStarted;  // Never raised.
  Event<> OnDestinationReached;
  Event<> OnDestinationInvalid;
  Event<Vector2> OnNavigationPointReached;
  Delegate<void(bool)> reachedCallback;

  static const std::vector<VandrelAgent*>& agents() { return allAgents; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void LateUpdate() override;
  void OnInvalid();
  void Restrict();
  void Turn(float dt);
  bool Arrived();
  Vector2 Seek(Vector2 point) const;
  Vector2 Arrive(Vector2 point) const;
  static Vector2 Truncate(Vector2 vector, float limit);

  Vector2 velocity;
  float maxForce = 100;
  int requests = 0;
  std::vector<Vector2> _activePath;
  Vector2 _primeGoal;
  float accelerationValue = 0;
  static inline std::vector<VandrelAgent*> allAgents;
};

}  // namespace client
