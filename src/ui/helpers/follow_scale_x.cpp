/*
 * Steps the x scale towards the target's every frame, leaving y and z as they are.
 */
#include "ui/helpers/follow_scale_x.h"

#include "platform/engine/scene/time.h"
#include "ui/sprites/ui_sprite.h"

namespace client {

using namespace OrvanEngine;

void FollowScaleX::Update() {
  Vector3 scale = get_transform()->get_localScale();
  if (!Target || scale == Target->get_localScale()) return;
  // The step stops at the target: at speed 1 and a frame of 0.1 seconds, 1 becomes 0.9 on its way
  // to 0.5.
  scale.x =
      Mathf::MoveTowards(scale.x, Target->get_localScale().x, FollowSpeed * Time::get_deltaTime());
  get_transform()->set_localScale(scale);
  if (SelfSpr) SelfSpr->MarkAsChanged();
}

}  // namespace client
