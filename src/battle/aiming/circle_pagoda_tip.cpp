/*
 * Sizes a tower's ring and moves it to the tower at each feed; without a sprite only the radius is
 * kept.
 */
#include "battle/aiming/circle_pagoda_tip.h"

#include "platform/engine/sprites2d/collection_sprite.h"

namespace client {

void CirclePagodaTip::SetUp(float r) {
  if (BackSpr) BackSpr->scale = {2 * r, 2 * r, 0};
  mRadius = r;
}

void CirclePagodaTip::UpdateInfo(Vector3 playerVisualPos, Vector2, Vector2) {
  if (BackSpr) BackSpr->get_transform()->set_position(playerVisualPos);
}

}  // namespace client
