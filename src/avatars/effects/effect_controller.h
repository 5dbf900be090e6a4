#pragma once

#include <string>
#include <vector>

#include "animation/avatar-animation/bind_bone_node.h"
#include "platform/engine/animation/animation.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/script_component.h"

namespace client {

class AvatarControl;
class AvatarEffectManager;

/// How a hit effect turns toward the blow (its up axis onto the chosen direction).
enum class HitDirWay {
  None,
  SameHitNorDir,  ///< Along the hit normal.
  OppoHitNorDir,
  SamePlayerDir,  ///< From the hitter to the unit.
  OppoPlayerDir,
};

/// How an effect in follow mode turns with what it follows.
enum class FollowRotWay {
  None,           ///< Keeps its rotation.
  FollowRealRot,  ///< Copies the target's world Euler angles on the chosen axes.
  FollowPosOffset,
};

/// The root of every effect resource (a hit spark, an aura, a trail): it gathers the effect's
/// authored parts, binds the effect to a bone, plays the parts for the effect's lifetime, and
/// when the effect stops returns it, inactive, to the effect manager's cache.
///
/// An effect is pooled (inactive, cached), bound (`StartComponent`), playing (`Alive`), stopping
/// (a delayed stop under way) or paused. What is authored stays across uses, with the values that
/// were changed at run time (`bindToNode`, `bindPosition`, `positionOffset`); a stop clears the
/// binding and the counters. At each `Play` the effect gets back the sub-effects that
/// `StopSubeffect` put away and its authored `FollowRotation`.
///
/// Times are seconds of the engine's scaled clock. Main thread only.
class EffectController : public OrvanEngine::ScriptComponent {
 public:
  using Vector3 = OrvanEngine::Vector3;

  bool DontLimit = false;          ///< Not counted by the effect manager's cap.
  int id = 0;                      ///< Free for the scripts.
  std::string effectPathFilename;  ///< Set by the effect manager when it first makes the effect.
  int effectType = 0;              ///< 1 marks an attack effect.
  /// The effect list of the unit that plays it; none while cached.
  WeakRef<AvatarEffectManager> effectControl;

  int bindPosition = 0;  ///< Bone index on the unit.
  bool bindInName = false;
  std::string bindBoneName;
  /// A child of the bone (true), or following it through an assist object (false).
  bool bindToNode = true;
  float lifeTime = 0;               ///< Until it stops by itself; -1 never.
  bool stopOnAnimStateEnd = false;  ///< Stopped when the unit's animation changes state.
  bool stopOnDelay = false;
  float endDelayTime = 0;  ///< Of a delayed stop.

  bool isOnlySelfAudio = false;  ///< Hit sound only when the owner is the main player.
  bool ApplyPositionOffset = false;
  bool followPositionX = false;
  bool followPositionY = false;
  bool followPositionZ = false;
  bool isWorldPosition = false;
  Vector3 positionOffset;
  bool ApplyRotationOffset = false;
  FollowRotWay FollowRotation = FollowRotWay::None;
  bool followRotationX = false;
  bool followRotationY = false;
  bool followRotationZ = false;
  bool isWorldRotation = false;
  Vector3 rotationOffset;    ///< Euler angles.
  bool syncRotation = true;  ///< Follow mode: take the bone node's direction offset.

  std::vector<Handle<OrvanEngine::ParticleSystem>> particleSystemArray;
  std::vector<Handle<OrvanEngine::Animation>> animationArray;
  std::vector<Handle<OrvanEngine::GameObject>> commonSubeffectArray;
  std::vector<Handle<OrvanEngine::GameObject>> StackParticleList;
  std::vector<Handle<OrvanEngine::GameObject>> HideOnStop;  ///< Hidden while stopping.
  std::vector<Handle<OrvanEngine::Renderer>> allRenderNodes;
  std::vector<Handle<OrvanEngine::Renderer>> RendererForSetList;  ///< For SetParticleMat.
  HitDirWay HitEffDirWay = HitDirWay::None;

