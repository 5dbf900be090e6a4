/*
 * Moves an object along a list of corner points by steering forces. SetDestination takes the path
 * from the current Vandrel2D into _activePath, whose front is the point now sought; LateUpdate
 * then steers, moves, corrects and turns the object once a frame, and points are dropped from the
 * front as they are passed. Arrival and failure both go through Stop before callbacks and events
 * run, so a handler finds no old path and may set a new one.
 */
#include "avatars/paths/vandrel_agent.h"

#include <algorithm>
#include <cmath>

#include "avatars/paths/vandrel_2d.h"
#include "base/log.h"
#include "base/portable_math.h"
#include "platform/engine/math/mathf.h"
#include "platform/engine/scene/time.h"

namespace client {

using OrvanEngine::Mathf;
using OrvanEngine::Vector2;

namespace {

constexpr float kCornerReach = 0.05f;  // Squared distance at which a corner of the path is passed.
constexpr float kBrakingShare = 0.3f;  // Of decelerationRate, in the arrival speed.

// DeltaAngle goes the short way round: from 350 toward 10 with max_turn 7 the result is 357, and
// with max_turn 25 it is 370, the same heading as 10.
float MoveTowardsAngle(float current, float target, float max_turn) {
  const float delta = Mathf::DeltaAngle(current, target);
  return std::abs(delta) <= max_turn ? current + delta : current + std::copysign(max_turn, delta);
}

}  // namespace

void VandrelAgent::OnEnable() { allAgents.push_back(this); }

void VandrelAgent::OnDisable() { std::erase(allAgents, this); }

Vector2 VandrelAgent::get_position() const { return get_transform()->get_position(); }

void VandrelAgent::set_position(Vector2 position) { get_transform()->set_position(position); }

float VandrelAgent::get_remainingDistance() const {
  if (_activePath.empty()) return 0;
  float distance = Vector2::Distance(get_position(), _activePath[0]);
  for (std::size_t i = 1; i < _activePath.size(); ++i) {
    distance += Vector2::Distance(_activePath[i - 1], _activePath[i]);
  }
  return distance;
}

Vector2 VandrelAgent::get_movingDirection() const {
  return _activePath.empty() ? Vector2() : velocity.get_normalized();
}

bool VandrelAgent::SetDestination(Vector2 goal, Delegate<void(bool)> callback) {
  const Handle<Vandrel2D> map = Vandrel2D::get_current();
  if (!map) {
    base::LogError("No Vandrel2D in scene!");
    return false;
  }
  // Replaced only once a map is found, so a call without one leaves the earlier callback with the
  // earlier path.
  reachedCallback = std::move(callback);
  _activePath = map->FindPath(get_position(), goal);
  base::LogMessage("passs:{}", _activePath.size());
  if (_activePath.empty()) {
    OnInvalid();
    return false;
  }
  return true;
}

void VandrelAgent::Stop() {
  _activePath.clear();
  velocity = {};
  requests = 0;
  _primeGoal = get_position();
}

void VandrelAgent::OnInvalid() {
  Stop();
  // Called through a copy, since the callback may call SetDestination and so replace
  // reachedCallback while it runs.
  if (const Delegate<void(bool)> callback = reachedCallback) callback(false);
  OnDestinationInvalid();
}

void VandrelAgent::LateUpdate() {
  const Handle<Vandrel2D> map = Vandrel2D::get_current();
  if (!map) return;
  // An idle agent is still held on the map, as something else may have moved it.
  if (_activePath.empty()) return Restrict();

  const float dt = OrvanEngine::Time::get_deltaTime();
  if (get_remainingDistance() < slowingDistance) {
    // Braking clears the start-up factor, so the next long stretch ramps up from 0; at
    // accelerationRate 2 it reaches 1 after half a second.
    accelerationValue = 0;
    velocity = velocity + Arrive(get_nextPoint()) / mass;
  } else {
    velocity = velocity + Seek(get_nextPoint()) / mass;
    accelerationValue = Mathf::Clamp01(accelerationValue + accelerationRate * dt);
    velocity = velocity * accelerationValue;
  }
  velocity = Truncate(velocity, maxSpeed);
  set_position(get_position() + velocity * dt);
  Restrict();
  if (rotateTransform) Turn(dt);

  if (Arrived()) return;
  // The size is tested afresh because a handler called in Arrived may have changed the path. At
  // most one point is skipped here in a frame.
  if (_activePath.size() >= 2 && map->CheckLOS(get_position(), _activePath[1])) {
    _activePath.erase(_activePath.begin());
    OnNavigationPointReached(get_position());
  }
}

// Drops the next point when it is near; false unless the path has ended with it.
bool VandrelAgent::Arrived() {
  // Both limits are squared: 0.1 ends the path about 0.32 units from the goal, and 0.05 passes a
  // corner at about 0.22.
  const float limit = _activePath.size() == 1 ? stoppingDistance : kCornerReach;
  if ((get_position() - _activePath[0]).get_sqrMagnitude() > limit) return false;
  _activePath.erase(_activePath.begin());
  if (!_activePath.empty()) {
    OnNavigationPointReached(get_position());
    return false;
  }
  Stop();
  if (const Delegate<void(bool)> callback = reachedCallback) callback(true);
  OnDestinationReached();
  return true;
}

void VandrelAgent::Restrict() {
  if (!restrict) return;
  const Handle<Vandrel2D> map = Vandrel2D::get_current();
  if (map && !map->PointIsValid(get_position())) {
    set_position(map->GetCloserEdgePoint(get_position()));
  }
}

void VandrelAgent::Turn(float dt) {
  const Vector2 direction = get_movingDirection();
  // Zero degrees points up the y axis: motion along +y gives 0, along +x gives -90.
  const float target = -base::portable::Atan2(direction.x, direction.y) * Mathf::Rad2Deg;
  OrvanEngine::Transform& transform = *get_transform();
  const OrvanEngine::Vector3 angles = transform.get_localEulerAngles();
  transform.set_localEulerAngles(
      {angles.x, angles.y, MoveTowardsAngle(angles.z, target, rotateSpeed * dt)});
}

Vector2 VandrelAgent::Seek(Vector2 point) const {
  const Vector2 desired = (point - get_position()).get_normalized() * maxSpeed;
  return Truncate(desired - velocity, maxForce);
}

Vector2 VandrelAgent::Arrive(Vector2 point) const {
  const Vector2 d = point - get_position();
  const float distance = d.get_magnitude();
  // The wanted speed shrinks with the distance: at decelerationRate 2 the divisor is 0.6, so 0.3
  // units away it is 0.5. At distance 0 there is no direction to divide out.
  const Vector2 desired =
      distance > 0
          ? d * (std::min(distance / (decelerationRate * kBrakingShare), maxSpeed) / distance)
          : d;
  return Truncate(desired - velocity, maxForce);
}

Vector2 VandrelAgent::Truncate(Vector2 vector, float limit) {
  const float length = vector.get_magnitude();
  return length > limit ? vector * (limit / length) : vector;
}

}  // namespace client
