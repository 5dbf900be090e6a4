/*
 * Plays an effect with sound on an object that lasts across scene loads, and hides that object
 * after three seconds. Awake finds the parts and starts the first timer, so the object goes away
 * even if PlayEffect is never called. PlayEffect starts the sound, restarts the object and sets
 * another timer through HideLater.
 */
#include "resources/scenes/change_scene_animation_mgr.h"

#include "script-host/timers/tick_manager.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kSecondsShown = 3;

void SetActiveIfAny(Handle<GameObject> object, bool active) {
  // The camera, the collider object and the others may be absent, and are then passed over.
  if (object) object->SetActive(active);
}

}  // namespace

void ChangeSceneAnimationMgr::Awake() {
  mInstance = this;
  m_BoxCollider = GameObject::Of(get_transform()->Find("GameObject"));
  m_Audio = GetComponent<AudioSource>();
  SetActiveIfAny(camera, false);
  SetActiveIfAny(m_BoxCollider, false);
  HideLater();
  DontDestroyOnLoad(get_gameObject());
}

void ChangeSceneAnimationMgr::PlayEffect() {
  if (m_Audio) {
    m_Audio->playOnAwake = true;
    m_Audio->Play();
  }
  SetActiveIfAny(camera, true);
  SetState(false);  // So that the object's own animation starts over.
  SetState(true);
  HideLater();
}

void ChangeSceneAnimationMgr::SetState(bool state) {
  SetActiveIfAny(get_gameObject(), state);
  SetActiveIfAny(m_BoxCollider, state);
}

void ChangeSceneAnimationMgr::HideGO() { SetActiveIfAny(get_gameObject(), false); }

void ChangeSceneAnimationMgr::DestroyGO() {
  DestroyImmediate(get_gameObject());
  mInstance = nullptr;
}

// The handler must outlive us: a timer whose handler is gone never ends.
void ChangeSceneAnimationMgr::HideLater() {
  const auto hide = [self = Handle<ChangeSceneAnimationMgr>(this)] {
    // DestroyGO can run before the timer fires, and the handle is then empty.
    if (self) self->HideGO();
  };
  TimerManager::Instance().NewEvent(kSecondsShown, kSecondsShown, hide, /*alwaysRepeat=*/false);
}

}  // namespace client
