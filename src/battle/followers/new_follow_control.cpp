/*
 * Moves an effect outward and then towards its target, with the single clock `lifeTime` choosing
 * the phase. Play resets the clock, Update advances it and compares it with the `t1` that Start
 * reads from the first curve, and a lost target sends the effect back to its factory in either
 * phase.
 */
#include "battle/followers/new_follow_control.h"

#include "battle/followers/follow_control.h"
#include "battle/followers/follow_factory.h"
#include "platform/engine/math/random.h"
#include "platform/engine/scene/time.h"

namespace client {

using namespace OrvanEngine;

void NewFollowControl::Start() { t1 = speedCurve1.keys.empty() ? 0 : speedCurve1.keys.back().time; }

void NewFollowControl::Play() {
  lifeTime = 0;
  randomDir = Vector3(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), 0).get_normalized();
}

void NewFollowControl::Update() {
  if (!target_) return DestorySelf();
  const float seconds = Time::get_deltaTime();
  lifeTime += seconds;
  if (lifeTime < t1) {
    speed1 = speedCurve1.Evaluate(lifeTime);
    get_transform()->set_position(get_transform()->get_position() + randomDir * seconds * speed1);
    return;
  }
  // The second curve runs on its own time from 0. With the default curves `t1` is 0.5, so a life
  // time of 1 reads it at 0.5 and gives a speed of 40.
  speed2 = speedCurve2.Evaluate(lifeTime - t1);
  FollowControl::Home(*this, speed2, seconds);
}

void NewFollowControl::DestorySelf() { NewFollowFactory::Instance().Recycle(this); }

}  // namespace client
