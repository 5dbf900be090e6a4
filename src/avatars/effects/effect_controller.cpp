/*
 * Runs one effect from play to stop on top of its particles, clips, curves and sub-effects. A bone
 * node is set first, StartComponent places the effect on it, as a child of the bone or following a
 * helper object, and Play starts the parts. _Update then keeps it in place, counts its lifetime
 * and ends it, at once or after a delay. Stop clears the state of the run, switches the object off
 * and recycles it for another play. Enabling the object runs a ground test that can stop it, so
 * code that enables it checks afterwards whether it still runs.
 */
#include "avatars/effects/effect_controller.h"

#include <algorithm>

#include "animation/curves/qv_curve_animation.h"
#include "avatars/avatar/avatar_control.h"
#include "avatars/effects/avatar_effect_manager.h"
#include "avatars/effects/effect_controller_group.h"
#include "avatars/effects/effect_manager.h"
#include "avatars/effects/effect_parts.h"
#include "avatars/effects/subeffect_controller.h"
#include "base/log.h"
#include "platform/engine/math/mathf.h"
#include "platform/engine/physics/physics_2d.h"
#include "platform/engine/render/material.h"
#include "platform/engine/scene/time.h"
#include "resources/loader/res_loader.h"
#include "script-host/support/math_util.h"
#include "sound/sources/audio_manager.h"
#include "ui/common/vexa_tools.h"

