// An avatar's life: its model, changes of form, and its end.

#include "avatars/avatar/avatar_control.h"

#include "avatars/effects/avatar_effect_manager.h"
#include "avatars/effects/effect_manager.h"
#include "base/log.h"
#include "resources/pool/obj_cache_mgr.h"

namespace client {

using namespace OrvanEngine;

void AvatarControl::InitAvatar(const std::string& name, const std::string& res, int gameObjLayer,
                               ETowardDirection dir, float posZ, float effectBaseSize) {
  mPreSettlePosZ = mRealTargetPos.z = posZ;
  nowAvatarPrefabPath = res;
  avatarLayer = gameObjLayer;
  // A unit without a model still plays effects where it stands.
  if (!effectManager) effectManager = MakeRef<AvatarEffectManager>(*this);
  if (res.empty()) return;

  // Must come before baseSize is overwritten below, since the old model goes back to the pool at
  // the old base size.
  TakeOff();
  if (const Handle<GameObject> new_model = TakeModel(res, name)) {
    // Read before OnDirChange mirrors the model, so that the base size does not take in this
    // unit's facing.
    baseSize = new_model->transform().get_localScale();
    Wear(new_model);
    // Tested again because the listeners that Wear sets off may already have taken the model away.
    if (model()) model()->set_position(mRealTargetPos);
  }
  this->effectBaseSize = effectBaseSize != 0 ? effectBaseSize : 1;
  OnDirChange(dir);
}

Handle<GameObject> AvatarControl::TakeModel(const std::string& path,
                                            const std::string& name) const {
  const Handle<GameObject> object = ObjCacheMgr::Instance().GetGameObject(path);
  if (!object) {
    base::LogError("[AvatarControl] GetNewGameObj avatar == null! path : {}", path);
    return nullptr;
  }
  object->set_name(name);
  // A negative layer, the default, leaves the object on the layer it came with; 0 is a real layer
  // and is set.
  if (avatarLayer >= 0) object->set_layer(avatarLayer);
  return object;
}

// Starting the machine calls listeners, which may do anything to this avatar.
void AvatarControl::Wear(Handle<GameObject> new_model) {
  DetachAnimation();
  game_object = new_model;
  mSavedRot = model()->get_rotation();
  animation_ = Cast<AnimationCallback>(ObjCacheMgr::Instance().GetAnim(new_model));
  if (!animation_) return;
  // Linked before the start, so that listeners called from DoStart can reach the avatar. Nothing
  // may follow DoStart here that counts on the model still being worn.
  animation_->avatarCtrl = this;
  animation_->DoStart();
}

// Forgets all that belongs to the present model, which will soon be another unit's.
void AvatarControl::DetachAnimation() {
  ClearMoveToState();
  StopScaleTween();
  mAvatarCollider = nullptr;
  ragDogControl = nullptr;
  curAni = nullptr;
  // The member is cleared before DoEnd, so code that calls back into the avatar finds no animation
  // and cannot end it twice. The back link stays until DoEnd is over.
  if (const Handle<AnimationCallback> animation = std::exchange(animation_, nullptr)) {
    animation->DoEnd();
    animation->avatarCtrl = nullptr;
  }
}

void AvatarControl::TakeOff() {
  DetachAnimation();
  // With no model this still detaches, and GiveBack then ignores the null, so repeated calls do no
  // harm.
  GiveBack(std::exchange(game_object, nullptr));
}

void AvatarControl::GiveBack(Handle<GameObject> old_model) const {
  if (!old_model) return;
  // Undoes mirroring and growth. InitAvatar takes the scale of a model from the pool as its base
  // size, so a leftover x of -1 could become the next unit's base.
  old_model->transform().set_localScale(baseSize);
  ObjCacheMgr::Instance().RecycleGameObject(old_model);
}

void AvatarControl::ChangeForm(std::string prefabPath, std::string defaultStateName, int clipId) {
  if (prefabPath == nowAvatarPrefabPath) return;
  // Keeps the avatar alive to the end of the method, even if a listener or the script drops the
  // last other reference.
  const Ref<AvatarControl> alive = this;
  const Handle<GameObject> new_model = TakeModel(prefabPath, "NoNameAvatar");
  if (!new_model) return;
  // Recorded only after the new model is in hand, so a failed load leaves the avatar in its old
  // form and the same change can be tried again.
  nowAvatarPrefabPath = prefabPath;

  const Handle<GameObject> old_model = game_object;
  const Handle<AnimationCallback> old_animation = animation_;
  Transform& placement = new_model->transform();
  if (old_model) {
    // The copied scale already holds the present size and facing, which is why OnDirChange below
    // is needed only when there was no old model. baseSize stays as it was.
    placement.set_localScale(model()->get_localScale());
  } else {
    baseSize = placement.get_localScale();
  }
  const Vector3 position = old_model ? model()->get_position() : mRealTargetPos;
  placement.set_position({position.x, position.y, mPreSettlePosZ});

  Wear(new_model);
  if (effectManager) effectManager->OnChangeForm();
  if (const EffectManager::ChangeFormEvent& changed = EffectManager::Instance().OnChangeForm) {
    changed(this, old_model, new_model);
  }
  if (!old_model) OnDirChange(Dir);
  ObjRef.CallMethod("OnFormChange", prefabPath);
  // The event and the script call above may have destroyed the avatar or changed its form again;
  // then the rest must not act on a model that is no longer worn.
  if (game_object == new_model) ContinueInNewForm(old_animation, defaultStateName, clipId);
  // Last, because the old animation's parameters are read just before and the pool may hand the
  // model to another unit once it is back.
  GiveBack(old_model);
}

void AvatarControl::ContinueInNewForm(Handle<AnimationCallback> old_animation,
                                      std::string_view state_name, int clip_id) {
  if (!state_name.empty()) {
    SetClipId(state_name, clip_id);
    ForceEnterState(state_name);
  }
  if (animation_ && animation_ != old_animation) animation_->CopyStateMachineState(old_animation);
}

void AvatarControl::Destroy(bool isDestroyByAni) {
  // Leaving the pool's list may release the last reference, and the members are still used after
  // it.
  const Ref<AvatarControl> alive = this;
  ObjCacheMgr::Instance().OnDestoryAvatar(this);
  // The model and the table are kept so that the animation can play out. Without an animation
  // component no state would ever be reached, so the end comes at once.
  if (isDestroyByAni && animation_) return;
  TakeOff();
  ObjRef.Reset();
}

void AvatarControl::DontUpdate() {
  // The table is let go first, so that no member is touched after the list has dropped the avatar.
  ObjRef.Reset();
  ObjCacheMgr::Instance().OnDestoryAvatar(this);
}

void AvatarControl::AddRealPosObj() {
  // Works as a switch: the first call takes the marker, the next gives it back, so there is at
  // most one.
  if (RealGameObj) {
    ObjCacheMgr::Instance().RecycleGameObject(std::exchange(RealGameObj, nullptr));
  } else if (game_object) {
    const Vector3 position = model()->get_position();
    RealGameObj = TakeModel(nowAvatarPrefabPath, "RealGObj");
    if (RealGameObj) RealGameObj->transform().set_position(position);
  }
}

void AvatarControl::SetIsMainPlayer(bool isMain) {
  mIsMainPlayer = isMain;
  if (animation_) animation_->SetIsMainPlayer(isMain);
  if (isMain) FindAudioListener();
}

}  // namespace client
