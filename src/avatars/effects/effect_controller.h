#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "animation/avatar-animation/bind_bone_node.h"
#include "avatars/effects/effect_manager.h"
#include "platform/engine/animation/animation.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/physics/collider_2d.h"
#include "platform/engine/render/line_renderer.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/trail_renderer.h"
#include "platform/engine/scene/script_component.h"
#include "script-host/behaviours/lua_behaviour.h"

namespace client {

class AvatarControl;
class AvatarEffectManager;
class EffectControllerGroup;
class QVCurveAnimation;
class SubeffectController;
class TriAngleRender;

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
/// binding and the counters. At each `Play` the effect gets back the sub-effects and lines that
/// `StopSubeffect` put away and its authored `FollowRotation`.
///
/// An effect with a `DetectCollider` stands only on ground: each time it is enabled it casts that
/// box down by its height against `ToDetectLayer`, and stops at once when nothing is there.
///
/// Lines and triangles join the effect to other units' bones and are redrawn every frame; while
/// it draws them the effect listens to the effect manager's form changes, so that it follows a
/// unit onto its new model.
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
  /// Follow mode: scales follow the target's world scale by these rules (see UpdateScale).
  bool OnlyFollowDir = false;
  bool FollowScaleNoDir = false;
  bool followScaleX = false;
  bool followScaleY = false;
  bool followScaleZ = false;
  bool WorldFollowScale = false;  ///< World-scale particles grow with the target.
  float MaxFollowScale = 2;       ///< Bound of every followed scale and particle factor.
  bool syncScale = true;          ///< Follow mode: take the bone's world scale at binding.
  /// Multiply the followed scale by the playing unit's effect scale.
  bool IsFollowTargetAvatarScale = false;
  int EffPosZ = -1;  ///< Added to the z of its lines' points.
  /// Texture tiling per unit of line length; 0 leaves the tiling alone.
  float LineTilingScale = 0;

  std::vector<Handle<OrvanEngine::ParticleSystem>> particleSystemArray;
  /// Particle systems whose sizes and speeds scale with the target (ScaleParticleSystemSize).
  std::vector<Handle<OrvanEngine::ParticleSystem>> WorldScaleParticleArray;
  std::vector<Handle<OrvanEngine::Animation>> animationArray;
  std::vector<Handle<QVCurveAnimation>> curveAnimationArray;
  std::vector<Handle<OrvanEngine::GameObject>> commonSubeffectArray;
  /// Parts with a delayed stop of their own, that StopSubeffect waits for.
  std::vector<Handle<SubeffectController>> specialSubeffectArray;
  /// Refreshed from the active children whenever lines are set.
  std::vector<Handle<OrvanEngine::LineRenderer>> lineRenderArray;
  std::vector<Handle<TriAngleRender>> triAngleArray;
  /// Waypoint movers (the battle's `RoundMove`, authored as "./Path:RoundMove"): lines and
  /// triangles give them their ends as waypoints, through the movers' field `trans`.
  std::vector<Handle<OrvanEngine::Component>> roundMoveArray;
  std::vector<Handle<OrvanEngine::GameObject>> StackParticleList;
  std::vector<Handle<OrvanEngine::GameObject>> HideOnStop;  ///< Hidden while stopping.
  std::vector<Handle<OrvanEngine::Renderer>> allRenderNodes;
  std::vector<Handle<OrvanEngine::Renderer>> RendererForSetList;  ///< For SetParticleMat.
  HitDirWay HitEffDirWay = HitDirWay::None;
  /// The ground test's box, and the layers it looks for (10 and 14).
  Handle<OrvanEngine::BoxCollider2D> DetectCollider;
  int ToDetectLayer = 0x4400;
  /// The world scale that scaling compares against; taken at wake when authored as zero.
  Vector3 initScale;
  Handle<LuaBehaviour> m_RefLua;  ///< The effect's script behaviour, when it has one.
  /// A fade in at each play and a fade out at each delayed stop, of recorded particle materials.
  bool haveAlphaAnimForward = false;
  float alphaAnimTimeForward = 0;
  bool haveAlphaAnimReverse = false;
  float alphaAnimTimeReverse = 0;

  /// Binds to the target: as a child of the bone node's bone, or following it. Does nothing once
  /// bound, unless `forced`.
  virtual void StartComponent(bool forced);
  /// Activates and plays every part, from the start unless paused, and the hit sound unless
  /// `isChangeAudioClip`.
  virtual void Play(bool isChangeAudioClip);
  /// Stops at once and returns to the cache.
  virtual void Stop();
  /// Every renderer of `allRenderNodes` gets its own material instance, with that queue.
  virtual void SetRenderQueue(int value);

  void Reset();
  void Pause();
  void Resume();
  void SetPlaybackSpeed(float playbackSpeed);
  void StopWithCondition();  ///< Begins the delayed stop.
  /// Puts the common sub-effects and the lines away and winds the special sub-effects down; the
  /// effect stops once none of those is still running.
  void StopSubeffect();
  bool HasSubeffect() const { return !specialSubeffectArray.empty(); }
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
  /// Gets or adds the alpha-fade component on the effect, with those four fields.
  void SetEffectAlpha(bool haveAlphaAnimReverse, bool mTriggerAlphaAnimReverse,
                      float alphaAnimTimeReverse, float alphaEnd);
  /// Every recorded particle material's alpha becomes its recorded alpha times `alpha`.
  void SetParticleAlpha(float alpha);

