/*
 * Draws a start height and a speed for each label on enabling, then moves the labels every frame
 * until they reach the end. Disabling empties the speeds, so that the next enabling pairs them
 * with the labels afresh.
 */
#include "ui/helpers/bullet_screen.h"

#include <algorithm>

#include "platform/engine/math/random.h"
#include "platform/engine/scene/time.h"
#include "ui/text/ui_label.h"

namespace client {

using namespace OrvanEngine;

void BulletScreen::OnEnable() {
  for (int i = 0; i < std::ssize(LabelList); ++i) {
    const Vector2 heights = base::At(YPosLimiteList, i);
    if (LabelList[i]) LabelList[i]->set_Position({StartPosX, Random::Range(heights.x, heights.y)});
    // Drawn for a missing label too, which keeps the indices of both lists in step.
    mSpeedList.push_back(Random::Range(SpeedLimite.x, SpeedLimite.y));
  }
}

void BulletScreen::Update() {
  for (std::size_t i = 0; i < std::min(LabelList.size(), mSpeedList.size()); ++i) {
    if (!LabelList[i]) continue;
    Transform& label = *LabelList[i]->get_transform();
    const float x = label.get_localPosition().x;
    if (EndPosX > 0 ? x < EndPosX : x > EndPosX) {
      label.Translate({mSpeedList[i] * Time::get_deltaTime(), 0, 0});
    }
  }
}

}  // namespace client