namespace client {

using OrvanEngine::GameObject;
using OrvanEngine::Mathf;
using OrvanEngine::Quaternion;
using OrvanEngine::Space;
using OrvanEngine::Transform;

namespace {

// A lifeTime of -1 skips the lifetime count in _Update, so the effect runs until something else
// stops it.
constexpr float kNeverStops = -1;

// How far the hit sound carries, in world units.
constexpr float kHitAudioMinDistance = 30.7f;
constexpr float kHitAudioMaxDistance = 35;

}  // namespace

void EffectController::Awake() {
  // StopFollow overwrites FollowRotation; Play puts it back from this copy.
  authoredFollowRotation = FollowRotation;
  Transform& self = *get_transform();
  // An initScale left at zero takes the world scale the object has now; any other value is kept.
  if (initScale.Equals(Vector3::get_zero())) initScale = self.get_lossyScale();
  baseSize = self.get_localScale();
  initPositionOffset = positionOffset;
  RecordParticleStarts();
  for (int i = 0; i < get_transform()->get_childCount(); ++i) {
    const Handle<Transform> child = get_transform()->GetChild(i);
    // Only a direct child counts, and the first of that name ends the search. PlayEffectAudio does
    // nothing without this point and its source.
    if (child->get_name() != "AudioPoint") continue;
    hitAudioPoint = child->get_gameObject();
    mhitAudio = hitAudioPoint->GetComponent<OrvanEngine::AudioSource>();
    audioListener = GameObject::Find("AudioListener");
    break;
  }
  RecordAlphaMaterials();
}

void EffectController::OnEnable() {
  // This runs within SetActive(true), so after a failed test the effect is already switched off
  // and recycled when Play or Reset goes on.
  if (!StandsOnGround()) {
    Stop();
    return;
  }
  // Gathered once, since the object is enabled again on later plays and the entries would pile up.
  if (!std::exchange(curvesGathered, true)) {
    get_gameObject()->ForEachComponent<QVCurveAnimation>(
        OrvanEngine::SearchScope::kAllChildren,
        [&](QVCurveAnimation& curve) { curveCache.emplace_back(&curve); });
  }
  ForEachPart(curveCache, [](QVCurveAnimation& curve) { curve.get_gameObject()->SetActive(true); });
}

bool EffectController::StandsOnGround() const {
  if (!DetectCollider) return true;
  const Vector3 at = get_transform()->get_position();
  const OrvanEngine::Vector2 size = DetectCollider->get_size();
  // Sweeps a box of the collider's size down by its own height. At y 10 with a height of 3, the
  // box spans 8.5 to 11.5 and its lower edge travels to 5.5, so flat ground below that does not
  // count.
  return static_cast<bool>(OrvanEngine::Physics2D::BoxCast(
      {at.x, at.y}, size, 0, OrvanEngine::Vector2::get_down(), size.y, ToDetectLayer));
}

void EffectController::Update() { _Update(OrvanEngine::Time::get_deltaTime()); }

void EffectController::OnDestroy() {
  // While following, the helper hangs from a bone and not from the effect, so it would not go with
  // it.
  if (assistGameObject) Object::Destroy(assistGameObject);
  Unsubscribe();
}

void EffectController::StartComponent(bool forced) {
  // Stop clears mStartedComponent, so a plain start places the effect once per run; a forced one
  // places it again while it plays, as a change of model needs.
  if (mStartedComponent && !forced) return;
  if (bindToNode) {
    BindToNode();
  } else {
    FollowNode();
  }
  mStartedComponent = true;
  // Brings back the parts that a triggered stop has hidden.
  ShowHideOnStop(true);
}

void EffectController::BindToNode() {
  Transform& self = *get_transform();
  self.SetParent(targetTransform, false);
  if (targetTransform &&
      targetTransform->get_gameObject()->get_layer() != get_gameObject()->get_layer()) {
    VEXATools::ChangeLayer(get_gameObject(), targetTransform->get_gameObject()->get_layer(), true);
  }
  // This position lasts only when there is no bone node or target; otherwise the node's offset
  // replaces it below.
  self.set_localPosition({MathUtil::InvalidV2.x, MathUtil::InvalidV2.y, 0});
  self.set_localRotation(Quaternion::get_identity());
  self.set_localScale(Vector3::get_one());
  if (mBindBoneNode && targetTransform) {
    self.set_localPosition(mBindBoneNode->position_offset_);
    self.set_localEulerAngles(mBindBoneNode->direction_offset_);
  }
  ApplyOffsets(self);
  UpdateWorldScale();
}

void EffectController::FollowNode() {
  // Follow mode needs a bone node; without one the effect stays where it is.
  if (!mBindBoneNode || !mBindBoneNode->bone_trans_) return;
  if (followPositionX || followPositionY || followPositionZ) mFollowPosition = true;
  if (followScaleX || followScaleY || followScaleZ) mFollowScale = true;
  if (!assistGameObject) {
    assistGameObject = GameObject::New("assistGameObject");
  } else {
    assistGameObject->SetActive(true);
  }
  Transform& assist = assistGameObject->transform();
  // The helper is detached and set to no rotation in the world, then hung from the bone with its
  // world pose kept, so it turns with the bone without taking over the bone's present angle. With
  // syncRotation it takes that angle too.
  assist.SetParent(nullptr);
  assist.set_rotation(Quaternion::get_identity());
  assist.SetParent(mBindBoneNode->bone_trans_, true);
  assist.set_localScale(Vector3::get_one());
  if (syncRotation) assist.set_localRotation(Quaternion::get_identity());
  if (syncScale) {
    // With a local scale of one, the helper has the bone's world scale. An initScale of (1, 2, 1)
    // on a bone scaled (2, 2, 1) gives (2, 4, 1).
    get_transform()->set_localScale(Vector3::Scale(initScale, assist.get_lossyScale()));
    UpdateWorldScale();
  }
  // Replaces the bone that set_TargetBoneNode had put here. The offsets below go on the helper, so
  // they move with the bone, and the effect then copies its pose.
  targetTransform = &assist;
  assist.set_localPosition(mBindBoneNode->position_offset_);
  if (syncRotation) assist.set_localEulerAngles(mBindBoneNode->direction_offset_);
  ApplyOffsets(assist);
  Transform& self = *get_transform();
  self.set_position(assist.get_position());
  self.set_eulerAngles(assist.get_eulerAngles());
  UpdateScale();
}

void EffectController::ApplyOffsets(Transform& moved) const {
  // Moving comes before turning, so an offset in the object's own space runs along its axes as
  // they were. An offset of (1, 0, 0) with a quarter turn about z moves it along the old x axis;
  // the other order would move it along the turned one.
  if (ApplyPositionOffset) {
    moved.Translate(positionOffset, isWorldPosition ? Space::World : Space::Self);
  }
  if (ApplyRotationOffset) {
    moved.Rotate(rotationOffset, isWorldRotation ? Space::World : Space::Self);
  }
}

void EffectController::Play(bool isChangeAudioClip) {
  // Set before the object is enabled, since the ground test inside SetActive may clear it again.
  mAlive = true;
  FollowRotation = authoredFollowRotation;
  if (std::exchange(subeffectsPutAway, false)) {
    ForEachPart(commonSubeffectArray, [](GameObject& part) { part.SetActive(true); });
    ForEachPart(lineRenderArray,
                [](OrvanEngine::LineRenderer& line) { line.get_gameObject()->SetActive(true); });
  }
  get_gameObject()->SetActive(true);
  // A paused effect keeps its lifetime count. Otherwise Reset switches the object off and on,
  // which repeats the ground test, and mAlive then holds the latest result. The parts start only
  // after this, as Reset stops them.
  if (!mPause) Reset();
  // The enabling may have stopped the effect (its ground test); then it stays pooled.
  if (!mAlive) return;
  ForEachPart(particleSystemArray, [](OrvanEngine::ParticleSystem& system) { system.Play(true); });
  ForEachPart(animationArray, [](OrvanEngine::Animation& clips) { clips.Play(); });
  ForEachPart(curveAnimationArray, [](QVCurveAnimation& curve) { curve.PlayCurveAnimation(); });
  ForEachPart(specialSubeffectArray, [](SubeffectController& part) { part.Play(); });
  if (!isChangeAudioClip) PlayEffectAudio();
  // A forward fade takes precedence and counts from zero. With only a reverse fade the alpha goes
  // back to 1, because the last run may have ended faded out.
  if (haveAlphaAnimForward) {
    if (alphaAnimTimeForward > 0) {
      mTriggerAlphaAnimReverse = false;
      mTriggerAlphaAnimForward = true;
      mEndAlphaAnimTimeForward = 0;
    }
  } else if (haveAlphaAnimReverse) {
    mTriggerAlphaAnimReverse = false;
    SetParticleAlpha(1);
  }
}

void EffectController::PlayEffectAudio() {
  const Ref<AvatarControl> owner = ownerAvatar.Lock();
  if (!hitAudioPoint || !mhitAudio || !owner) return;
  if (isOnlySelfAudio && !owner->GetIsMainPlayer()) return;
  const Vector3 at = get_transform()->get_position();
  hitAudioPoint->transform().set_position({at.x, at.y, 0});
  OrvanEngine::AudioSource& source = *mhitAudio;
  AudioManager& sounds = AudioManager::Instance();
  if (audioListener) {
    const float distance = Vector3::Distance(hitAudioPoint->transform().get_position(),
                                             audioListener->transform().get_position());
    // The manager is asked only within the source's range, which at the first play is still the
    // one the source came with, as the fixed range is set below. With a maximum of 35, a sound 50
    // units away plays without asking.
    if (distance < source.maxDistance && !sounds.CheckHitEffectAudio(source.get_clip())) return;
  }
  source.minDistance = kHitAudioMinDistance;
  source.maxDistance = kHitAudioMaxDistance;
  source.rolloffMode = OrvanEngine::AudioRolloffMode::Linear;
  source.set_spatialBlend(1);
  source.set_volume(sounds.get_AudioVolume());
  source.Play();
}

void EffectController::ChangeAudioClip(const std::string& audio_path) {
  const Ref<OrvanEngine::AudioClip> clip =
      Cast<OrvanEngine::AudioClip>(ResLoader::Load(audio_path));
  // A failed load keeps the old clip and plays nothing.
  if (!clip) {
    base::LogError("AudioControl.OnLoad clip is null.");
    return;
  }
  if (!mhitAudio) return;
  mhitAudio->set_clip(clip);
  PlayEffectAudio();
}

void EffectController::Reset() {
  mAlive = true;
  mLifeTime = 0;
  mEndDelayTime = 0;
  mTriggerStop = false;
  mPause = false;
  ResetParts();
  ForEachPart(curveAnimationArray, [](QVCurveAnimation& curve) { curve.Reset(); });
  ForEachPart(specialSubeffectArray, [](SubeffectController& part) { part.Reset(); });
  const Handle<GameObject> object = get_gameObject();
  // Switching off and on runs OnEnable again. It comes last, because a failed ground test stops
  // the effect and the assignments above would revive it.
  object->SetActive(false);
  object->SetActive(true);
}

void EffectController::ResetParts() {
  StopEmit();
  ForEachPart(animationArray, [](OrvanEngine::Animation& clips) {
    clips.Stop();
    clips.Rewind();
  });
}

void EffectController::Stop() {
  mTriggerAlphaAnimForward = false;
  mTriggerAlphaAnimReverse = false;
  mPause = false;
  mAlive = false;
  mTriggerStop = false;
  mLifeTime = 0;
  mEndDelayTime = 0;
  targetTransform = nullptr;
  mStartedComponent = false;
  lineEndTran = nullptr;
  triTrans = {};
  Transform& self = *get_transform();
  // Leaves the bone before going to the cache; as its child, the effect would be destroyed
  // together with the model.
  self.SetParent(nullptr);
  if (assistGameObject) {
    // The helper waits under the effect, inactive, for the next FollowNode.
    assistGameObject->transform().SetParent(&self, false);
    assistGameObject->SetActive(false);
  }
  ResetParts();
  ForEachPart(curveAnimationArray, [](QVCurveAnimation& curve) { curve.StopCurveAnimation(); });
  get_gameObject()->SetActive(false);
  // Comes last, since the effect can be handed out again once it is in the cache, and its state
  // must be cleared by then.
  Recycle();
}

void EffectController::Recycle() {
  Unsubscribe();
  if (const Handle<EffectControllerGroup> owner = std::exchange(group, nullptr))
    owner->Forget(*this);
  // The manager takes the effect off its lists and then passes it to EffectManager; when the
  // manager is gone, the effect goes there directly.
  if (const Ref<AvatarEffectManager> manager = effectControl.Lock()) {
    manager->Recycle(this);
  } else {
    effectControl = nullptr;
    EffectManager::Instance().RecycleEffect(this);
  }
}

void EffectController::SetEffectOwner(Ref<AvatarControl> _avatar) {
  // A null owner leaves the former one in place.
  if (_avatar) ownerAvatar = _avatar;
}

void EffectController::ReverseByDir() {
  const Ref<AvatarControl> owner = ownerAvatar.Lock();
  if (!owner || !owner->game_object) return;
  const bool facing_left = owner->game_object->transform().get_localScale().x < 0;
  Transform& self = *get_transform();
  Vector3 scale = self.get_localScale();
  // Flips only when the signs disagree, so repeated calls change nothing. An owner with x -1 turns
  // an effect's y of 2 into -2, and it stays -2.
  if ((scale.y < 0) != facing_left) scale.y = -scale.y;
  self.set_localScale(scale);
}

void EffectController::Pause() {
  ForEachPart(particleSystemArray, [](OrvanEngine::ParticleSystem& system) { system.Pause(true); });
  ForEachPart(animationArray, [](OrvanEngine::Animation& clips) { clips.Stop(); });
  ForEachPart(curveAnimationArray, [](QVCurveAnimation& curve) { curve.StopCurveAnimation(); });
  mPause = true;
}

void EffectController::Resume() {
  // Runs while mPause is still set, so that Play skips Reset and the lifetime count is kept. The
  // false lets the hit sound play again.
  Play(false);
  mPause = false;
}

void EffectController::SetPlaybackSpeed(float playbackSpeed) {
  ForEachPart(particleSystemArray,
              [&](OrvanEngine::ParticleSystem& system) { system.simulationSpeed = playbackSpeed; });
}

void EffectController::StopWithCondition() { set_TriggerStop(true); }

void EffectController::set_TriggerStop(bool trigger) {
  // Hides parts and ends emission now; the Stop itself comes from _Update after endDelayTime, when
  // stopOnDelay is set. Triggering again does not restart that delay.
  mTriggerStop = trigger;
  if (!trigger) return;
  ShowHideOnStop(false);
  StopEmit();
  if (haveAlphaAnimReverse && alphaAnimTimeReverse > 0) StartFadeOut();
}

void EffectController::ShowHideOnStop(bool shown) const {
  ForEachPart(HideOnStop, [&](GameObject& part) { part.SetActive(shown); });
}

void EffectController::StopSubeffect() {
  ForEachPart(commonSubeffectArray, [](GameObject& part) { part.SetActive(false); });
  // Tells the next Play to switch these parts on again.
  subeffectsPutAway = true;
  ForEachPart(specialSubeffectArray, [](SubeffectController& part) { part.StopWithCondition(); });
  ForEachPart(lineRenderArray,
              [](OrvanEngine::LineRenderer& line) { line.get_gameObject()->SetActive(false); });
  OnSubeffectInvisible();
}

void EffectController::OnSubeffectInvisible() {
  const bool running = std::ranges::any_of(
      specialSubeffectArray,
      [](const Handle<SubeffectController>& part) { return part && part->active; });
  // With no special part active, as when there are none, the effect stops now. With one of two
  // still active it runs on, and this check has to be called again once that part ends.
  if (!running) Stop();
}

void EffectController::PlayCurveAnimationByIndex(int index) {
  // Counts from 1: index 1 is the first entry, and 0 or anything past the size is ignored.
  if (index < 1 || index > std::ssize(curveAnimationArray)) return;
  if (const Handle<QVCurveAnimation>& curve = curveAnimationArray[index - 1]) {
    curve->PlayCurveAnimation();
  }
}

void EffectController::StopCurveAnimationByIndex(int index) {
  if (index < 1 || index > std::ssize(curveAnimationArray)) return;
  if (const Handle<QVCurveAnimation>& curve = curveAnimationArray[index - 1]) {
    curve->StopCurveAnimation();
  }
}

void EffectController::StopAllCurveAnimations() {
  ForEachPart(curveAnimationArray, [](QVCurveAnimation& curve) { curve.StopCurveAnimation(); });
}

// Restarts the curves without Reset, so the lifetime count goes on from where it was.
void EffectController::Replay() {
  const Handle<GameObject> object = get_gameObject();
  object->SetActive(false);
  object->SetActive(true);
  if (!object->get_activeSelf()) return;  // Its ground test stopped it.
  // The enabling gathered every curve animation under the effect, the inactive ones too.
  ForEachPart(curveCache, [](QVCurveAnimation& curve) {
    curve.get_gameObject()->SetActive(true);
    curve.Reset();
    curve.PlayCurveAnimation();
  });
}

// Matters to an effect that follows its node; one bound as a child still moves with its bone.
void EffectController::StopFollow() {
  mFollowPosition = false;
  mFollowScale = false;
  FollowRotation = FollowRotWay::None;
}

void EffectController::StopEmit() {
  ForEachPart(particleSystemArray, [](OrvanEngine::ParticleSystem& system) { system.Stop(true); });
}

void EffectController::SetVisible(bool flag) {
  // Only drawing is switched: the effect keeps running, counting and ending while hidden.
  ForEachPart(allRenderNodes, [&](OrvanEngine::Renderer& renderer) { renderer.set_enabled(flag); });
}

void EffectController::SetStackParticle(int nowStack) {
  // Of five parts, 2 shows the first two, 9 shows all, and 0 or less shows none.
  const int shown = std::min(static_cast<int>(StackParticleList.size()), nowStack);
  for (int i = 0; i < static_cast<int>(StackParticleList.size()); ++i) {
    const Handle<GameObject>& part = StackParticleList[i];
    if (part && part->get_activeSelf() != (i < shown)) part->SetActive(i < shown);
  }
}

void EffectController::SetCommonSubeffect(int index) {
  // Shows one part alone, counting from 0. Of three parts, 1 shows the second, while 3 or more, or
  // a negative index, matches none and hides all.
  const int shown = std::min(static_cast<int>(StackParticleList.size()), index);
  for (int i = 0; i < static_cast<int>(StackParticleList.size()); ++i) {
    if (const Handle<GameObject>& part = StackParticleList[i]) part->SetActive(i == shown);
  }
}

void EffectController::SetParticleMat(int index, const std::string& mat) {
  // Counts from 0, unlike the curve animations above.
  if (index < 0 || index >= static_cast<int>(RendererForSetList.size())) return;
  const Handle<OrvanEngine::Renderer>& renderer = RendererForSetList[index];
  if (!renderer) return;
  // Materials are loaded as any asset: the resident-shader lookup never gives one.
  renderer->set_sharedMaterial(Cast<OrvanEngine::Material>(ResLoader::Load(mat)));
}

void EffectController::ResetPos() {
  mFollowPosition = false;
  positionOffset = Vector3::get_zero();
  Transform& self = *get_transform();
  Vector3 position = self.get_position();
  position.z = 0;
  self.set_position(position);
}

void EffectController::ChangePos(float x, float y) { get_transform()->set_position({x, y, 0}); }

void EffectController::ChangeTransform(OrvanEngine::Vector2 pos, float angle, float scaleX,
                                       float scaleY) {
  Transform& self = *get_transform();
  self.set_position({pos.x, pos.y, 0});
  self.set_rotation(Quaternion::AngleAxis(angle, Vector3::get_forward()));
  const Vector3 world = self.get_lossyScale();
  self.set_localScale({scaleX / world.x, scaleY / world.y, self.get_localScale().z});
}

// Bypasses Stop and the cache, and leaves the manager's lists as they are; OnDestroy takes care of
// the helper.
void EffectController::DestroyEffect() { Object::Destroy(get_gameObject()); }

void EffectController::set_TargetBoneNode(Ref<BindBoneNode> node) {
  // Only sets the target; StartComponent does the placing and has to follow.
  mBindBoneNode = std::move(node);
  targetTransform = mBindBoneNode ? mBindBoneNode->bone_trans_ : nullptr;
}

void EffectController::_Update(float deltaTime) {
  if (mAlive && targetTransform) {
    // A child of the bone gets its position and rotation from its parent, so only its scale is
    // kept up here.
    if (bindToNode) {
      UpdateWorldScale();
    } else {
      UpdateScale();
      UpdatePosition();
      UpdateRotation();
    }
  }
  if (mAlive) {
    if (HasLineEnd()) RedrawLine();
    if (HasTriangle()) RedrawTriangle();
  }
  if (mAlive && !Mathf::Approximately(lifeTime, kNeverStops)) {
    mLifeTime += deltaTime;
    if (mLifeTime >= lifeTime) {
      if (!stopOnDelay) {
        Stop();
        // The effect is already recycled here, so the fades and the delay below must not run on
        // it.
        return;
      }
      // Triggered once, as a repeat in each update would start the fade-out anew. With lifeTime 2,
      // endDelayTime 0.5 and steps of 0.25, the eighth update triggers and already counts 0.25 of
      // the delay, and the ninth reaches 0.5 and stops the effect.
      if (!mTriggerStop) set_TriggerStop(true);
    }
  }
  RunFades(deltaTime);
  if (stopOnDelay && mTriggerStop) {
    mEndDelayTime += deltaTime;
    if (mEndDelayTime >= endDelayTime) {
      mTriggerStop = false;
      Stop();
    }
  }
}

}  // namespace client