  /// Binds to the target: as a child of the bone node's bone, or following it. Does nothing once
  /// bound, unless `forced`.
  virtual void StartComponent(bool forced);
  /// Activates and plays every part, from the start unless paused, and the hit sound unless
  /// `isChangeAudioClip`.
  virtual void Play(bool isChangeAudioClip);
  /// Stops at once and returns to the cache.
  virtual void Stop();

  void Reset();
  void Pause();
  void Resume();
  void SetPlaybackSpeed(float playbackSpeed);
  void StopWithCondition();  ///< Begins the delayed stop.
  /// Puts the common sub-effects away; with no special sub-effects left running, stops.
  void StopSubeffect();
  bool HasSubeffect() const { return false; }
  void StopFollow();
  void StopEmit();  ///< Particles already out live on.
  void SetVisible(bool flag);
  void SetStackParticle(int nowStack);  ///< Shows the first `nowStack` stack parts.
  void SetCommonSubeffect(int index);   ///< Shows stack part `index` alone.
  /// Plays the hit sound of the child "AudioPoint" at the effect, when the effect has an owner.
  /// Within the source's reach of the listener the sound manager's repeat guard must allow it.
  void PlayEffectAudio();
  /// The hit sound takes the clip at that path and plays; a path without a clip changes nothing.
  void ChangeAudioClip(const std::string& audio_path);
  Handle<OrvanEngine::AudioSource> get_HitAudio() const { return mhitAudio; }
  void set_HitAudio(Handle<OrvanEngine::AudioSource> source) { mhitAudio = source; }

  /// The owner becomes the unit; none leaves it unchanged.
  void SetEffectOwner(Ref<AvatarControl> _avatar);
  /// Mirrors the effect's y scale to the owner's facing: negative while its model faces left.
  void ReverseByDir();
  /// Renderer `index` of `RendererForSetList` takes the material at path `mat`, or none when the
  /// path gives no material. An index out of range does nothing.
  void SetParticleMat(int index, const std::string& mat);
  void ResetPos();
  void ChangePos(float x, float y);
  /// Places the effect at (pos, 0), turned `angle` degrees about the forward axis, with local x
  /// and y scales that divide the given ones by the current world scale (z kept).
  void ChangeTransform(OrvanEngine::Vector2 pos, float angle, float scaleX, float scaleY);
  void DestroyEffect();  ///< Outside the pool.
  void OnSubeffectInvisible();

  /// The per-frame step, with that frame time.
  void _Update(float deltaTime);
  void UpdatePosition();
  void UpdateRotation();

  bool get_Alive() const { return mAlive; }
  bool get_TriggerStop() const { return mTriggerStop; }
  void set_TriggerStop(bool trigger);
  Ref<BindBoneNode> get_TargetBoneNode() const { return mBindBoneNode; }
  /// Also makes the node's bone the target.
  void set_TargetBoneNode(Ref<BindBoneNode> node);

  SK_HOST_SECTION;

  /// Whether an effect cache lists it, which only the cache changes.
  bool in_cache = false;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void BindToNode();
  void FollowNode();
  void ApplyOffsets(OrvanEngine::Transform& moved) const;
  void ResetParts();
  void StopParts();
  void ShowHideOnStop(bool shown) const;
  void Recycle();

  Handle<OrvanEngine::Transform> targetTransform;
  Handle<OrvanEngine::GameObject> assistGameObject;
  Handle<OrvanEngine::GameObject> hitAudioPoint;
  Handle<OrvanEngine::AudioSource> mhitAudio;
  Handle<OrvanEngine::GameObject> audioListener;
  Ref<BindBoneNode> mBindBoneNode;
  WeakRef<AvatarControl> ownerAvatar;
  FollowRotWay authoredFollowRotation = FollowRotWay::None;
  bool mAlive = false;
  float mLifeTime = 0;
  float mEndDelayTime = 0;
  bool mStartedComponent = false;
  bool mFollowPosition = false;
  bool mTriggerStop = false;
  bool mPause = false;
  bool subeffectsPutAway = false;
};

}  // namespace client
