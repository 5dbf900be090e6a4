/*
 * Runs springs that move an object a little each frame until the rest of the way falls below a
 * threshold. Begin reuses or adds the component, sets its goal and enables it; Update measures the
 * threshold on the first step, moves, and on arrival disables the component and sends its
 * messages. An mThreshold of 0 means not yet measured, which is why Begin clears it for a spring
 * that was at rest.
 */
#include "ui/motion/springs.h"

#include <cmath>

#include "platform/engine/scene/time.h"
#include "script-host/behaviours/lua_message.h"
#include "ui/common/vexa_math.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kArrivalFraction = 0.005f;

// Angles read back within one turn, so a target outside it is approached the short way: pulling
// towards its own number would spin for ever.
float Reachable(float target, float now) {
  // At 300 with a target of -30, the short turn is +30, so the goal becomes 330. A target within
  // 0..360 is used as it is, so going from 350 to 10 runs back through 340 degrees.
  return target >= 0 && target < 360 ? target : now + Mathf::DeltaAngle(now, target);
}

}  // namespace

Handle<SpringPosition> SpringPosition::Begin(GameObject& go, Vector3 pos, float strength) {
  const auto spring = go.GetOrAddComponent<SpringPosition>();
  spring->target = pos;
  spring->strength = strength;
  if (!spring->get_enabled()) spring->mThreshold = 0;
  spring->set_enabled(true);
  return spring;
}

void SpringPosition::Update() {
  const float delta = ignoreTimeScale ? UpdateRealTimeDelta() : Time::get_deltaTime();
  const Transform& transform = *get_transform();
  const Vector3 now = worldSpace ? transform.get_position() : transform.get_localPosition();
  // A way of 200 units gives a threshold of 1. It is measured here because worldSpace, which a
  // caller may set after Begin, decides which position counts.
  if (mThreshold == 0) mThreshold = Vector3::Distance(target, now) * kArrivalFraction;

  const Vector3 next = VEXAMath::SpringLerp(now, target, strength, delta);
  if (Vector3::Distance(target, next) > mThreshold) return MoveTo(next);

  MoveTo(target);
  // Disabled before anything is sent, so that a receiver may call Begin again from its handler:
  // the spring is then measured afresh, and the new run is not switched off afterwards.
  set_enabled(false);
  if (EventReceiver) EventReceiver->SendMessage(std::string(SpringEndCall));
  LuaMessage::Send(MsgReceiver, get_gameObject(), this, MsgName);
}

void SpringPosition::MoveTo(Vector3 position) {
  if (worldSpace) {
    get_transform()->set_position(position);
  } else {
    get_transform()->set_localPosition(position);
  }
}

Handle<SpringRotation> SpringRotation::Begin(GameObject& go, Vector3 rotation, float strength) {
  const auto spring = go.GetOrAddComponent<SpringRotation>();
  spring->target = rotation;
  spring->strength = strength;
  // A spring still turning keeps the threshold of its first way, even if the new target is much
  // nearer or farther.
  if (!spring->get_enabled()) spring->mThreshold = 0;
  spring->set_enabled(true);
  return spring;
}

void SpringRotation::Update() {
  const float delta = ignoreTimeScale ? UpdateRealTimeDelta() : Time::get_deltaTime();
  if (mThreshold == 0) mThreshold = RemainingTurn() * kArrivalFraction;

  const Vector3 now = get_transform()->get_localEulerAngles();
  const Vector3 goal(Reachable(target.x, now.x), Reachable(target.y, now.y),
                     Reachable(target.z, now.z));
  get_transform()->set_localEulerAngles(VEXAMath::SpringLerp(now, goal, strength, delta));
  // Measured again from the transform, after the move. x and y are pulled along as well, but stay
  // wherever they are once z has arrived.
  if (RemainingTurn() > mThreshold) return;

  set_enabled(false);
  if (EventReceiver) EventReceiver->SendMessage(std::string(SpringEndCall));
}

float SpringRotation::RemainingTurn() const {
  return std::abs(Mathf::DeltaAngle(get_transform()->get_localEulerAngles().z, target.z));
}

}  // namespace client
