/*
 * Creates child effects from a list of resource paths while the group is being bound, and then
 * drives them as one effect. Binding fills the list of live children once, and play, stop and
 * render queue calls go through that list. Each child points back to the group, and Forget takes
 * it off the list when it returns to the cache. Since such a return can happen in the middle of a
 * call, play and stop loop over noGCChildren instead of the live list.
 */
#include "avatars/effects/effect_controller_group.h"

#include <algorithm>

#include "avatars/effects/avatar_effect_manager.h"
#include "avatars/effects/effect_manager.h"
#include "base/log.h"
#include "platform/engine/math/mathf.h"

namespace client {

namespace {

constexpr float kNeverStops = -1;

}  // namespace

void EffectControllerGroup::StartComponent(bool forced) {
  const Ref<AvatarEffectManager> unit = effectControl.Lock();
  if (!unit) return;
  if (effect_instances.empty()) StartChildren(*unit);
  EffectController::StartComponent(forced);
}

void EffectControllerGroup::StartChildren(AvatarEffectManager& unit) {
  // Starts true and is only ever cleared, so lifetimes of -1 and 2 leave the group's own lifeTime
  // alone, while a list in which no child came alive makes it -1.
  bool every_child_endless = true;
  for (std::size_t i = 0; i < prefabs_path.size(); ++i) {
    const std::string& path = prefabs_path[i];
    const Handle<EffectController> child = EffectManager::Instance().CreateEffect(path);
    if (!child) {
      base::LogError("group's sub effect == null @{}", path);
      continue;
    }
    // Queue and bone index are set before PlayEffect, so that they are in place when the child
    // starts.
    if (renderQueue != -1) child->SetRenderQueue(renderQueue);
    if (i < bind_pos_arr.size()) child->bindPosition = bind_pos_arr[i];
    unit.PlayEffect(child, false);
    // A child that its ground test stopped is back in the cache, and not the group's.
    if (!child->get_Alive()) continue;
    child->group = this;
    effect_instances.push_back(child);
    every_child_endless =
        every_child_endless && OrvanEngine::Mathf::Approximately(child->lifeTime, kNeverStops);
  }
  if (every_child_endless) lifeTime = kNeverStops;
}

void EffectControllerGroup::Play(bool /*isChangeAudio*/) {
  EffectController::Play(false);
  // Works on a copy, because a child that stops during its Play is erased from effect_instances,
  // which would upset a loop over that list.
  noGCChildren = effect_instances;
  for (const Handle<EffectController>& child : noGCChildren) {
    if (child) child->Play(false);
  }
  noGCChildren.clear();
}

void EffectControllerGroup::Stop() {
  // The children of a group with a finite lifeTime are only released here and run out their own
  // time. The swap below also leaves effect_instances empty, so the next StartComponent creates
  // new children.
  const bool endless = OrvanEngine::Mathf::Approximately(lifeTime, kNeverStops);
  EffectController::Stop();
  // The children leave the group first, so that their own returns find nothing to take off.
  noGCChildren.swap(effect_instances);
  for (const Handle<EffectController>& child : noGCChildren) {
    if (child) child->group = nullptr;
  }
  if (endless) {
    for (const Handle<EffectController>& child : noGCChildren) {
      if (child && child->get_Alive()) child->Stop();
    }
  }
  noGCChildren.clear();
}

void EffectControllerGroup::SetRenderQueue(int value) {
  EffectController::SetRenderQueue(value);
  // Kept for children created later; a negative value is not passed to the live ones.
  renderQueue = value;
  if (value < 0) return;
  for (const Handle<EffectController>& child : effect_instances) {
    if (child) child->SetRenderQueue(value);
  }
}

void EffectControllerGroup::Forget(const EffectController& child) {
  std::erase_if(effect_instances, [&](const Handle<EffectController>& entry) {
    return entry.id() == child.object_id();
  });
}

}  // namespace client