  /// A line from the effect's bone to bone `boneId` of the unit (its model when it has no such
  /// bone), redrawn every frame; nothing for a unit without model.
  void SetLineEndTran(Ref<AvatarControl> avatar, int boneId);
  void SetLineEndTranWithPosZ(Ref<AvatarControl> avatar, int boneId, int posZ);
  /// Draws every active line renderer once between the two points, at their first z plus EffPosZ.
  void SetLineRenderPoint(Vector3 posStart, Vector3 posEnd);
  /// A triangle from the effect's bone to bone `boneId` of both units, redrawn every frame.
  void SetTriAngleTran(Ref<AvatarControl> avatar1, Ref<AvatarControl> avatar2, int boneId);
  /// Draws every triangle renderer once through the three world points.
  void SetTriAngleRender(Vector3 pos1, Vector3 pos2, Vector3 pos3);
  /// Follows a unit that changed its model: the owner's bone, and the line's or triangle's ends.
  void OnChangeForm(Ref<AvatarControl> avatar, Handle<OrvanEngine::GameObject> obj1,
                    Handle<OrvanEngine::GameObject> obj2);

  /// Curve animations by number, from 1; a number outside the list or an empty slot does nothing.
  void PlayCurveAnimationByIndex(int index);
  void StopCurveAnimationByIndex(int index);
  const std::vector<Handle<QVCurveAnimation>>& GetAllCurveAnimations() const {
    return curveAnimationArray;
  }
  void StopAllCurveAnimations();
  /// Restarts the object, then every curve animation under it, inactive ones too.
  void Replay();

  void DestroyEffect();  ///< Outside the pool.
  /// Stops, once no special sub-effect is still winding down.
  void OnSubeffectInvisible();

  /// The per-frame step, with that frame time.
  void _Update(float deltaTime);
  void UpdatePosition();
  void UpdateRotation();
  /// With WorldFollowScale, scales the particles by the target's world y scale over initScale's.
  void UpdateWorldScale();
  /// Follow mode: the local scale follows the target's world scale, when that has changed.
  void UpdateScale();
  /// Start sizes, start speeds, the position offset and trail widths become their values at wake
  /// times |changeScaleTimes|, at most MaxFollowScale.
  void ScaleParticleSystemSize(float changeScaleTimes);

  bool get_Alive() const { return mAlive; }
  bool get_TriggerStop() const { return mTriggerStop; }
  void set_TriggerStop(bool trigger);
  Ref<BindBoneNode> get_TargetBoneNode() const { return mBindBoneNode; }
  /// Also makes the node's bone the target.
  void set_TargetBoneNode(Ref<BindBoneNode> node);

  SK_HOST_SECTION;

  /// Whether an effect cache lists it, which only the cache changes.
  bool in_cache = false;
  /// The group that started it, until it goes back to the cache.
  Handle<EffectControllerGroup> group;

 protected:
  void Awake() override;
  void OnEnable() override;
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
  bool StandsOnGround() const;
  void RecordParticleStarts();
  void RecordAlphaMaterials();
  void RecordTrailRenderers();
  void RunFades(float deltaTime);
  void StartFadeOut();
  void Subscribe();
  void Unsubscribe();
  void ResetBoneNode();
  Handle<OrvanEngine::Transform> BoneOf(const AvatarControl& avatar, int boneId) const;
  Handle<OrvanEngine::Transform> OwnBone();
  void GiveWaypoints(std::initializer_list<Handle<OrvanEngine::Transform>> waypoints);
  void RedrawLine();
  void RedrawTriangle();
  bool HasLineEnd() const { return static_cast<bool>(lineEndTran); }
  bool HasTriangle() const { return static_cast<bool>(triTrans[1]); }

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
  bool mFollowScale = false;
  bool subeffectsPutAway = false;

  // Values at wake, that scaling multiplies.
  Vector3 baseSize;
  Vector3 initPositionOffset;
  std::vector<OrvanEngine::Vector2> initParticleScale;
  std::vector<OrvanEngine::Vector2> initParticleStartSpeed;
  bool isLoadTrailRenderer = false;
  std::vector<Handle<OrvanEngine::TrailRenderer>> trailRenderers;
  std::vector<OrvanEngine::Vector2> initTrailRendererWidths;
  Vector3 lastScale;
  Vector3 lastTargetAvatarScale;

  bool curvesGathered = false;
  std::vector<Handle<QVCurveAnimation>> curveCache;  // Every one under the effect.

  bool mTriggerAlphaAnimForward = false;
  float mEndAlphaAnimTimeForward = 0;
  bool mTriggerAlphaAnimReverse = false;
  float mEndAlphaAnimTimeReverse = 0;
  std::vector<std::pair<Ref<OrvanEngine::Material>, float>> mAlphaMaterialList;

  Handle<OrvanEngine::Transform> lineStartTran;
  Handle<OrvanEngine::Transform> lineEndTran;
  bool hasRegisitEvent = false;
  WeakRef<AvatarControl> endLineAvatar;
  std::array<WeakRef<AvatarControl>, 2> triAngleAvatar;
  int lineBoneId = 0;
  int triBoneId = 0;
  // Per line renderer, the z of its two points when first drawn, once known.
  std::vector<std::optional<std::array<float, 2>>> lineRenderInitV3;
  bool lineRenderTableMade = false;
  EffectManager::ChangeFormEvent::Handler formChangeHandler;  // Made once, to add and remove.
  std::array<Handle<OrvanEngine::Transform>, 3> triTrans;
};

}  // namespace client
