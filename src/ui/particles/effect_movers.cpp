/*
 * Moves transforms directly, one by comparing positions between frames and one in answer to drag
 * events.
 */
#include "ui/particles/effect_movers.h"

#include "platform/engine/math/quaternion.h"
#include "platform/engine/scene/transform.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kDegreesPerUnit = 1.5f;

}  // namespace

void RotFollowDir::Update() {
  Transform& own = *get_transform();
  const Vector3 position = own.get_position();
  if (position == mLastPos) return;
  own.set_localRotation(Quaternion::FromToRotation(Vector3::get_right(), position - mLastPos));
  mLastPos = position;
}

void RotateWithCenter::OnDrag(Vector2 delta) {
  // Before Start has run mTrans is empty, so the object's own transform is the last resort.
  const Handle<Transform> turned = target ? target : mTrans ? mTrans : get_transform();
  if (!center) return;
  const Quaternion turn = Quaternion::AngleAxis(delta.x * kDegreesPerUnit, Vector3::get_up());
  const Vector3 pivot = center->get_position();
  // Position and rotation take the same turn, which keeps the same side towards the pivot; a drag
  // of 60 gives 90 degrees.
  turned->set_position(pivot + turn * (turned->get_position() - pivot));
  turned->set_rotation(turn * turned->get_rotation());
}

}  // namespace client
