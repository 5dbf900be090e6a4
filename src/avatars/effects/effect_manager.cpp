#include "avatars/effects/effect_manager.h"

#include "avatars/effects/effect_controller.h"
#include "base/log.h"
#include "resources/pool/obj_cache_mgr.h"

namespace client {

using OrvanEngine::GameObject;

Handle<EffectController> EffectManager::CreateEffect(const std::string& effectPathFilename) {
  if (effectPathFilename.empty()) return nullptr;
  if (Handle<EffectController> cached = mEffectCache.GetEffect(effectPathFilename)) {
    // Its object is inactive until played, so a stop by its ground test comes only then.
    return cached;
  }
  const Handle<EffectController> effect = NewEffect(effectPathFilename);
  if (!effect) return nullptr;
  if (EffectNumLimit > 0 && !effect->DontLimit) CountAgainstCap(effect);
  return effect;
}

Handle<EffectController> EffectManager::NewEffect(const std::string& effectPathFilename) {
  const Handle<GameObject> instance = ObjCacheMgr::Instance().GetGameObject(effectPathFilename);
  if (!instance) return nullptr;
  const Handle<EffectController> effect = instance->GetComponent<EffectController>();
  if (!effect) {
    base::LogError("{} 没有挂EffectController", instance->get_name());
    ObjCacheMgr::Instance().RecycleGameObject(instance);
    return nullptr;
  }
  effect->effectPathFilename = effectPathFilename;
  // The pool woke the instance before the path was known, so an effect that its ground test
  // stopped at once is not cached yet: it is pooled now, and nobody is given it.
  if (!instance->get_activeSelf()) {
    mEffectCache.RecycleEffect(effect);
    return nullptr;
  }
  return effect;
}

void EffectManager::CountAgainstCap(Handle<EffectController> effect) {
  std::erase_if(mUseEffects, [](const Handle<EffectController>& used) { return !used; });
  mUseEffects.push_back(effect);
  if (static_cast<int>(mUseEffects.size()) <= EffectNumLimit) return;
  const Handle<EffectController> oldest = mUseEffects.front();
  oldest->Stop();
  // A stop that did not come back through RecycleEffect still takes it off the list.
  std::erase(mUseEffects, oldest);
}

void EffectManager::RecycleEffect(Handle<EffectController> effectController) {
  if (!effectController) return;
  mEffectCache.RecycleEffect(effectController);
  if (EffectNumLimit > 0) std::erase(mUseEffects, effectController);
}

void EffectManager::OnDestroy(bool destoryGameObject) {
  mEffectCache.Clear(destoryGameObject);
  mUseEffects.clear();
  OnChangeForm.Clear();
}

}  // namespace client
