/*
 * Runs a timed animation on three spheres: Play resets the clock, and Update turns the time since
 * then into a share from 0 to 1 that gives each sphere its place and size. Each frame is worked
 * out from the stored starting places, not from the last frame, so a replay begins where the first
 * run did. Stop leaves the spheres as they are until Play starts over.
 */
#include "avatars/developer/move_to_rotate_test.h"

#include "avatars/developer/sphere_dragger.h"
#include "fmt/format.h"
#include "platform/engine/gui/gui.h"
#include "platform/engine/math/mathf.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/scene/transform.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr Vector3 kStarts[] = {{-1.67f, -3.23f, 0}, {-0.55f, 0.1f, 0}, {1.65f, -1, 0}};
constexpr Vector3 kTarget(0, -1.58f, 0);
constexpr float kMarkerScale = 0.1f;

}  // namespace

Vector3 MoveToRotateTest::SpiralPoint(Vector3 start, Vector3 target, float rounds, float t) {
  // The straight way gives the distance from the target, the turn gives the angle. From (4, 0, 0)
  // to the origin with one round, t 0.25 gives (3, 0, 0) turned by 90 degrees, which is (0, -3,
  // 0).
  const Vector3 straight = Vector3::Lerp(start, target, t);
  const Quaternion turn = Quaternion::AngleAxis(rounds * 360 * t, Vector3::get_back());
  return target + turn * (straight - target);
}

void MoveToRotateTest::Start() {
  for (std::size_t i = 0; i < std::size(kStarts); ++i) {
    spheres_.push_back(SphereDragger::NewSphere(fmt::format("Sphere{}", i + 1), kStarts[i]));
    // Filled in step with spheres_, because Update uses one index for both.
    starts_.push_back(kStarts[i]);
  }
  const Handle<GameObject> marker = SphereDragger::NewSphere("Sphere4", kTarget);
  marker->transform().set_localScale(Vector3::get_one() * kMarkerScale);
  marker->GetComponent<Renderer>()->get_sharedMaterial()->set_color(Color::get_green());
}

void MoveToRotateTest::Play() {
  elapsed_ = 0;
  playing_ = true;
}

void MoveToRotateTest::Update() {
  if (!playing_) return;
  elapsed_ += Time::get_deltaTime();
  // A duration of 0 or less jumps to the end in the first frame.
  const float t = duration > 0 ? Mathf::Clamp01(elapsed_ / duration) : 1;
  for (std::size_t i = 0; i < spheres_.size(); ++i) {
    if (!spheres_[i]) continue;
    Transform& sphere = spheres_[i]->transform();
    sphere.set_localPosition(SpiralPoint(starts_[i], kTarget, rotateRound, t));
    sphere.set_localScale(Vector3::get_one() * (1 - t));
  }
  if (t >= 1) playing_ = false;
}

void MoveToRotateTest::OnGUI() {
  if (GUI::Button(Rect(10, 10, 100, 30), "播放")) Play();
  if (GUI::Button(Rect(10, 50, 100, 30), "停止")) Stop();
  GUI::Label(Rect(10, 90, 300, 20), fmt::format("动画时长:{}", duration));
  GUI::Label(Rect(10, 115, 300, 20), fmt::format("旋转圈数:{}", rotateRound));
}

}  // namespace client
