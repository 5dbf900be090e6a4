/*
 * Takes a follower from the pool for an effect path, sets it down at the start point and gives it
 * the unit's model as target, with half the collider's height as offset.
 */
#include "battle/followers/follower_launch.h"

#include "avatars/avatar/avatar_control.h"
#include "battle/followers/follow_control.h"
#include "battle/followers/follow_factory.h"
#include "battle/followers/new_follow_control.h"
#include "platform/engine/physics/collider_2d.h"

namespace client {

using namespace OrvanEngine;

namespace {

float HalfHeight(AvatarControl& unit) {
  const Handle<Collider2D> collider = unit.get_avatarCollider();
  // A model without a collider gives an offset of 0.
  return collider ? collider->get_bounds().get_size().y / 2 : 0;
}

}  // namespace

void LaunchFollow(AvatarControl& unit, const std::string& effectPath, float speed, Vector3 pos) {
  // Checked before the pool is asked, so that a unit without a model takes no follower out of it.
  if (!unit.game_object) return;
  const Handle<FollowControl> follower = FollowFactory::Instance().GetFollow(effectPath);
  if (!follower) return;
  follower->get_transform()->set_position(pos);
  follower->speed = speed;
  follower->target_ = unit.game_object;
  follower->offset = HalfHeight(unit);
}

void LaunchNewFollow(AvatarControl& unit, const std::string& effectPath, Vector2 pos) {
  if (!unit.game_object) return;
  const Handle<NewFollowControl> follower = NewFollowFactory::Instance().GetFollow(effectPath);
  if (!follower) return;
  follower->get_transform()->set_position(pos);
  follower->target_ = unit.game_object;
  follower->ObjRef = unit.get_ObjRef();
  follower->offset = HalfHeight(unit);
  // Comes last and is needed for each launch: it sets the life time back to 0 and draws a new
  // direction, which a reused follower would otherwise keep from its last flight.
  follower->Play();
}

}  // namespace client
