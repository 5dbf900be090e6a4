/*
 * Points an arrow along the move stick from the hero's offset position, and hides it while the
 * stick rests.
 */
#include "battle/aiming/move_dir_tip.h"

#include "battle/aiming/aim_angles.h"

namespace client {

using namespace OrvanEngine;

void MoveDirTip::SetUp(float offsetX, float offsetY, float dirSprHeight) {
  mOffsetX = offsetX;
  mOffsetY = offsetY;
  if (DirSprTran) DirSprTran->set_localPosition({0, dirSprHeight, 0});
}

void MoveDirTip::UpdateInfo(Vector3 playerVisualPos, Vector2 dir) {
  get_gameObject()->SetActive(!aim::IsAtRest(dir));
  get_transform()->set_position({playerVisualPos.x + mOffsetX, playerVisualPos.y + mOffsetY, 0});
  const float angle = aim::Angle(mDir, dir);
  // Angle has no sign, so the side comes from x: a stick to the right is 90 from up and turns the
  // node by -90, clockwise.
  if (DirNode) DirNode->set_localRotation(Quaternion::Euler(0, 0, dir.x > 0 ? -angle : angle));
}

}  // namespace client
