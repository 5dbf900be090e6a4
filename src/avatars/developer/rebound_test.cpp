/*
 * Traces a shot as it bounces inside the rectangle the camera sees, and flies a cube along that
 * path. Each Update moves the spheres, takes the borders from the viewport's corners, has
 * ReboundPath find the bounces and draws them; FlyCube then follows the same path_. As the path is
 * built anew each frame, dragging a sphere also bends a flight under way.
 */
#include "avatars/developer/rebound_test.h"

#include <algorithm>
#include <cmath>

#include "base/error.h"
#include "platform/engine/gui/gui.h"
#include "platform/engine/primitives/primitives.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/scene/transform.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr Vector3 kDirectionPoint(-0.5311476f, -2.131147f, 0);
constexpr Vector3 kShootingPoint(-1.540984f, 1.068852f, 0);
constexpr Vector3 kStraightUpLeft(-1, 1, 0);  // When the two spheres coincide.
constexpr int kMostPoints = 1000;

// Takes the two borders that `d` heads for and returns the crossing that comes first. With borders
// at x -5 and 5 and y -3 and 3, going along (1, 1) from (0, 0) meets y 3 at x 3, short of the
// side, which gives (3, 3). From (4, 0) it would meet y 3 at x 7, past the side, so the result is
// (5, 1).
Vector3 NextBorderPoint(Vector3 p, Vector3 d, Vector3 low, Vector3 high) {
  const float border_x = d.x > 0 ? high.x : low.x;
  const float border_y = d.y > 0 ? high.y : low.y;
  // Level and upright directions return early, since the divisions below need both parts to be
  // other than 0.
  if (d.x == 0) return {p.x, border_y, 0};
  if (d.y == 0) return {border_x, p.y, 0};
  const float x_at_y = p.x + d.x * (border_y - p.y) / d.y;
  const bool near_side = border_x > 0 ? x_at_y < border_x : x_at_y > border_x;
  if (near_side) return {x_at_y, border_y, 0};
  return {border_x, p.y + d.y * (border_x - p.x) / d.x, 0};
}

}  // namespace

std::vector<Vector3> ReboundTest::ReboundPath(Vector3 start, Vector3 direction, Vector3 lowerLeft,
                                              Vector3 upperRight, int count) {
  if (direction.x == 0 && direction.y == 0) {
    base::Fail("方向参数错误:{}", direction.ToString());
  }
  // z is dropped before the length is taken, which is why the check above looks at x and y only.
  Vector3 d = Vector3(direction.x, direction.y, 0).get_normalized();
  std::vector<Vector3> points;
  Vector3 at = start;
  // A count of 0 or less gives an empty path.
  for (int i = 0; i < std::min(count, kMostPoints); ++i) {
    at = NextBorderPoint(at, d, lowerLeft, upperRight);
    points.push_back(at);
    // The exact comparison works because a hit on a side returns the border's own x. The test of
    // d.x keeps an upright shot that runs along a side from counting as a hit on it.
    const bool on_side = at.x == (d.x > 0 ? upperRight.x : lowerLeft.x) && d.x != 0;
    if (on_side) {
      d.x = -d.x;
    } else {
      d.y = -d.y;
    }
  }
  return points;
}

void ReboundTest::Start() {
  direction_sphere_ = SphereDragger::NewSphere("Sphere1", kDirectionPoint);
  shooting_sphere_ = SphereDragger::NewSphere("Sphere2", kShootingPoint);
  line_ = SphereDragger::AddLine(*owner());
}

void ReboundTest::Update() {
  dragger_.Update({direction_sphere_, shooting_sphere_});
  const Handle<Camera> camera = Camera::get_main();
  if (!camera || !direction_sphere_ || !shooting_sphere_) return;
  lower_left_ = camera->ViewportToWorldPoint({0, 0, 0});
  upper_right_ = camera->ViewportToWorldPoint({1, 1, 0});

  const Vector3 from = direction_sphere_->transform().get_position();
  const Vector3 shot = shooting_sphere_->transform().get_position();
  const Vector3 direction = from == shot ? kStraightUpLeft : shot - from;
  path_ = ReboundPath(shot, direction, lower_left_, upper_right_, PathCount);
  std::vector<Vector3> line{from, shot};
  line.insert(line.end(), path_.begin(), path_.end());
  line_->SetPositions(line);
  FlyCube();
}

// Each leg takes its share of the duration by its length.
void ReboundTest::FlyCube() {
  if (!cube_ || path_.empty()) return;
  flown_ += Time::get_deltaTime();
  // The flight begins at the shooting sphere, while the drawn line begins at the direction sphere.
  std::vector<Vector3> legs{shooting_sphere_->transform().get_position()};
  legs.insert(legs.end(), path_.begin(), path_.end());
  float total = 0;
  for (std::size_t i = 1; i < legs.size(); ++i) total += Vector3::Distance(legs[i - 1], legs[i]);
  // With legs of 3, 6 and 1 and a duration of 5, the cube has covered 5 after 2.5 seconds: the
  // first leg takes 3, and the other 2 put it a third of the way along the second.
  float along = total * std::min(flown_ / duration, 1.f);
  for (std::size_t i = 1; i < legs.size(); ++i) {
    const float length = Vector3::Distance(legs[i - 1], legs[i]);
    // The last leg is taken even if rounding leaves `along` slightly longer than it.
    if (along <= length || i + 1 == legs.size()) {
      cube_->transform().set_position(
          Vector3::Lerp(legs[i - 1], legs[i], length > 0 ? along / length : 1));
      break;
    }
    along -= length;
  }
  cube_->transform().Rotate(Vector3::get_down());  // A degree a frame.
  if (flown_ >= duration) {
    Object::Destroy(cube_);
    cube_ = nullptr;
  }
}

void ReboundTest::OnGUI() {
  GUI::Label(Rect(10, 10, 600, 20), "屏幕世界坐标边界左下角:" + lower_left_.ToString() +
                                        "右上角:" + upper_right_.ToString());
  if (GUI::Button(Rect(10, 40, 100, 30), "播放") && shooting_sphere_) {
    if (cube_) Object::Destroy(cube_);
    cube_ = Primitives::CreatePrimitive(PrimitiveType::Cube);
    cube_->GetComponent<Renderer>()->get_sharedMaterial()->set_color(Color::get_red());
    cube_->transform().set_position(shooting_sphere_->transform().get_position());
    flown_ = 0;
  }
}

}  // namespace client
