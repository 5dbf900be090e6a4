// What an avatar passes on to its model's animation.

#include "animation/avatar-animation/born_ani_behaviour.h"
#include "animation/avatar-animation/rag_doll_controller.h"
#include "animation/curves/qv_curve_animation.h"
#include "avatars/avatar/avatar_control.h"

namespace client {

using namespace OrvanEngine;

// Like the other calls here that go through animation_, this does nothing while the avatar has no
// model animation.
void AvatarControl::ResetState() {
  if (animation_) animation_->ResetState();
}

void AvatarControl::ChangeControllerData(const std::string& path) {
  if (animation_) animation_->ChangeControllerData(path);
}

void AvatarControl::SetTrigger(std::string_view trigger) {
  if (machine()) machine()->SetTrigger(trigger);
}

void AvatarControl::SetBool(std::string_view boolName, bool boolValue, bool checkImmie) {
  if (machine()) machine()->SetBool(boolName, boolValue, checkImmie);
}

// Without a state machine the answer is false, which a caller cannot tell from a flag that is off.
bool AvatarControl::GetBool(std::string_view boolName) const {
  return machine() && machine()->GetBool(boolName);
}

void AvatarControl::SetClipId(std::string_view stateName, int index) {
  if (machine()) machine()->SetClipId(stateName, index);
}

void AvatarControl::SetFadeClipId(std::string_view stateName, int index1, int index2,
                                  float weight) {
  if (machine()) machine()->SetFadeClipId(stateName, index1, index2, weight);
}

void AvatarControl::BuffAnimStart(std::string_view stateName, int buffId, int clipId) {
  if (animation_) animation_->BuffAnimStart(stateName, buffId, clipId);
}

void AvatarControl::BuffAnimEnd(std::string_view stateName, int buffId, int clipId) {
  if (animation_) animation_->BuffAnimEnd(stateName, buffId, clipId);
}

// Sets the speed of the state found by name, where ScaleCurAniSpeed takes the current state and
// ScaleGlobalAniSpeed the whole machine. A name that finds no state changes nothing.
void AvatarControl::ScaleAniSpeed(std::string_view stateName, float scaleValue) {
  if (!machine()) return;
  if (const Ref<SimpleState> state = machine()->GetState(stateName)) state->set_speed(scaleValue);
}

void AvatarControl::ScaleCurAniSpeed(float scaleValue) {
  if (machine()) machine()->set_CurrStateSpeed(scaleValue);
}

void AvatarControl::ScaleGlobalAniSpeed(float scaleValue) {
  if (machine()) machine()->set_Speed(scaleValue);
}

void AvatarControl::PauseAni(bool isPuase) {
  if (machine()) machine()->set_Pause(isPuase);
}

bool AvatarControl::GetAniIsPause() const { return machine() && machine()->get_Pause(); }

// Null when there is no machine or when the machine has not entered a state. The two getters below
// turn that null into 0 and an empty name.
Ref<AnimationClip> AvatarControl::current_clip() const {
  return machine() && machine()->currState ? machine()->currState->get_clip() : nullptr;
}

// A result of 0 can mean that no clip is playing, so check it before dividing by it.
float AvatarControl::GetCurClipLength() const {
  return current_clip() ? current_clip()->get_length() : 0;
}

std::string AvatarControl::GetCurClipName() const {
  return current_clip() ? current_clip()->get_name() : "";
}

void AvatarControl::ForceEnterState(std::string_view stateName) {
  if (machine()) machine()->EnterStateByName(stateName);
}

// Switches the Animation component on the model and leaves the state machine's own pause and speed
// as they are.
void AvatarControl::SetAnimationState(bool enable) {
  if (!animation_) return;
  if (const auto clips = animation_->GetComponent<Animation>()) clips->set_enabled(enable);
}

void AvatarControl::SetRagDollState(bool enable) {
  // The controller is looked up and initialised on first use, then kept. While none is found, each
  // call searches again and returns below before the collider or the clips are touched.
  if (!ragDogControl && game_object) {
    ragDogControl = game_object->GetComponent<RagDollController>();
    if (ragDogControl) ragDogControl->InitRagDoll(this);
  }
  if (!ragDogControl) return;
  // Forgets the cached collider, so that the next get_avatarCollider() looks it up again and
  // measures colliderSize afresh.
  if (enable) mAvatarCollider = nullptr;
  // Clips and ragdoll are never both switched on here: enabling the ragdoll first turns the
  // Animation component off, and disabling it turns the component back on.
  SetAnimationState(!enable);
  ragDogControl->SetRagdollState(enable);
}

Handle<QVCurveAnimation> AvatarControl::GetCurAni() {
  if (!curAni && game_object) curAni = game_object->GetComponentInChildren<QVCurveAnimation>();
  return curAni;
}

void AvatarControl::HeroBorn(const std::string& path, float posX, float posY) {
  // The avatar is put in place first, so the born animation starts where the avatar now stands.
  SetPositionImmi(posX, posY);
  HeroBornUI(path);
}

void AvatarControl::HeroBornUI(const std::string& path) {
  if (animation_) animation_->AniBorn(path);
}

// Falls back to game_object while there is no separate born root, so the result is null only if
// both are missing. GetRefScreenPos() measures from this object.
Handle<GameObject> AvatarControl::HeroBornAniRoot() const {
  return animation_ && animation_->bornRoot ? animation_->bornRoot : game_object;
}

void AvatarControl::HeroBornAniChangeScale() {
  const auto born = animation_ ? animation_->born_behaviour() : nullptr;
  if (!born) return;
  if (born->m_trans) {
    born->m_trans->set_localScale(Vector3::get_one());
    born->m_trans->set_localPosition(Vector3::get_forward());
  }
  const Handle<Transform> body = animation_->get_transform();
  const float size = animation_->initSclar;
  // Size comes from initSclar, but the sign of x is kept because a negative x is how a model faces
  // the other way. With a size of 2, a body at x = -1.5 becomes (-2, 2, 2).
  body->set_localScale({size * Mathf::Sign(body->get_localScale().x), size, size});
}

void AvatarControl::ResetPlayerHeroAniPos(int type) {
  if (animation_) animation_->RestPlayAniPos(type);
}

void AvatarControl::PlayerHeroRotateAni(float x, float y, float goTime, float count) {
  if (animation_) animation_->PlayAniRotate(x, y, goTime, count);
}

void AvatarControl::PlayerHeroBornAni(const std::string& aniName) {
  if (animation_) animation_->PlayAniBorn(aniName);
}

}  // namespace client
