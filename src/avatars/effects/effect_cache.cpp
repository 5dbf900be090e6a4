/*
 * Keeps idle effects in a list and moves its nodes to and from a spare list instead of freeing
 * them, while each effect's in_cache flag tells whether it is listed.
 */
#include "avatars/effects/effect_cache.h"

#include "avatars/effects/effect_controller.h"

namespace client {

Handle<EffectController> EffectCache::GetEffect(std::string_view effectPathFilename) {
  for (auto node = mCacheElementList.begin(); node != mCacheElementList.end(); ++node) {
    EffectController* const effect = node->get();
    if (!effect || effect->effectPathFilename != effectPathFilename) continue;
    // The loop must end here, since node now belongs to the spare list. Its old handle stays there
    // until the node is reused.
    mSpareNodes.splice(mSpareNodes.begin(), mCacheElementList, node);
    effect->in_cache = false;
    return effect;
  }
  return nullptr;
}

void EffectCache::RecycleEffect(Handle<EffectController> effectController) {
  if (!effectController || effectController->in_cache) return;
  if (mCacheElementList.size() >= CACHE_SIZE) {
    if (const Handle<EffectController>& oldest = mCacheElementList.back()) oldest->in_cache = false;
    // The dropped node is reused just below, so a full cache stays at 5000 entries without
    // allocating.
    mSpareNodes.splice(mSpareNodes.begin(), mCacheElementList, std::prev(mCacheElementList.end()));
  }
  effectController->in_cache = true;
  if (mSpareNodes.empty()) mSpareNodes.emplace_front();
  mCacheElementList.splice(mCacheElementList.begin(), mSpareNodes, mSpareNodes.begin());
  mCacheElementList.front() = effectController;
}

void EffectCache::Clear(bool destory) {
  for (const Handle<EffectController>& effect : mCacheElementList) {
    if (!effect) continue;
    effect->in_cache = false;
    if (destory) OrvanEngine::Object::Destroy(effect->get_gameObject());
  }
  mSpareNodes.splice(mSpareNodes.begin(), mCacheElementList);
}

}  // namespace client
