/*
 * Draws the arc between two spheres anew each frame and flies a copy of the first sphere along it.
 * Update lets the dragger move the spheres before it reads their places, so the line shows the
 * same frame's drag. While the marker is held, its height sets the ratio; otherwise the ratio sets
 * its height. Play stores the start, velocity and flight time of the copy, so a later drag changes
 * the line but not a flight under way.
 */
#include "avatars/developer/parabola_test.h"

#include <cmath>

#include "fmt/format.h"
#include "platform/engine/gui/gui.h"
#include "platform/engine/math/mathf.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/scene/transform.h"
#include "ui/motion/parabola_helper.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr Vector3 kStart(-1.67f, -3.23f, 0);
constexpr Vector3 kEnd(2.5f, 0.9f, 0);
constexpr float kGravity = -9.8f;
constexpr int kArcPoints = 40;

float TwoDecimals(float value) { return Mathf::Round(value * 100) / 100; }

}  // namespace

std::vector<Vector3> ParabolaTest::ArcPoints(Vector3 start, Vector3 end, float height) {
  Vector3 velocity;
  float flight = 0;
  ParabolaHelper::AccelerationParabolaGetVelocityStart(start, end, height, velocity, flight,
                                                       kGravity);
  std::vector<Vector3> points;
  points.reserve(kArcPoints);
  for (int i = 0; i < kArcPoints; ++i) {
    // The last point takes factor 1 instead of 39 / 40, so that the line reaches the end; the one
    // before it is at 38 / 40.
    const float factor = i + 1 < kArcPoints ? static_cast<float>(i) / kArcPoints : 1;
    points.push_back(
        ParabolaHelper::AccelerationParabolaGetPosition(start, velocity, flight, factor, kGravity));
  }
  return points;
}

void ParabolaTest::Start() {
  spheres_ = {SphereDragger::NewSphere("Sphere1", kStart),
              SphereDragger::NewSphere("Sphere2", kStart),
              SphereDragger::NewSphere("Sphere3", kEnd)};
  line_ = SphereDragger::AddLine(*owner());
}

void ParabolaTest::Update() {
  dragger_.Update(spheres_);
  for (const Handle<GameObject>& sphere : spheres_) {
    // With a sphere gone, the line stays as it was and a flying copy stops moving.
    if (!sphere) return;
  }
  const Vector3 start = spheres_[0]->transform().get_localPosition();
  const Vector3 end = spheres_[2]->transform().get_localPosition();
  const float distance = Vector3::Distance(start, end);
  Transform& marker = spheres_[1]->transform();
  // A marker 2 above the start with the ends 5 apart gives a ratio of 0.4. Ends at the same place
  // would divide by zero, so the ratio is then kept.
  if (dragger_.held() == spheres_[1] && distance > 0) {
    heightRatio = TwoDecimals((marker.get_localPosition().y - start.y) / distance);
  }
  // Done for a held marker too: a sideways drag is undone, and the height follows the rounded
  // ratio.
  marker.set_localPosition({start.x, start.y + distance * heightRatio, start.z});
  arc_ = ArcPoints(start, end, distance * heightRatio);
  line_->SetPositions(arc_);
  FlyCopy();
}

void ParabolaTest::Play() {
  if (spheres_.empty() || !spheres_[0] || !spheres_[2]) return;
  // Only one copy flies at a time; a new throw replaces it.
  if (copy_) Object::Destroy(copy_);
  copy_from_ = spheres_[0]->transform().get_localPosition();
  const Vector3 end = spheres_[2]->transform().get_localPosition();
  ParabolaHelper::AccelerationParabolaGetVelocityStart(
      copy_from_, end, Vector3::Distance(copy_from_, end) * heightRatio, copy_velocity_,
      copy_flight_, kGravity);
  copy_ = Object::Instantiate(spheres_[0]);
  copy_flown_ = 0;
}

void ParabolaTest::FlyCopy() {
  if (!copy_) return;
  copy_flown_ += Time::get_deltaTime();
  // A flight time of 0 lands the copy at once.
  const float factor = copy_flight_ > 0 ? Mathf::Clamp01(copy_flown_ / copy_flight_) : 1;
  copy_->transform().set_localPosition(ParabolaHelper::AccelerationParabolaGetPosition(
      copy_from_, copy_velocity_, copy_flight_, factor, kGravity));
  if (factor >= 1) {
    Object::Destroy(copy_);
    copy_ = nullptr;
  }
}

void ParabolaTest::OnGUI() {
  GUI::Label(Rect(10, 10, 300, 20), fmt::format("当前高度与距离比:{}", heightRatio));
  if (GUI::Button(Rect(10, 40, 100, 30), "播放")) Play();
}

}  // namespace client
