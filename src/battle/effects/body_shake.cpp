/*
 * Plays a shake by adding a curve sample to the position each frame and summing the samples in
 * `offset`.
 */
#include "battle/effects/body_shake.h"

#include "platform/engine/scene/time.h"

namespace client {

using namespace OrvanEngine;

void BodyShakeBehavor::Shake(Ref<BodyShakeAsset> asset) {
  if (ShakeFile) get_transform()->set_position(get_transform()->get_position() - Vector3(offset));
  ShakeFile = std::move(asset);
  nowTime = 0;
  offset = {};
}

void BodyShakeBehavor::LateUpdate() {
  // The time is tested before it advances, so the last sample may lie slightly past mTotalTime.
  if (!ShakeFile || nowTime > ShakeFile->mTotalTime) return;
  nowTime += Time::get_deltaTime();
  const Vector2 step(ShakeFile->mXCurve.Evaluate(nowTime), ShakeFile->mYCurve.Evaluate(nowTime));
  offset += step;
  get_transform()->set_position(get_transform()->get_position() + Vector3(step));
}

}  // namespace client
