/*
 * Builds a damage chart out of stored y values, which must be set before the chart is asked for,
 * as a missing index counts as 0. The geometry methods turn two neighbouring points into the
 * angle, length and middle of a segment, and AddCurveLine makes an object from each set.
 * AddHurtCurve shows single markers instead, from the same `prefabObj` template. `multCount`
 * carries over from one segment name to the next, so segments have to be named in point order.
 */
#include "battle/hud/dps_mgr.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include <fmt/format.h>

#include "base/number.h"
#include "battle/hud/dps_line_behaviour.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/scene/game_object.h"
#include "resources/loader/res_loader.h"
#include "ui/sprites/ui_sprite.h"
#include "ui/text/ui_label.h"
#include "ui/tweens/transform_tweens.h"

namespace client {
namespace {

using namespace OrvanEngine;

constexpr float kLineThickness = 4;
constexpr float kLineTouchHeight = 20;
constexpr double kMillion = 1000000;
// Must stay equal to kMillionStep / kMillion, since the block count is multiplied by this for the
// text and by kMillionStep for the value.
constexpr int kMillionsABlock = 4;
constexpr char kMillionsMark[] = "百万+";

/// Destroys the children, at the end of the frame. Whether there were any.
bool EmptyOut(GameObject& parent) {
  // The loop runs over its own copy of the list. The old children are still under the parent while
  // the caller adds the new ones in the same frame.
  const std::vector<Transform*> children = parent.get_transform()->children();
  for (Transform* child : children) Object::Destroy(child->get_gameObject());
  return !children.empty();
}

Handle<GameObject> MakeUnder(const Ref<GameObject>& prefab, GameObject& parent, Vector3 at) {
  if (!prefab) return nullptr;
  const Handle<GameObject> made = Object::Instantiate(Handle<GameObject>(prefab));
  Transform& transform = *made->get_transform();
  // The parent is set first, because the position and scale that follow are relative to it.
  transform.SetParent(parent.get_transform(), false);
  transform.set_localPosition(at);
  transform.set_localScale({1, 1, 1});
  return made;
}

}  // namespace

float DpsMgr::YOf(int index) const {
  const auto found = mPositionYPool.find(index);
  return found == mPositionYPool.end() ? 0 : found->second;
}

float DpsMgr::XOf(int index, int xRatio) const {
  return positionX / static_cast<float>(xRatio) * static_cast<float>(index);
}

// Takes y after the ratio, so the angle is the one seen on the chart. With an x step of 10, stored
// values 0 and 20 and a `yRatio` of 2, both sides are 10 and the angle is 45.
double DpsMgr::GetLineAngleZ(int index, int xRatio, int maxIndex, float yRatio) const {
  if (index >= maxIndex) return 0;
  const double dx = XOf(index + 1, xRatio) - XOf(index, xRatio);
  const double dy = (YOf(index + 1) - YOf(index)) / yRatio;
  return std::atan2(dy, dx) * 180 / std::numbers::pi;
}

double DpsMgr::GetLineWidth(int index, int xRatio, int maxIndex, float yRatio) const {
  if (index >= maxIndex) return 0;
  const double dx = XOf(index + 1, xRatio) - XOf(index, xRatio);
  const double dy = (YOf(index + 1) - YOf(index)) / yRatio;
  return std::sqrt(dx * dx + dy * dy);
}

double DpsMgr::GetLinePosY(int index, int maxIndex) const {
  if (index >= maxIndex) return 0;
  return (static_cast<double>(YOf(index)) + YOf(index + 1)) / 2;
}

double DpsMgr::GetLineCount(int index, int maxIndex) const {
  if (index >= maxIndex) return 0;
  // A segment stands for the value at its first point, rounded down: 12.7 gives 12.
  return std::floor(YOf(index));
}

std::string DpsMgr::SetNewCountString(double yCount, double yNextCount) {
  // A fall from 4000000 or more to less than that is taken as the end of a block. With `multCount`
  // at 0, a value of 4100000 followed by 200000 raises it to 1 and gives "4百万+100000"; the 200000
  // after it then reads "4百万+200000".
  if (yNextCount < kMillionStep && yCount >= kMillionStep) {
    if (multCount < std::numeric_limits<int>::max()) ++multCount;
    // The product is taken in 64 bits, as four times a large `multCount` would overflow an int.
    return fmt::format("{}{}{}", std::int64_t{kMillionsABlock} * multCount, kMillionsMark,
                       yCount - multCount * kMillionStep);
  }
  if (multCount < 1) return fmt::format("{}", yCount);
  return fmt::format("{}{}{}", std::int64_t{kMillionsABlock} * multCount, kMillionsMark, yCount);
}

// Shows ten times the value, split at one million and without touching `multCount`: 250000 becomes
// 2500000 and reads "2百万+500000".
std::string DpsMgr::GetNewLineCount(double yCount) {
  const double v = yCount * 10;
  if (v < kMillion) return fmt::format("{}", v);
  return fmt::format("{}{}{}", std::floor(v / kMillion), kMillionsMark, std::fmod(v, kMillion));
}

std::string DpsMgr::SegmentName(int type, int round, double yCount, double yNextCount) {
  switch (type) {
    case 4:
      return fmt::format("场上英雄Dps:{}", yCount);
    case 3:
      // Of the types here, only this one can move `multCount` on.
      return fmt::format("当前伤害:{}", SetNewCountString(yCount, yNextCount));
    case 1:
      return fmt::format("DPS:{}", yCount);
    default:
      return fmt::format("第{}轮 {}", round, yCount);
  }
}

void DpsMgr::AddCurveLine(int type, const std::string& prefabPath, int maxCount,
                          Handle<GameObject> parent, int xRatio, float yRatio, Color color) {
  prefabObj = ResLoader::Load<GameObject>(prefabPath);
  std::vector<Handle<UISprite>>& segments = mObjPool[type];
  if (!parent) return;
  // The block count starts over only when there was an earlier chart to remove. Under an empty
  // parent it goes on from the last call, unless Clear has come between.
  if (EmptyOut(*parent)) multCount = 0;

  int round = 1;
  float z = -1;
  // Segment i joins points i and i + 1, so a `maxCount` of 5 makes four segments and reads the y
  // values 1 to 5. The falling z gives each segment its own depth.
  for (int i = 1; i < maxCount; ++i, --z) {
    const double angle = GetLineAngleZ(i, xRatio, maxCount, yRatio);
    const int width = base::Truncate(GetLineWidth(i, xRatio, maxCount, yRatio));
    const double f = GetLinePosY(i, maxCount);
    const double g = GetLinePosY(i + 1, maxCount);
    const double yCount = GetLineCount(i, maxCount);
    // For the last segment the index reaches `maxCount` and this is 0, so a last value of 4000000
    // or more also ends a block for type 3.
    const double yNextCount = GetLineCount(i + 1, maxCount);
    const Handle<GameObject> segment =
        MakeUnder(prefabObj, *parent, {XOf(i, xRatio), static_cast<float>(f / yRatio), z});
    if (!segment) return;  // No template: nothing to show.
    segment->get_transform()->set_localRotation(
        Quaternion::Euler(0, 0, static_cast<float>(base::Truncate(angle))));
    // Done before naming, so the flat segment at zero already carries the new round. With y values
    // 50, 0, 0, 30 the middles are 25, 0 and 15, and the second segment opens round 2.
    if (f == 0 && g != 0) ++round;
    segment->set_name(SegmentName(type, round, yCount, yNextCount));

    const Handle<UISprite> sprite = segment->GetComponent<UISprite>();
    if (sprite) {
      sprite->set_Dimensions({static_cast<float>(width), kLineThickness});
      sprite->set_color(color);
    }
    if (const Handle<BoxCollider> box = segment->GetComponent<BoxCollider>()) {
      box->set_size({static_cast<float>(width), kLineTouchHeight, 1});
    }
    if (const Handle<DpsLineBehaviour> line = segment->GetComponent<DpsLineBehaviour>()) {
      line->target = segment->get_transform();
      line->WindowShow = false;
    }
    // Pushed even when null, which keeps one entry for each segment made.
    segments.push_back(sprite);
  }
}

void DpsMgr::AddCurveLable(int type, const std::string& prefabPath, int maxCount,
                           Handle<GameObject> parent, int xRatio, float yRatio) {
  prefabLableObj = ResLoader::Load<GameObject>(prefabPath);
  std::vector<Handle<UILabel>>& labels = mLabelPool[type];
  if (!parent) return;
  EmptyOut(*parent);
  // The parent has been emptied by now, so a type above 1 removes the old labels and adds none.
  if (type > 1) return;
  for (int i = 1; i < maxCount; ++i) {
    const Handle<GameObject> made =
        MakeUnder(prefabLableObj, *parent, {XOf(i, xRatio), YOf(i) / yRatio, 0});
    if (!made) return;
    const Handle<UILabel> label = made->GetComponent<UILabel>();
    if (label) label->set_text(fmt::format("{}", static_cast<long long>(std::floor(YOf(i)))));
    labels.push_back(label);
  }
}

// Gives the first idle marker that still exists, dropping dead handles on the way, and otherwise
// makes one from `prefabObj`. Null means no template, or a template without a sprite.
Handle<UISprite> DpsMgr::TakeMarker() {
  std::vector<Handle<UISprite>>& idle = mObjPool[kMarkerType];
  // An idle marker may have gone with the interface that held it.
  while (!idle.empty()) {
    const Handle<UISprite> sprite = idle.front();
    idle.erase(idle.begin());
    if (sprite) return sprite;
  }
  if (!prefabObj) return nullptr;
  const Handle<GameObject> made = Object::Instantiate(Handle<GameObject>(prefabObj));
  // Kept inactive until AddHurtCurve has placed and sized it.
  made->SetActive(false);
  if (parent) made->get_transform()->SetParent(parent->get_transform(), true);
  return made->GetComponent<UISprite>();
}

void DpsMgr::AddHurtCurve(Vector3 pos, int fontSize, Color /*color*/, const std::string& /*str*/,
                          const std::string& prefabPath, Vector3 /*from*/, Vector3 /*to*/,
                          float /*althaTime*/, float /*percent*/) {
  // A template that is already loaded wins, even one from AddCurveLine; `prefabPath` counts only
  // while there is none, as after Clear.
  if (!prefabObj) prefabObj = ResLoader::Load<GameObject>(prefabPath);
  const Handle<UISprite> sprite = TakeMarker();
  if (!sprite) return;
  sprite->get_transform()->set_position(pos);
  sprite->set_Dimensions({static_cast<float>(fontSize), static_cast<float>(fontSize)});
  sprite->get_gameObject()->SetActive(true);
  if (const Handle<TweenScale> tween = sprite->GetComponent<TweenScale>()) {
    // A reused marker's tween may stand at its end, so it is rewound before it plays.
    tween->ResetFactor(false);
    tween->Play(true);
  }
  mUsedPool.push_back({.curveType = kMarkerType, .sprite = sprite});
}

// Destroys no objects: what stands under a chart's parent goes when AddCurveLine or AddCurveLable
// next empties it. `prefabLableObj` is kept too.
void DpsMgr::Clear() {
  mObjPool.clear();
  mUsedPool.clear();
  mLabelPool.clear();
  prefabObj = nullptr;
  multCount = 0;
}

}  // namespace client
