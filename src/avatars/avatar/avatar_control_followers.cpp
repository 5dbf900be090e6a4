/*
 * Passes launches, turns, shakes and end moves on to callbacks that the avatar holds, and lets go
 * of the avatar's object at the end of its life. A callback that is not set makes its call do
 * nothing, and the two launches also need the avatar to be in view.
 */
#include "avatars/avatar/avatar_control.h"
#include "resources/pool/obj_cache_mgr.h"

namespace client {

void AvatarControl::SetUpFollow(const std::string& effectPath, float speed, Vector3 pos) {
  if (isView_ && launch_follow) launch_follow(*this, effectPath, speed, pos);
}

void AvatarControl::SetUpNewFollow(const std::string& effectPath, Vector2 pos) {
  if (isView_ && launch_new_follow) launch_new_follow(*this, effectPath, pos);
}

void AvatarControl::DelayDestroy() {
  // Keeps this avatar alive to the end of the method, even if a call below gives up the last other
  // reference.
  const Ref<AvatarControl> alive = this;
  ObjCacheMgr::Instance().OnDestoryAvatar(this);
  const bool counts_down = game_object && game_object->get_activeSelf() && start_bullet_countdown &&
                           start_bullet_countdown(*game_object);
  if (counts_down) {
    // Once a countdown has started, the object is left in the scene and the avatar only drops its
    // hold on it. An inactive object never gets a countdown and goes through TakeOff().
    DetachAnimation();
    game_object = nullptr;
  } else {
    TakeOff();
  }
  ObjRef.Reset();
}

void AvatarControl::LookAt(Ref<AvatarControl> avatar) {
  if (avatar && look_at) look_at(*this, *avatar);
}

void AvatarControl::BodyShake(const std::string& path) {
  if (body_shake) body_shake(*this, path);
}

void AvatarControl::PlayEndMove(int pathCount, float _duration, float _rotateSpeed, float topOffset,
                                float downOffset, float leftOffset, float rightOffset) {
  if (end_move) {
    end_move(*this, pathCount, _duration, _rotateSpeed, topOffset, downOffset, leftOffset,
             rightOffset);
  }
}

}  // namespace client
