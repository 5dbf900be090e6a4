/*
 * Steps a follower toward a point above its target and gives it back on arrival or when the target
 * is gone. Home serves both follower types: the caller passes speed and time, and DestorySelf is
 * the one of the type passed in.
 */
#include "battle/followers/follow_control.h"

#include "battle/followers/follow_factory.h"
#include "battle/followers/new_follow_control.h"
#include "platform/engine/scene/time.h"

namespace client {

using namespace OrvanEngine;

template <class Self>
bool FollowControl::Home(Self& self, float speed, float seconds) {
  if (!self.target_) {
    self.DestorySelf();
    return false;
  }
  self.pos = self.get_transform()->get_position();
  const Vector3 aim = self.target_->get_transform()->get_position();
  Vector3 way(aim.x - self.pos.x, aim.y - self.pos.y + self.offset, 0);
  // Within about 0.71 units counts as arrived, which also keeps the division below away from zero.
  if (way.get_sqrMagnitude() < kArrivalSquared) {
    self.DestorySelf();
    return false;
  }
  const float distance = way.get_magnitude();
  self.dir = way / distance;
  const float step = speed * seconds;
  if (step >= distance) {  // It would pass the aim point: it stops there, and has arrived.
    self.pos += way;
    self.get_transform()->set_position(self.pos);
    self.DestorySelf();
    return false;
  }
  self.pos += self.dir * step;
  self.get_transform()->set_position(self.pos);
  return true;
}

// The template's body is visible only here, so both types are instantiated for callers elsewhere.
template bool FollowControl::Home(FollowControl&, float, float);
template bool FollowControl::Home(NewFollowControl&, float, float);

void FollowControl::Update() { Home(*this, speed, Time::get_deltaTime()); }

void FollowControl::DestorySelf() { FollowFactory::Instance().Recycle(this); }

}  // namespace client
