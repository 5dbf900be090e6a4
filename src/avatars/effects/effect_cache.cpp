#include "avatars/effects/effect_cache.h"

#include <algorithm>

#include "avatars/effects/effect_controller.h"

namespace client {

Handle<EffectController> EffectCache::GetEffect(std::string_view effectPathFilename) {
  for (auto node = mCacheElementList.begin(); node != mCacheElementList.end(); ++node) {
    EffectController* const effect = node->get();
    if (!effect || effect->effectPathFilename != effectPathFilename) continue;
    mSpareNodes.splice(mSpareNodes.begin(), mCacheElementList, node);
    return effect;
  }
  return nullptr;
}

void EffectCache::RecycleEffect(Handle<EffectController> effectController) {
  if (!effectController) return;
  const auto same = [&](const Handle<EffectController>& entry) {
    return entry.id() == effectController.id();
  };
  if (std::ranges::any_of(mCacheElementList, same)) return;
  if (mCacheElementList.size() >= CACHE_SIZE) {
    mSpareNodes.splice(mSpareNodes.begin(), mCacheElementList, std::prev(mCacheElementList.end()));
  }
  if (mSpareNodes.empty()) mSpareNodes.emplace_front();
  mCacheElementList.splice(mCacheElementList.begin(), mSpareNodes, mSpareNodes.begin());
  mCacheElementList.front() = effectController;
}

void EffectCache::Clear(bool destory) {
  if (destory) {
    for (const Handle<EffectController>& effect : mCacheElementList) {
      if (effect) OrvanEngine::Object::Destroy(effect->get_gameObject());
    }
  }
  mSpareNodes.splice(mSpareNodes.begin(), mCacheElementList);
}

}  // namespace client
