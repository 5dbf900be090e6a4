/*
 * Steps that the aiming indicators share: checking the parameter count, turning the front sprite
 * and sizing the ring. A missing sprite is passed over.
 */
#include "battle/aiming/base_skill_filter.h"

#include "animation/render-helpers/circle_render.h"
#include "base/log.h"
#include "platform/engine/sprites2d/collection_sprite.h"

namespace client {

using namespace OrvanEngine;

void BaseSkillFilter::HideSkillFilter(float) { get_gameObject()->SetActive(false); }

bool BaseSkillFilter::HasAtLeast(const std::vector<float>& param, std::size_t least) {
  if (param.size() >= least) return true;
  base::LogError("{}: the range parameters have {} values, and it needs {}", TypeName(),
                 param.size(), least);
  return false;
}

void BaseSkillFilter::TurnFront(float degrees) {
  if (FrontSpr) FrontSpr->get_transform()->set_localRotation(Quaternion::Euler(0, 0, degrees));
}

void BaseSkillFilter::SetRange(float radius) {
  // The scale is the diameter: radius 3 gives 6.
  if (BackSpr) BackSpr->set_scale({2 * radius, 2 * radius, 0});
}

}  // namespace client
