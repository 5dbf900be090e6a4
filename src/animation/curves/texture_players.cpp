/*
 * Drives a texture's offset directly, or the speed of the QVUVAnimation that scrolls it. Init
 * looks up the target and saves its values, Reset writes them back, and ApplyCurve does nothing
 * while the target is missing. The offset is set outright from the curve, whereas the speed gets
 * only the curve's change since the last call.
 */
#include "animation/curves/texture_players.h"

#include "animation/curves/color_players.h"
#include "base/log.h"
#include "platform/engine/render/renderer.h"
#include "resources/log/qv_debug.h"

namespace client {

using namespace OrvanEngine;

void QVTextureUVCurveAnimationImp::Init(const QVCurveInfo&) {
  // Init runs at each reset; returning here keeps the first saved offset instead of an animated
  // one.
  if (material_) return;
  if (const auto renderer = object_.GetComponent<Renderer>()) material_ = renderer->get_material();
  if (!material_) return QVDebug::LogError(kMissingRendererError);
  saved_ = material_->GetTextureOffset(texture_);
}

void QVTextureUVCurveAnimationImp::Reset() {
  if (material_) material_->SetTextureOffset(texture_, saved_);
}

void QVTextureUVCurveAnimationImp::ApplyCurve(QVCurveInfo& track, float time) {
  if (!material_) return;
  // Unclamped, so a curve may overshoot: from 0 to 0.5, a curve value of 1.2 gives 0.6.
  const float value = Mathf::LerpUnclamped(track.fromValue, track.toValue, track.Evaluate(time));
  const Vector2 offset = material_->GetTextureOffset(texture_);
  // An axis that is not applied keeps its current offset, so two tracks can each drive one axis.
  material_->SetTextureOffset(texture_,
                              {track.xApply ? value : offset.x, track.yApply ? value : offset.y});
}

void QVTextureUVSpeedCurveAnimationImp::Init(const QVCurveInfo&) {
  if (scroller_) return;
  scroller_ = object_.GetComponent<QVUVAnimation>();
  if (!scroller_) return base::LogError("Texture UV Animation, QVUVAnimation is missing!");
  saved_ = {scroller_->scrollSpeedX, scroller_->scrollSpeedY};
}

void QVTextureUVSpeedCurveAnimationImp::Reset() {
  if (!scroller_) return;
  scroller_->scrollSpeedX = saved_.x;
  scroller_->scrollSpeedY = saved_.y;
}

void QVTextureUVSpeedCurveAnimationImp::ApplyCurve(QVCurveInfo& track, float time) {
  if (!scroller_) return;
  // A curve going from 0.2 to 0.5 with a factor of 2 adds 0.6.
  const float step = track.GetDeltaCurveValue(time) * track.scaleValue;
  if (track.xApply) scroller_->scrollSpeedX += step;
  if (track.yApply) scroller_->scrollSpeedY += step;
}

}  // namespace client
