// An avatar's effects: played, stopped and bound through its effect list.

#include <cmath>

#include "animation/looks/alpha_particle_change.h"
#include "avatars/avatar/avatar_control.h"
#include "avatars/effects/avatar_effect_manager.h"
#include "avatars/effects/effect_controller.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/scene/time.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr int kAttackEffect = 1;
constexpr float effectPlayTime = 0.5f;     // Between rotated plays of an attack effect.
constexpr float effectSpecilaTime = 0.2f;  // Between those of any other.

}  // namespace

AvatarEffectManager* AvatarControl::effects() const { return effectManager.get(); }

// PlayEffectWithReturn, PlayBronEffect, PlayEffectRotation and PlayEventEffect build on this, so a
// missing effect list or an empty path gives null from them too.
Handle<EffectController> AvatarControl::PlayEffect(const std::string& effectPath) {
  if (!effectManager || effectPath.empty()) return nullptr;
  return effectManager->PlayEffect(effectPath);
}

Handle<EffectController> AvatarControl::PlayEffectWithReturn(const std::string& effectPath,
                                                             bool isReverseEffect) {
  const Handle<EffectController> effect = PlayEffect(effectPath);
  if (effect && isReverseEffect) effect->ReverseByDir();
  return effect;
}

// An empty Any means either that no effect was played or that the effect has no m_RefLua. In the
// second case the effect is still playing.
Any AvatarControl::PlayEffectWithReturnRefLua(const std::string& effectPath) {
  const Handle<EffectController> effect = PlayEffect(effectPath);
  if (!effect || !effect->m_RefLua) return {};
  return Any(LuaObject{effect->m_RefLua->Object_ref()});
}

Handle<EffectController> AvatarControl::PlayBronEffect(const std::string& effectPath,
                                                       Handle<Transform> parent) {
  const Handle<EffectController> effect = PlayEffect(effectPath);
  if (!effect) return nullptr;
  Transform& placed = *effect->get_transform();
  // With false the effect takes its local values under the new parent instead of keeping its place
  // in the world. The scale and position set next then put it exactly on the parent.
  placed.SetParent(parent, false);
  placed.set_localScale(Vector3::get_one());
  placed.set_localPosition(Vector3::get_zero());
  return effect;
}

// Plays nothing itself. It hands the four values to the AlphaParticleChange on the game object,
// adding one if there is none, so a later call overwrites the settings of an earlier one.
void AvatarControl::PlayEffectAlpha(bool haveAlphaAnimReverse, bool mTriggerAlphaAnimReverse,
                                    float alphaAnimTimeReverse, float alphaEnd) {
  if (!effectManager || !game_object) return;
  AlphaParticleChange& fade = *game_object->GetOrAddComponent<AlphaParticleChange>();
  fade.haveAlphaAnimReverse = haveAlphaAnimReverse;
  fade.mTriggerAlphaAnimReverse = mTriggerAlphaAnimReverse;
  fade.alphaAnimTimeReverse = alphaAnimTimeReverse;
  fade.alphaEnd = alphaEnd;
}

Handle<EffectController> AvatarControl::PlayEffectRotation(int effectType,
                                                           const std::string& effectPath, float x,
                                                           float y) {
  const float interval = effectType == kAttackEffect ? effectPlayTime : effectSpecilaTime;
  const float now = Time::get_realtimeSinceStartup();
  const auto last = effectIntervalTime.find(effectPath);
  // A path that was never played counts as started one interval before time zero, so its first
  // play passes as soon as the clock is above 0.
  const float started = last != effectIntervalTime.end() ? last->second : -interval;
  // The limit itself is still refused: an attack effect played at 10.0 is turned down at 10.5 and
  // passes just after.
  if (now - started <= interval) return nullptr;
  // The time is noted before the play is tried, so a play that fails also holds back the next one.
  // The key is the path alone, so both effect types share one time for the same path.
  effectIntervalTime.insert_or_assign(effectPath, now);

  const Handle<EffectController> effect = PlayEffect(effectPath);
  if (!effect) return nullptr;
  // Remembered so that SetCommonSubeffect() reaches the latest rotated effect.
  mControll = effect;
  const float angle = Vector3::Angle({-1, 0, 0}, {x, y, 0});
  // Vector3::Angle has no sign, so y picks the way to turn from a picture that points left. For
  // (0, 1) the angle is 90 and the turn is -90, which points it up; for (0, -1) the turn is +90,
  // which points it down.
  effect->get_transform()->set_eulerAngles({0, 0, y > 0 ? -angle : angle});
  return effect;
}

Handle<EffectController> AvatarControl::StopEffect(const std::string& effectPath) {
  if (!effectManager || effectPath.empty()) return nullptr;
  return effectManager->StopEffect(effectPath);
}

void AvatarControl::StopEffectByEffect(Handle<EffectController> effect) {
  if (effectManager) effectManager->StopEffect(effect);
}

void AvatarControl::StopAllEffect() {
  if (effectManager) effectManager->StopAllEffect();
}

void AvatarControl::DestroyAllEffect() {
  if (effectManager) effectManager->DestroyAllEffect();
}

void AvatarControl::StopAllEffectFollow() {
  if (effectManager) effectManager->StopAllEffectFollow();
}

// Unlike PlayEffect(), this also needs the avatar to be in view, so null is a normal result for a
// hit off screen.
Handle<EffectController> AvatarControl::HitEffectOnBoneID(const std::string& effectPath,
                                                          Vector3 pos, Vector3 nor, int boneID) {
  if (!effectManager || effectPath.empty() || !get_IsView()) return nullptr;
  return effectManager->HitEffectOnBoneID(effectPath, pos, nor, boneID);
}

// Without a model animation the game object itself stands in for any bone. The name asked for is
// then ignored, and each call makes a new node.
Ref<BindBoneNode> AvatarControl::GetBindBoneNode(const std::string& boneName) const {
  if (animation_) return animation_->GetBindBoneNode(boneName);
  if (!game_object) return nullptr;
  const Ref<BindBoneNode> node = MakeRef<BindBoneNode>();
  node->name_ = game_object->get_name();
  node->bone_trans_ = game_object->get_transform();
  return node;
}

Ref<BindBoneNode> AvatarControl::GetBindBoneNode(int boneIndex) const {
  if (animation_) return animation_->GetBindBoneNode(boneIndex);
  if (!game_object) return nullptr;
  return GetBindBoneNode(std::string());
}

Handle<Component> AvatarControl::PlayEventEffect(const std::string& path) {
  return PlayEffect(path);
}

Handle<Component> AvatarControl::StopEventEffect(const std::string& path) {
  return StopEffect(path);
}

void AvatarControl::StopBreakableEffect() {
  if (effectManager) effectManager->StopBreakableEffect();
}

// Takes the plain Component that PlayEventEffect() returns and casts it back. A component of
// another type is ignored.
void AvatarControl::SetEventEffectRenderQueue(Handle<Component> effect, int queue) {
  if (EffectController* const played = Cast<EffectController>(effect.get())) {
    played->SetRenderQueue(queue);
  }
}

void AvatarControl::SetCommonSubeffect(int index) {
  // If no rotated effect has been remembered, the controller on the avatar's own game object is
  // used, and is then kept in mControll.
  if (!mControll && game_object) mControll = game_object->GetComponent<EffectController>();
  if (mControll) mControll->SetCommonSubeffect(index);
}

}  // namespace client
