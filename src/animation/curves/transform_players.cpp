/*
 * Turns a curve's change since the last call into a step on the chosen axes, and adds it to the
 * transform's present placement. Several tracks and other movers can therefore act together, while
 * Reset writes the remembered placement outright.
 */
#include "animation/curves/transform_players.h"

namespace client {

using namespace OrvanEngine;

namespace {

Vector3 StepOnAxes(QVCurveInfo& track, float time) {
  // Asking for the change also uses it up, so call this once per track and frame.
  const float step = track.GetDeltaCurveValue(time) * track.scaleValue;
  return {track.xAxis ? step : 0, track.yAxis ? step : 0, track.zAxis ? step : 0};
}

}  // namespace

void QVPositionCurveAnimationImp::Reset() {
  if (resets_in_world_) {
    body_.set_position(world_);
  } else {
    body_.set_localPosition(local_);
  }
}

void QVPositionCurveAnimationImp::ApplyCurve(QVCurveInfo& track, float time) {
  const Vector3 step = StepOnAxes(track, time);
  if (track.isWorld) {
    body_.set_position(body_.get_position() + step);
  } else {
    // This step follows the parent's axes, whereas a local rotation turns about the object's own.
    body_.set_localPosition(body_.get_localPosition() + step);
  }
}

void QVRotationCurveAnimationImp::Reset() {
  if (resets_in_world_) {
    body_.set_rotation(world_);
  } else {
    body_.set_localRotation(local_);
  }
}

void QVRotationCurveAnimationImp::ApplyCurve(QVCurveInfo& track, float time) {
  body_.Rotate(StepOnAxes(track, time), track.isWorld ? Space::World : Space::Self);
}

void QVScaleCurveAnimation::ApplyCurve(QVCurveInfo& track, float time) {
  body_.set_localScale(body_.get_localScale() + StepOnAxes(track, time));
}

}  // namespace client
