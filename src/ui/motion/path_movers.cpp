/*
 * Moves objects along a line, a throw or a fitted Bezier curve, with one shared clock. Play resets
 * the clock, lets the mover prepare its path and places the object; Update then adds frame time
 * and hands onUpdate the part of the duration that has passed. SetParams only stores values, and
 * the throw and the curve are worked out from them in Prepare, so set them before Play.
 */
#include "ui/motion/path_movers.h"

#include <cmath>

#include "platform/engine/scene/time.h"
#include "ui/motion/bezier_helper.h"
#include "ui/motion/parabola_helper.h"

namespace client {

using namespace OrvanEngine;

namespace {

// It affects neither the arc nor the pace: the height comes from the ratio, and the factor is
// spread over whatever time the throw takes.
constexpr float kGravity = -9.8f;
constexpr float kFirstBezierFactor = 0.00001f;  // Just far enough to have a heading.

}  // namespace

void PathMover::Play() {
  playTime = 0;
  Prepare();
  // Written as a negation so that NaN goes this way too, along with zero and negative durations.
  // The delay is skipped as well.
  if (!(duration > 0)) return onUpdate(1);

  isPlay = true;
  set_enabled(true);
  const Handle<GameObject> object = get_gameObject();
  object->SetActive(false);
  GoToStart();
  object->SetActive(true);
}

void PathMover::Stop(bool isToEnd) {
  // The component stays enabled here; the check at the top of Update is what holds the object
  // still.
  isPlay = false;
  if (isToEnd) onUpdate(1);
}

float PathMover::FrameTime() const { return Time::get_deltaTime(); }

void PathMover::Update() {
  if (!isPlay) return;
  playTime += FrameTime();
  if (playTime > delayTime) {
    // With a delay of 1 and a duration of 2, a playTime of 2 gives 0.5. The last frame overshoots,
    // say to 3.1, and the clamp turns 1.05 into 1, so the object lands on the end before the block
    // below switches the mover off.
    onUpdate(duration > 0 ? Mathf::Clamp01((playTime - delayTime) / duration) : 1);
  }
  if (playTime > delayTime + duration) {
    isPlay = false;
    set_enabled(false);
  }
}

void TweenPositionLine::SetParams(float duration, float delayTime, Vector2 from, Vector2 to) {
  this->duration = duration;
  this->delayTime = delayTime;
  this->from = from;
  this->to = to;
}

void TweenPositionLine::onUpdate(float factor) {
  get_transform()->set_localPosition(Vector2::Lerp(from, to, factor));
}

float TweenPositionLine::FrameTime() const { return Time::get_unscaledDeltaTime(); }

void TweenPositionParabola::SetParams(float duration, float delayTime, Vector2 from, Vector2 to,
                                      float parabolaHeightRatio) {
  this->duration = duration;
  this->delayTime = delayTime;
  this->from = from;
  this->to = to;
  this->parabolaHeightRatio = parabolaHeightRatio;
}

void TweenPositionParabola::Prepare() {
  const float height = Vector2::Distance(from, to) * parabolaHeightRatio;
  ParabolaHelper::AccelerationParabolaGetVelocityStart(from, to, height, velocityStart,
                                                       parabolaTime, kGravity);
}

void TweenPositionParabola::onUpdate(float factor) {
  if (parabolaTime > 0) {
    get_transform()->set_localPosition(ParabolaHelper::AccelerationParabolaGetPosition(
        from, velocityStart, parabolaTime, factor, kGravity));
  } else {  // A flat throw is a straight line.
    get_transform()->set_localPosition(Vector2::Lerp(from, to, factor));
  }
}

void TweenPositionBezier::SetParams(float duration, float delayTime, Vector3 a, Vector3 b,
                                    Vector3 c, Vector3 d, Vector3 from, Vector3 to) {
  this->duration = duration;
  this->delayTime = delayTime;
  this->a = a;
  this->b = b;
  this->c = c;
  this->d = d;
  this->from = from;
  this->to = to;
}

void TweenPositionBezier::Prepare() {
  // Without this reset a second Play would be ignored, because onUpdate accepts only factors
  // beyond the last one.
  lastFactor = 0;
  lastPoint = from;
  BezierHelper::Get2PointByCubicBezier(a, b, c, d, from, to, b2, c2);
}

// A factor of 0 would not pass the check in onUpdate and would leave the object where it was.
void TweenPositionBezier::GoToStart() { onUpdate(kFirstBezierFactor); }

void TweenPositionBezier::onUpdate(float factor) {
  // A repeated factor gives no movement, and atan2(0, 0) would snap the heading to 0. The heading
  // is the direction from the last point set to this one.
  if (!(factor > lastFactor)) return;
  const Vector3 point = BezierHelper::CubicBezier(from, b2, c2, to, factor);
  const Vector3 heading = point - lastPoint;
  Transform& transform = *get_transform();
  transform.set_localPosition(point);
  transform.set_localEulerAngles({0, 0, std::atan2(heading.y, heading.x) * Mathf::Rad2Deg});
  lastFactor = factor;
  lastPoint = point;
}

}  // namespace client
