/*
 * Plays effects for one unit and steers them as a group. Playing sets the back reference, binds
 * the effect to a bone, names its owner and starts it; only an effect still alive after that
 * enters the lists. A stop runs the other way: the effect ends itself and calls Recycle here,
 * which unlists it before handing it to EffectManager. That can happen inside a loop over the same
 * list, so loops whose step may stop an effect use ForEachNewestFirst or leave at once. Destroyed
 * effects can linger in the lists as handles that test false, which the loops skip.
 */
#include "avatars/effects/avatar_effect_manager.h"

#include <algorithm>

#include "avatars/avatar/avatar_control.h"
#include "avatars/effects/effect_controller.h"
#include "avatars/effects/effect_manager.h"

namespace client {

using OrvanEngine::Quaternion;
using OrvanEngine::Vector3;

namespace {

// Asked for after a form change when the effect's own bone gives no node.
constexpr int kFallbackBoneIndex = 8;

// Matches by id and erases every match, so an effect listed twice goes in one call. The reference
// must not point into the list itself, since erasing moves the entries under it; callers pass a
// copy.
void Remove(std::vector<Handle<EffectController>>& list, const Handle<EffectController>& effect) {
  std::erase_if(list,
                [&](const Handle<EffectController>& entry) { return entry.id() == effect.id(); });
}

}  // namespace

template <class F>
void AvatarEffectManager::ForEachNewestFirst(F&& act) {
  // An immediate stop takes the effect off the list, so the position is clamped after each step.
  for (std::size_t i = mEffectControllerList.size(); i-- > 0;) {
    // If the step at 2 leaves one entry of four, the next i is 1, equals the size and is skipped,
    // and the loop goes on at 0.
    i = std::min(i, mEffectControllerList.size());
    if (i == mEffectControllerList.size()) continue;
    // A copy, because act may erase this slot.
    const Handle<EffectController> effect = mEffectControllerList[i];
    if (effect) act(*effect);
  }
}

Handle<EffectController> AvatarEffectManager::PlayEffect(const std::string& effectPathFilename) {
  const Handle<EffectController> effect =
      EffectManager::Instance().CreateEffect(effectPathFilename);
  if (!effect) return nullptr;
  PlayEffect(effect, false);
  // An effect that its ground test stopped while playing is back in the cache: nobody gets it.
  if (!effect->get_Alive()) return nullptr;
  return effect;
}

void AvatarEffectManager::PlayEffect(Handle<EffectController> effectController,
                                     bool isChangeAudioClip) {
  if (!effectController) return;
  EffectController& effect = *effectController;
  // Set before Play, since a failed ground test stops the effect inside Play, and that stop
  // reaches Recycle here through this reference. The binding also comes first, so that the test
  // runs at the bone, and so does the owner, without whom no hit sound plays.
  effect.effectControl = this;
  Bind(effect);
  effect.SetEffectOwner(avatarCtrl);
  effect.Play(isChangeAudioClip);
  // A stopped effect has already been through Recycle; listing it now would keep a cached effect
  // in the lists.
  if (!effect.get_Alive()) return;
  effect.SetVisible(visible_);
  mEffectControllerList.push_back(effectController);
  // This list outlasts StopAllEffect, which empties only the other one, so DestroyAllEffect still
  // reaches effects that are finishing a delayed stop.
  mEffectControllerListToDestroy.push_back(effectController);
}

void AvatarEffectManager::Bind(EffectController& effect) {
  if (effect.bindInName) {
    BindEffect(&effect, effect.bindBoneName);
  } else {
    BindEffect(&effect, effect.bindPosition);
  }
}

void AvatarEffectManager::BindEffect(Handle<EffectController> effectController,
                                     const std::string& bindBondName) {
  if (!effectController) return;
  // Without a node the former target stays. StartComponent(false) places an effect once between
  // two stops, which is why OnChangeForm forces it.
  if (Ref<BindBoneNode> node = avatarCtrl->GetBindBoneNode(bindBondName)) {
    effectController->set_TargetBoneNode(std::move(node));
    effectController->StartComponent(false);
  }
}

void AvatarEffectManager::BindEffect(Handle<EffectController> effectController, int bindBoneIndex) {
  if (!effectController) return;
  if (Ref<BindBoneNode> node = avatarCtrl->GetBindBoneNode(bindBoneIndex)) {
    effectController->set_TargetBoneNode(std::move(node));
    effectController->StartComponent(false);
  }
}

Handle<EffectController> AvatarEffectManager::StopEffect(const std::string& effectPathFilename) {
  if (effectPathFilename.empty()) return nullptr;
  for (const Handle<EffectController>& effect : mEffectControllerList) {
    if (!effect || effect->effectPathFilename != effectPathFilename) continue;
    // Copied because the stop may erase the entry, and the loop is left right after for the same
    // reason. The effect returned may already be in the cache.
    const Handle<EffectController> found = effect;
    StopEffect(found);
    return found;
  }
  return nullptr;
}

void AvatarEffectManager::StopEffect(Handle<EffectController> effectController) {
  if (!effectController) return;
  EffectController& effect = *effectController;
  if (!effect.stopOnDelay) {
    effect.Stop();
  } else if (effect.HasSubeffect()) {
    effect.StopSubeffect();
  } else {
    effect.StopWithCondition();
  }
}

void AvatarEffectManager::StopBreakableEffect() {
  ForEachNewestFirst([&](EffectController& effect) {
    if (effect.stopOnAnimStateEnd) StopEffect(&effect);
  });
}

void AvatarEffectManager::StopAllEffect() {
  ForEachNewestFirst([&](EffectController& effect) { StopEffect(&effect); });
  mEffectControllerList.clear();
}

void AvatarEffectManager::DestroyAllEffect() {
  for (std::size_t i = mEffectControllerListToDestroy.size(); i-- > 0;) {
    if (const Handle<EffectController> effect = mEffectControllerListToDestroy[i]) {
      // Destroying does not go through Recycle, so the effect is taken off the other lists by
      // hand. The list being walked is emptied after the loop.
      Remove(mEffectControllerList, effect);
      Remove(mHitEffect, effect);
      effect->DestroyEffect();
    }
  }
  mEffectControllerListToDestroy.clear();
  std::erase(mEffectControllerList, nullptr);
  std::erase(mHitEffect, nullptr);
}

void AvatarEffectManager::DestroyEffect(Handle<EffectController> effectController) {
  if (effectController) effectController->DestroyEffect();
}

void AvatarEffectManager::StopAllEffectFollow() {
  ForEachNewestFirst([](EffectController& effect) { effect.StopFollow(); });
}

void AvatarEffectManager::SetVisible(bool flag) {
  // Remembered for effects played later: PlayEffect applies it to them.
  visible_ = flag;
  ForEachNewestFirst([&](EffectController& effect) { effect.SetVisible(flag); });
}

Handle<EffectController> AvatarEffectManager::GetSpecificEffect(
    const std::string& effectPathFilename) {
  for (std::size_t i = mEffectControllerList.size(); i-- > 0;) {
    const Handle<EffectController>& effect = mEffectControllerList[i];
    if (effect && effect->effectPathFilename == effectPathFilename) return effect;
  }
  return nullptr;
}

void AvatarEffectManager::Pause() {
  for (const Handle<EffectController>& effect : mEffectControllerList) {
    if (effect) effect->Pause();
  }
}

void AvatarEffectManager::Resume() {
  // Resume goes through Play, whose ground test can stop an effect and shrink the list; Pause
  // stops none and can use a plain loop.
  ForEachNewestFirst([](EffectController& effect) { effect.Resume(); });
}

void AvatarEffectManager::ScaleAttackEffectSpeed(float speed_ratio) {
  ForEachNewestFirst([&](EffectController& effect) {
    // The ratio replaces the former speed: 2 given twice stays 2.
    if (effect.effectType == 1) effect.SetPlaybackSpeed(speed_ratio);
  });
}

void AvatarEffectManager::Recycle(Handle<EffectController> effectController) {
  if (!effectController) return;
  effectController->effectControl = nullptr;
  Remove(mEffectControllerList, effectController);
  Remove(mHitEffect, effectController);
  Remove(mEffectControllerListToDestroy, effectController);
  EffectManager::Instance().RecycleEffect(effectController);
}

Handle<EffectController> AvatarEffectManager::HitEffectOnBoneID(
    const std::string& effectPathFilename, Vector3 hiterPos, Vector3 nor, int boneID) {
  // Entries stand in order of playing, so the front is the oldest. At a limit of 5, the sixth hit
  // stops the first one, with Stop instead of its stop rule, so that its place is free at once.
  // The limit must be at least 1, as front() needs an entry.
  if (static_cast<int>(mHitEffect.size()) >= MaxHitEffect) {
    const Handle<EffectController> oldest = mHitEffect.front();
    if (oldest) oldest->Stop();
    Remove(mHitEffect, oldest);
  }
  const Handle<EffectController> effect =
      EffectManager::Instance().CreateEffect(effectPathFilename);
  if (!effect) return nullptr;
  // Both fields are read while PlayEffect binds, so they are set first. The index counts only for
  // an effect with bindInName off; a value below -1 changes neither.
  if (boneID == -1) {
    effect->bindToNode = false;
  } else if (boneID >= 0) {
    effect->bindPosition = boneID;
  }
  PlayEffect(effect, true);
  if (!effect->get_Alive()) return nullptr;
  mHitEffect.push_back(effect);
  // Comes after PlayEffect, since binding sets the rotation and would undo the turn.
  TurnHitEffect(*effect, hiterPos, nor);
  return effect;
}

void AvatarEffectManager::TurnHitEffect(EffectController& effect, Vector3 hiterPos,
                                        Vector3 nor) const {
  const Handle<OrvanEngine::GameObject> model = avatarCtrl->game_object;
  Vector3 dir;
  switch (effect.HitEffDirWay) {
    case HitDirWay::None:
      return;
    case HitDirWay::SameHitNorDir:
      dir = {nor.x, nor.y, 0};
      break;
    case HitDirWay::OppoHitNorDir:
      dir = {-nor.x, -nor.y, 0};
      break;
    case HitDirWay::SamePlayerDir:
    case HitDirWay::OppoPlayerDir: {
      if (!model) return;
      // Points from the hitter to the unit: x 2 and x 5 give 3, which OppoPlayerDir turns into -3.
      const Vector3 to_unit = model->transform().get_position() - hiterPos;
      dir = {to_unit.x, to_unit.y, 0};
      if (effect.HitEffDirWay == HitDirWay::OppoPlayerDir) dir = dir * -1.0f;
      break;
    }
  }
  OrvanEngine::Transform& self = *effect.get_transform();
  self.set_rotation(Quaternion::FromToRotation(self.get_up(), dir) * self.get_rotation());
}

void AvatarEffectManager::OnChangeForm() {
  ForEachNewestFirst([&](EffectController& effect) {
    Ref<BindBoneNode> node = effect.bindInName ? avatarCtrl->GetBindBoneNode(effect.bindBoneName)
                                               : avatarCtrl->GetBindBoneNode(effect.bindPosition);
    if (!node) node = avatarCtrl->GetBindBoneNode(kFallbackBoneIndex);
    // With neither its own node nor the fallback, this effect keeps its old binding; the others
    // are still handled.
    if (!node) return;
    effect.set_TargetBoneNode(std::move(node));
    effect.StartComponent(true);
  });
}

}  // namespace client
