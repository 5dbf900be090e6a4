/*
 * Trims an effect's objects by quality as they wake during play; outside play nothing is
 * destroyed.
 */
#include "avatars/effects/effect_flag.h"

#include "avatars/effects/effect_manager.h"
#include "platform/engine/scene/application.h"

namespace client {

void EffectFlag::Awake() {
  if (!OrvanEngine::Application::get_isPlaying()) return;
  if (EffectManager::Instance().EffectLevel < Level) Object::Destroy(get_gameObject());
}

}  // namespace client
