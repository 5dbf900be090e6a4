/*
 * Fills the fast-binding table for avatars, their effects, the audio manager and the music
 * manager. Most rows point straight at a member, so a script call goes through Entry into the
 * class with nothing in between. Three rows go through the functions below instead, which test for
 * a null target, supply defaults or drop a result. Each class's list is assigned whole, so it
 * replaces any list that the table already held for that class.
 */
#include <optional>

#include "avatars/avatar/avatar_control.h"
#include "avatars/effects/effect_controller.h"
#include "bindings/fast/custom_raw_func_dic.h"
#include "sound/music/music_manager.h"
#include "sound/sources/audio_manager.h"

namespace client {

using namespace OrvanEngine;
using base::TypeOf;

namespace {

// A null manager is logged and the call then ends normally, so the script carries on without the
// sound. The game object is not tested here and is passed on as it came. The state is no script
// argument: the manager is the first of those.
void AudioMgrPlayAudio(LuaState lua, Ref<AudioManager> manager, const std::string& audio_path,
                       Handle<GameObject> game_obj, float audioSpatial) {
  if (manager) return manager->PlayAudio(audio_path, game_obj, audioSpatial);
  ReportToScripts(lua, "[CustomRawFuncDic] AudioMgrPlayAudio audioMgr is null!");
}

// Plays without handing the effect back: "PlayEffectWithReturn" does that.
void AvatarPlayEffect(Ref<AvatarControl> avatar, const std::string& effectPath) {
  avatar->PlayEffect(effectPath);
}

// A nil point or normal stands for zero.
Handle<EffectController> AvatarHitEffectOnBoneID(LuaState lua, Ref<AvatarControl> avatar,
                                                 const std::string& effectPath,
                                                 std::optional<Vector2> pos,
                                                 std::optional<Vector2> nor, int boneID) {
  // The avatar is tested before anything else is used. The function must still return a handle, so
  // after the report a null one stands for "no effect".
  if (!avatar) {
    ReportToScripts(lua, "[CustomRawFuncDic] AvatarHitEffectOnBoneID avatarCtl is null!");
    return nullptr;
  }
  // With a nil point and a normal of (0, 1), the avatar receives {0, 0, 0} and {0, 1, 0}: the
  // scripts' vectors are flat, and z is filled in as 0.
  const Vector2 point = pos.value_or(Vector2{});
  const Vector2 normal = nor.value_or(Vector2{});
  return avatar->HitEffectOnBoneID(effectPath, {point.x, point.y, 0}, {normal.x, normal.y, 0},
                                   boneID);
}

}  // namespace

void AddAvatarEntries(FastBindings& table) {
  // The key is the name that scripts call, so spellings such as set_visiable and RoateFromZ have
  // to stay the same on both sides. The compiler does not compare a key with the member beside it.
  // PlayEffect and HitEffectOnBoneID lead to the functions above, the other rows to the members
  // themselves.
  table[TypeOf<AvatarControl>()] = {
      {"SetBool", Entry<&AvatarControl::SetBool>},
      {"set_visiable", Entry<&AvatarControl::set_visiable>},
      {"InitAvatar", Entry<&AvatarControl::InitAvatar>},
      {"PlayAudio", Entry<&AvatarControl::PlayAudio>},
      {"ChangeMaterial", Entry<&AvatarControl::ChangeMaterial>},
      {"ChangeForm", Entry<&AvatarControl::ChangeForm>},
      {"SetPosition", Entry<&AvatarControl::SetPosition>},
      {"SetPositionImmi", Entry<&AvatarControl::SetPositionImmi>},
      {"Destroy", Entry<&AvatarControl::Destroy>},
      {"DelayDestroy", Entry<&AvatarControl::DelayDestroy>},
      {"SetTrigger", Entry<&AvatarControl::SetTrigger>},
      {"SetClipId", Entry<&AvatarControl::SetClipId>},
      {"BuffAnimStart", Entry<&AvatarControl::BuffAnimStart>},
      {"BuffAnimEnd", Entry<&AvatarControl::BuffAnimEnd>},
      {"PauseAni", Entry<&AvatarControl::PauseAni>},
      {"SetUpFollow", Entry<&AvatarControl::SetUpFollow>},
      {"InitBulletDir", Entry<&AvatarControl::InitBulletDir>},
      {"OnDirChange", Entry<&AvatarControl::OnDirChange>},
      {"get_IsView", Entry<&AvatarControl::get_IsView>},
      {"SetBulletFollowDir", Entry<&AvatarControl::SetBulletFollowDir>},
      {"SetMoveSpeed", Entry<&AvatarControl::SetMoveSpeed>},
      {"ActiveAttachObj", Entry<&AvatarControl::ActiveAttachObj>},
      {"OnForceMove", Entry<&AvatarControl::OnForceMove>},
      {"RoateFromZ", Entry<&AvatarControl::RoateFromZ>},
      {"ChangeSize", Entry<&AvatarControl::ChangeSize>},
      {"SetPlayerDirTipVisible", Entry<&AvatarControl::SetPlayerDirTipVisible>},
      {"OnlyActiveAttachObj", Entry<&AvatarControl::OnlyActiveAttachObj>},
      {"ChangeMaterialBack", Entry<&AvatarControl::ChangeMaterialBack>},
      {"SetPositionZ", Entry<&AvatarControl::SetPositionZ>},
      {"DieAudioEffect", Entry<&AvatarControl::DieAudioEffect>},
      {"SetRagDollState", Entry<&AvatarControl::SetRagDollState>},
      {"PlayPositionParabola", Entry<&AvatarControl::PlayPositionParabola>},
      {"PlayPositionBezier", Entry<&AvatarControl::PlayPositionBezier>},
      {"PlayEffect", Entry<&AvatarPlayEffect>},
      {"PlayEffectWithReturn", Entry<&AvatarControl::PlayEffectWithReturn>},
      {"PlayEffectRotation", Entry<&AvatarControl::PlayEffectRotation>},
      {"HitEffectOnBoneID", Entry<&AvatarHitEffectOnBoneID>},
      {"StopEffectByEffect", Entry<&AvatarControl::StopEffectByEffect>},
  };
  // These serve the handles that HitEffectOnBoneID returns: a script can keep one and go on
  // changing the effect through it.
  table[TypeOf<EffectController>()] = {
      {"ChangePos", Entry<&EffectController::ChangePos>},
      {"SetStackParticle", Entry<&EffectController::SetStackParticle>},
      {"ChangeTransform", Entry<&EffectController::ChangeTransform>},
      {"PlayEffectAudio", Entry<&EffectController::PlayEffectAudio>},
      {"ChangeAudioClip", Entry<&EffectController::ChangeAudioClip>},
      {"SetLineEndTran", Entry<&EffectController::SetLineEndTran>},
  };
  // PlayAudio takes the guarded function above, while the other three rows call their members
  // directly and so do not log through ReportToScripts here.
  table[TypeOf<AudioManager>()] = {
      {"PlayAudio", Entry<&AudioMgrPlayAudio>},
      {"PlayAudioOnlyOne", Entry<&AudioManager::PlayAudioOnlyOne>},
      {"PlayDialogueAudioOverLap", Entry<&AudioManager::PlayDialogueAudioOverLap>},
      {"PlayDialogueAudio", Entry<&AudioManager::PlayDialogueAudio>},
  };
  // The outer braces are the class's list and the inner ones its single entry, so a second entry
  // goes between the two closing braces.
  table[TypeOf<MusicManager>()] = {{"PlayBackMusic", Entry<&MusicManager::PlayBackMusic>}};
}

}  // namespace client
