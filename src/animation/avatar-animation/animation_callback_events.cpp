// What the machine's reports do to the unit.

#include <algorithm>

#include "animation/avatar-animation/animated_avatar.h"
#include "animation/avatar-animation/animation_callback.h"
#include "animation/avatar-animation/avatar_material_manager.h"
#include "animation/avatar-animation/battle_view.h"
#include "animation/state-machine/standard_names.h"
#include "base/log.h"
#include "platform/engine/render/camera.h"
#include "resources/loader/res_loader.h"
#include "script-host/vm/lua_instance.h"
#include "sound/sources/audio_manager.h"

namespace client {

using namespace OrvanEngine;

namespace {

/// The `intVal2` of a "PlayAudio" event.
enum SoundPlace { kOnModel, kOnMainPlayersModel, kOnCameraAsDialogue, kAtSoundPoint };

/// The `intVal2` of a "PlayEffect" event that plays once in a state and ends with it.
constexpr int kOncePerState = -1;

/// The `floatVal` of one whose sound ends with the state.
constexpr float kEndsWithState = -1;

}  // namespace

// The old state is cleaned up before the listeners hear of the change. Both lists are emptied
// first, so entries that a listener causes to be added belong to the new state and last until the
// next change.
void AnimationCallback::OnStateChanged(State source, State destination) {
  if (avatarCtrl) {
    for (const std::string& path : effectPathSet) avatarCtrl->StopEventEffect(path);
  }
  effectPathSet.clear();
  for (const StateSound& sound : audioPathSet) {
    // The emitter may have been destroyed since the sound began.
    if (sound.emitter) AudioManager::Instance().StopAudio(sound.path, sound.emitter);
  }
  audioPathSet.clear();
  StopFollowingMoveDir();
  OnStateEnd(source, destination);
  // This comes before OnStateBegin, so that effects started by its listeners are not stopped along
  // with the old state's.
  if (avatarCtrl) avatarCtrl->StopBreakableEffect();

  if (destination->get_name() != "Recycle") {
    OnStateBegin(source, destination);
  } else if (avatarCtrl) {
    // Done last, as it ends the avatar that this model serves.
    avatarCtrl->Destroy(false);
  }
}

// The caller has checked avatarCtrl and the path.
void AnimationCallback::PlayEventEffect(const std::string& path, bool once_per_state) {
  if (once_per_state) {
    // A looping clip fires its event on each round; the path is noted at the first, and later ones
    // do nothing until the state changes.
    if (std::ranges::find(effectPathSet, path) != effectPathSet.end()) return;
    effectPathSet.push_back(path);
  }
  const Handle<Component> effect = avatarCtrl->PlayEventEffect(path);
  if (!effect) return;
  // Effects that have since been destroyed are dropped here, or the list would grow for as long as
  // the model lives.
  std::erase_if(effectControllerSet, [](const Handle<Component>& old) { return !old; });
  effectControllerSet.push_back(effect);
  if (effectControllerRenderQueue != -1) {
    avatarCtrl->SetEventEffectRenderQueue(effect, effectControllerRenderQueue);
  }
  const Handle<GameObject> model = avatarCtrl->AnimatedModel();
  // The effect takes over the model's layer for its whole tree. Only its root is compared, so a
  // tree whose root already matches is left as it is.
  if (model && effect->get_gameObject()->get_layer() != model->get_layer()) {
    const int layer = model->get_layer();
    effect->get_gameObject()->ForEachInTree([&](GameObject& part) { part.set_layer(layer); });
  }
}

void AnimationCallback::OnClipReachEnd(State) { StopFollowingMoveDir(); }

// Turning by the move direction lasts until the clip reaches its end or the state changes,
// whichever comes first.
void AnimationCallback::StopFollowingMoveDir() {
  if (avatarCtrl && avatarCtrl->IsFollowingMoveDir()) avatarCtrl->SetFollowMoveDir(false);
}

void AnimationCallback::OnEventFire(Ref<SimpleAnimationEvent> event) {
  // The event is held by value, so the path stays valid even if a case below, such as a change of
  // form or a script, replaces the machine that fired it.
  const std::string& path = event->objectAssetPathName;
  // The hash alone picks the case; the name is used just for the error message.
  switch (static_cast<EventEnum>(event->funcNameHashCode)) {
    case EventEnum::E_PlayEffect:
      if (avatarCtrl && !path.empty()) PlayEventEffect(path, event->intVal2 == kOncePerState);
      break;
    case EventEnum::E_StopEffect:
      if (avatarCtrl && !path.empty()) {
        const Handle<Component> stopped = avatarCtrl->StopEventEffect(path);
        std::erase_if(effectControllerSet, [&](const Handle<Component>& effect) {
          // Without a stopped effect nothing is erased. The test also keeps an empty handle from
          // being matched with others in the list by its id.
          return stopped && effect.id() == stopped.id();
        });
      }
      break;
    case EventEnum::E_PlayAudio:
      if (!path.empty()) PlayEventSound(*event);
      break;
    case EventEnum::E_ScreenShake:
      if (!path.empty() && BattleView::Current()) {
        BattleView::Current()->ShakeBy(ResLoader::Load(path));
      }
      break;
    case EventEnum::E_ChangeMaterial:
      // A look for as long as its asset says.
      if (materialMgr && !path.empty()) materialMgr->ChangeMaterial(path, false);
      break;
    case EventEnum::E_ChangeForm:
      if (avatarCtrl) avatarCtrl->ChangeForm(path, event->stringVal, event->intVal2);
      break;
    case EventEnum::E_SetFollowMoveDir:
      // 1 turns it on, and any other value turns it off.
      if (avatarCtrl) avatarCtrl->SetFollowMoveDir(event->intVal2 == 1);
      break;
    case EventEnum::E_CallLuaFunc:
      LuaInstance::instance().Get().L_DoString(event->stringVal);
      break;
    case EventEnum::E_EmissionBullet:
      base::LogWarning("EmissionBullet : not complete yet!");
      break;
    default:
      base::LogError("{}'s anim state [ {}] Fire A Invalid Event: {}", get_name(),
                     get_CurState() ? get_CurState()->get_name() : "", event->funcName);
  }
}

void AnimationCallback::PlayEventSound(const SimpleAnimationEvent& event) {
  // No emitter means no sound: an event with `intVal2` 1 is silent on a model that is not the main
  // player's, and so is one with a value outside 0 to 3.
  const Handle<GameObject> emitter = EmitterFor(event.intVal2);
  if (!emitter) return;
  const std::string& path = event.objectAssetPathName;
  AudioManager::Instance().PlayAudio(path, emitter, event.intVal2 == kOnCameraAsDialogue,
                                     event.floatVal2);

  const auto is_this_one = [&](const StateSound& sound) {
    return sound.path == path && sound.emitter == emitter;
  };
  // A sound marked -1 is noted for OnStateChanged to stop; others are left to play on. The same
  // path on the same emitter is played again at each event but noted once, so it is stopped once.
  if (Mathf::Approximately(event.floatVal, kEndsWithState) &&
      std::ranges::none_of(audioPathSet, is_this_one)) {
    audioPathSet.push_back({path, emitter});
  }
}

// The main camera or the avatar's sound point may be absent, so callers must expect none.
Handle<GameObject> AnimationCallback::EmitterFor(int place) {
  switch (place) {
    case kOnModel:
      return get_gameObject();
    case kOnMainPlayersModel:
      return mIsMainPlayer ? get_gameObject() : nullptr;
    case kOnCameraAsDialogue:
      return GameObject::Of(Camera::get_main());
    case kAtSoundPoint:
      if (!avatarCtrl) return nullptr;
      return avatarCtrl->SoundPoint();
    default:
      return nullptr;
  }
}

}  // namespace client
