/*
 * Keeps a list of spheres that the mouse can move and whose places can be copied as text. Start
 * fills the list and adds the line, Update hands the list to the dragger each frame, and the
 * buttons in OnGUI grow, shrink or export it.
 */
#include "avatars/developer/bezier_test.h"

#include <cmath>

#include "fmt/format.h"
#include "platform/engine/gui/gui.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/transform.h"

namespace client {

using namespace OrvanEngine;

namespace {

// At most two decimals, and none that are 0 at the end.
std::string Short(float value) {
  // A finite value gets two decimals first, so the trimming of zeros stops at the point: 2.00
  // becomes "2." and then "2". A value of -0.001 ends as "-0", which is returned as "0".
  std::string text = fmt::format("{:.2f}", std::round(value * 100) / 100);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

}  // namespace

std::string BezierTest::FormatPoints(const std::vector<Vector3>& points) {
  std::string list;
  for (const Vector3& point : points) {
    if (!list.empty()) list += ',';
    list += Short(point.x) + ',' + Short(point.y);
  }
  return '"' + list + '"';
}

void BezierTest::Start() {
  for (int k = 1; k <= kStartPoints; ++k) {
    // Four spheres stand at x -2, -1, 0 and 1.
    const float x = static_cast<float>(-kStartPoints / 2 + k - 1);
    points_.push_back(SphereDragger::NewSphere("Sphere" + std::to_string(k), {x, 0, 0}));
  }
  line_ = SphereDragger::AddLine(*owner());
  line_->SetPositions(std::vector<Vector3>(kLinePoints));  // Its filling routine has no caller.
}

void BezierTest::Update() { dragger_.Update(points_); }

void BezierTest::AddPoint() {
  const int count = static_cast<int>(points_.size());
  if (count >= kMostPoints) return;
  points_.push_back(SphereDragger::NewSphere("Sphere" + std::to_string(count + 1),
                                             {static_cast<float>(count / 2 + 1), 0, 0}));
}

void BezierTest::RemovePoint() {
  if (points_.empty()) return;
  // The sphere is switched off, not destroyed; once popped, it no longer counts for the copy or
  // for the next name.
  if (points_.back()) points_.back()->SetActive(false);
  points_.pop_back();
}

void BezierTest::CopyPoints() const {
  std::vector<Vector3> places;
  for (const Handle<GameObject>& point : points_) {
    // An empty handle is left out, so the text can hold fewer points than the list.
    if (point) places.push_back(point->transform().get_localPosition());
  }
  Application::CopyToClipboard(FormatPoints(places));
}

void BezierTest::OnGUI() {
  if (GUI::Button(Rect(10, 10, 120, 30), "加一个点")) AddPoint();
  if (GUI::Button(Rect(10, 50, 120, 30), "减一个点")) RemovePoint();
  if (GUI::Button(Rect(10, 90, 120, 50), "复制所有点\r\n到剪切板")) CopyPoints();
}

}  // namespace client
