#include "avatars/avatar/avatar_control.h"

namespace client {

void AvatarControl::SetUpFollow(const std::string& effectPath, float speed, Vector3 pos) {
  if (isView_ && launch_follow) launch_follow(*this, effectPath, speed, pos);
}

void AvatarControl::SetUpNewFollow(const std::string& effectPath, Vector2 pos) {
  if (isView_ && launch_new_follow) launch_new_follow(*this, effectPath, pos);
}

}  // namespace client
