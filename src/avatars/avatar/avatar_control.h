#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "animation/avatar-animation/animated_avatar.h"
#include "animation/avatar-animation/animation_callback.h"
#include "avatars/avatar/tween_frame_pos.h"
#include "base/text.h"
#include "platform/engine/physics/collider_2d.h"
#include "script-host/vm/lua_ref.h"

namespace OrvanEngine {
class SkinnedMeshRenderer;
}

namespace client {

class AvatarEffectManager;
class EffectController;
class QVCurveAnimation;
class RagDollController;
class TweenScale;

enum class ETowardDirection { E_LEFT = -1, E_MIDDLE = 0, E_RIGHT = 1 };

/// How the scripts show one battle unit: a hero, a monster or a bullet. It holds no game state.
///
/// It borrows a model from the object pool, and is stepped from the pool's avatar list. The scripts
/// give it a target once in each logic frame, and it carries the model there over the next.
///
/// What needs a model, its animation component, a machine or a collider does nothing without one,
/// and gives false, 0, none or the empty text. That also holds once the avatar has ended.
class AvatarControl final : public AnimatedAvatar {
 public:
  using GameObject = OrvanEngine::GameObject;
  using Vector2 = OrvanEngine::Vector2;
  using Vector3 = OrvanEngine::Vector3;

  Handle<GameObject> game_object;  ///< The model.
  Handle<AnimationCallback> animation_;

  // The scripts' own.
  std::string lastEffname;
  bool useFormDic = false;
  std::string firstFormPath;
  Handle<GameObject> firstForm;

  Vector2 diff_pos_dir{1, 0};     ///< From the model to its target, when that was given.
  Handle<GameObject> audioPoint;  ///< Stands at the latest target.
  bool needSmoothPos = false;     ///< Keeps the model below its move speed.
  float mScale = 1;               ///< Scales the collider for the view test.
  Handle<QVCurveAnimation> curAni;
  bool bGameObjectFollowMoveCtrDir = false;  ///< Turns the model by MoveDir.
  bool bBulletFollowDir = false;             ///< Turns the model by diff_pos_dir.
  Vector3 MoveDir;

  /// The unit's script table: its place in the registry, or -1.
  int get_ObjRef() const { return ObjRef.index(); }
  void set_ObjRef(int reference) { ObjRef.SetIndex(reference); }

  // Life.

  /// Takes the model `res`, in place of any earlier one. An effect size of 0 stands for 1. An empty
  /// `res` only makes the effect list, so that a unit without a model can still play effects.
  void InitAvatar(const std::string& name, const std::string& res, int gameObjLayer,
                  ETowardDirection dir, float posZ, float effectBaseSize);

  /// Swaps the model for another in the same place, and calls the table's "OnFormChange". The new
  /// one plays that clip slot of that state, if one is named, and takes over the parameters.
  void ChangeForm(std::string prefabPath, std::string defaultStateName, int clipId) override;

  /// Leaves the avatar list, gives the model back and lets go of the table. By animation, the
  /// latter two wait until the machine enters the state "Recycle".
  void Destroy(bool isDestroyByAni) override;
  /// Ends the handle as Destroy(false) does, but a bullet whose model counts down first (a
  /// BulletDelayDestroy) goes back to the pool by itself.
  void DelayDestroy();

  /// Leaves the list and lets go of the table; the model stays where it is.
  void DontUpdate();

  /// Takes a second instance of the model, to mark where it is now; or gives that back.
  void AddRealPosObj();

  const std::string& get_NowPrefabPath() const override { return nowAvatarPrefabPath; }
  Handle<OrvanEngine::Transform> GetTran() const { return model(); }
  void SetIsMainPlayer(bool isMain);
  bool GetIsMainPlayer() const { return mIsMainPlayer; }

  // Position, facing and size, in world space.

  /// The next step starts the model on its way there or, out of view, puts it there.
  void SetPosition(float x, float y);
  void SetPositionImmi(float x, float y);
  void SetPositionZ(float z);
  void ClearMoveToState();

  /// Lifts the limit of needSmoothPos for that many seconds.
  void OnForceMove(float time);
  void SetMoveSpeed(float speed) { moveSpeed = speed; }

  /// Tests the latest target against the battle camera. Until the first test it is out of view.
  void CheckView();
  bool get_IsView() const { return isView_; }

  void RenderUpdate() override;

  /// Mirrors the model by the sign of its x scale.
  void OnDirChange(ETowardDirection dir);
  void SetFollowMoveDir(bool follow) override;
  void RoateFromZ(float z) { SetRoateImmi(0, 0, z); }
  void SetRoateImmi(float x, float y, float z);
  void InitBulletDir(bool faceMoveDir, Vector2 moveDir);
  void SetBulletFollowDir(bool faceMoveDir, bool horizontalReverse, Vector2 moveDir);

  /// Homing effects that fly from a point to the unit, only while it is in view: one straight at
  /// it at `speed`, and one that first flies off at random.
  void SetUpFollow(const std::string& effectPath, float speed, Vector3 pos) override;
  void SetUpNewFollow(const std::string& effectPath, Vector2 pos);
  /// Turns the model toward the other unit's model, half its collider's height up.
  void LookAt(Ref<AvatarControl> avatar);
  /// Shakes the model by a body-shake asset; nothing when the path holds none.
  void BodyShake(const std::string& path);
  /// The unit bounces off the screen's borders and out of view, and is then destroyed.
  void PlayEndMove(int pathCount, float _duration, float _rotateSpeed, float topOffset,
                   float downOffset, float leftOffset, float rightOffset);

  /// Grows to `size` times the base size, or to `size` as the new base. A negative one mirrors.
  void ChangeSize(float size, float time, bool changeBase);
  void ResetChangeSize(Vector3 oldBaseSize) { baseSize = oldBaseSize; }
  Vector3 get_BaseSize() const { return baseSize; }

  /// Only fly type 1 moves; its duration is in seconds.
  void BulletMove(float endX, float endY, float duration, int flyType);

  /// Paths, whose duration and delay are in ticks of the script timer.
  void PlayPositionParabola(float duration, float delayTime, float fromX, float fromY, float toX,
                            float toY, float parabolaHeightRatio);
  void PlayPositionLine(float duration, float delayTime, float fromX, float fromY, float toX,
                        float toY, float diff_x);
  void PlayPositionBezier(float duration, float delayTime, float aX, float aY, float bX, float bY,
                          float cX, float cY, float dX, float dY, float fromX, float fromY,
                          float toX, float toY);

  /// Shows an arrow over the main player that points at a place.
  void SetPlayerDirTargetPos(const std::string& tipPath, float targetPosX, float targetPosY);
  void SetPlayerDirTipVisible(bool isVisible);

  // Queries and the camera.

  float GetShowY() const;  ///< 1000 without a model.
  Vector2 GetVisualCenterPos();
  Vector3 GetRefScreenPos() const;  ///< Pixels from the middle of the screen.
  float GetColliderY();             ///< Its height; -1 without a collider.
  Handle<OrvanEngine::Collider2D> get_avatarCollider();
  Handle<OrvanEngine::BoxCollider2D> get_BoxAvatarCollider() override;
  void SetAvatarCollider(Vector2 offset, Vector2 size) override;

  /// Negative while the model faces left. Worked out once for each frame number.
  float GetEffectScaleSize(int frameCount);
  float get_EffectBaseSize() const { return effectBaseSize; }

  /// The zoom works only once the camera has been told to follow.
  void MakeCamFollowU();
  void ChangeCamView(float zoomValue, float tweenSpeed);

  // Animation.

  void ResetState();
  void ChangeControllerData(const std::string& path);
  void SetTrigger(std::string_view trigger);
  void SetBool(std::string_view boolName, bool boolValue, bool checkImmie);
  bool GetBool(std::string_view boolName) const;
  void SetClipId(std::string_view stateName, int index);
  void SetFadeClipId(std::string_view stateName, int index1, int index2, float weight);
  void BuffAnimStart(std::string_view stateName, int buffId, int clipId);
  void BuffAnimEnd(std::string_view stateName, int buffId, int clipId);
  void ScaleAniSpeed(std::string_view stateName, float scaleValue);
  void ScaleCurAniSpeed(float scaleValue);
  void ScaleGlobalAniSpeed(float scaleValue);
  void PauseAni(bool isPuase);
  bool GetAniIsPause() const;
  float GetCurClipLength() const;
  std::string GetCurClipName() const;
  void ForceEnterState(std::string_view stateName);
  void SetAnimationState(bool enable);
  void SetRagDollState(bool enable);

  /// The first curve animation on the model or below it.
  Handle<QVCurveAnimation> GetCurAni();

  // The born animation: see AnimationCallback.

  void HeroBorn(const std::string& path, float posX, float posY);
  void HeroBornUI(const std::string& path);
  Handle<GameObject> HeroBornAniRoot() const;  ///< The model when it has no carrier.
  void HeroBornAniChangeScale();
  void ResetPlayerHeroAniPos(int type);
  void PlayerHeroRotateAni(float x, float y, float goTime, float count);
  void PlayerHeroBornAni(const std::string& aniName);

  // Visibility and parts.

  bool get_visiable() const { return visiable_; }
  void set_visiable(bool visible);
  void ActiveAttachObj(int index, bool isShow);
  void OnlyActiveAttachObj(int index, bool isShow);  ///< The others get the opposite.
  void HideAllAttachObj() { OnlyActiveAttachObj(-1, true); }
  void PlayerHeroHideObjByName(const std::string& mesh);  ///< At any depth.
  void PlayerHeroHideMeshByName(const std::string& mesh) { SetChildrenActive(mesh, false); }
  void PlayerHeroShowMeshByName(const std::string& mesh) { SetChildrenActive(mesh, true); }

  /// These move all that is below too. An unknown layer throws.
  void SetPlayerLayer(std::string_view name);
  void SetPlayerLayerAndChild(std::string_view name) { SetPlayerLayer(name); }
  void SetEffectLayer(std::string_view name);

  // Materials. The looks go through the animation component's stack; the hero colours change the
  // skins' shared materials, and so every unit drawn with them, and the other three each skin's
  // own.

  /// A look for as long as its asset says, or for good.
  void ChangeMaterial(const std::string& matPath, bool permannet);
  void ChangeMaterialBack(const std::string& matPath);
  /// Takes back only the colours of the look pushed last. The path is not read.
  void ChangeMaterialBackColor(const std::string& matPath);
  /// The main textures of the first render node and, given a second path, of the second.
  void ChangeTexture(const std::string& texPath1, const std::string& texPath2);
  void ChangeTextureBack(const std::string& texPath1, const std::string& texPath2) {
    ChangeTexture(texPath1, texPath2);
  }
  /// Switches the shader passes of that name on the materials that the looks change.
  void SetShaderPassEnabled(const std::string& pass, bool enabled) override;

  SK_TRANSIENT OrvanEngine::Color StartColor{0, 0, 0, 0};
  SK_TRANSIENT OrvanEngine::Color StartSillhoutteColor{0, 0, 0, 0};
  /// StartColor becomes the skins' main colour; of several, the last.
  void InitHeroMaterialColor();
  void RevertHeroMaterialColor();  ///< White.
  void ChangeHeroMaterialColor(float ColorR, float ColorG, float ColorB,
                               float ColorA);  ///< Opaque.
  void SetRenderSillhoutteColor(float ColorR, float ColorG, float ColorB, float ColorA);
  void InitRenderSillhoutteColor();
  /// "_ScaleSize", given in ten-thousandths.
  void SetRenderNodesScaleSize(float num);

  /// Gives every spring-bone chain below the model, the model's own excluded, that many passes in
  /// a frame.
  bool SetFlexaneRate(int rate);

  // Sound.

  /// Heard only from the main player.
  void PlayAudio(const std::string& audioPath, bool isDialogue);
  // Effects: each needs a first InitAvatar, and a path where it takes one.

  Handle<EffectController> PlayEffect(const std::string& effectPath);
  /// Also mirrors the effect to the unit's facing, when asked.
  Handle<EffectController> PlayEffectWithReturn(const std::string& effectPath,
                                                bool isReverseEffect);
  /// The script table of the played effect's script behaviour; nothing without one.
  Any PlayEffectWithReturnRefLua(const std::string& effectPath);
  /// Plays, then hangs the effect under `parent` at its origin, unscaled.
  Handle<EffectController> PlayBronEffect(const std::string& effectPath,
                                          Handle<OrvanEngine::Transform> parent);
  /// Gets or adds the model's alpha-fade component and sets those four fields.
  void PlayEffectAlpha(bool haveAlphaAnimReverse, bool mTriggerAlphaAnimReverse,
                       float alphaAnimTimeReverse, float alphaEnd);
  /// At most once per interval for a path (0.5 s for `effectType` 1, else 0.2 s), of real time;
  /// the effect turns about z from (-1, 0) toward (x, y).
  Handle<EffectController> PlayEffectRotation(int effectType, const std::string& effectPath,
                                              float x, float y);
  Handle<EffectController> StopEffect(const std::string& effectPath);
  void StopEffectByEffect(Handle<EffectController> effect);
  void StopAllEffect();
  void DestroyAllEffect();
  void StopAllEffectFollow();
  /// Only while the unit is in view.
  Handle<EffectController> HitEffectOnBoneID(const std::string& effectPath, Vector3 pos,
                                             Vector3 nor, int boneID);
  /// The animation component's node, or one for its root; without a component, a node on the
  /// model (by index: none without a model).
  Ref<BindBoneNode> GetBindBoneNode(const std::string& boneName) const;
  Ref<BindBoneNode> GetBindBoneNode(int boneIndex) const;
  /// Shows only stack part `index` of the effect on the model.
  void SetCommonSubeffect(int index);

  void StopAudio(const std::string& audioPath);
  void DieAudioEffect(bool isDie);  ///< Muffles all sound.

  void PlayHeroPanelAudio(const std::string& audioPath);
  void PlayBulletAudio(const std::string& audioPath);
  void CreateAudioPoint();
  void SetAudioListenerFollowMVP(float x, float y, float z);

  SK_HOST_SECTION;

  /// The homing effects and the motions of `LookAt`, `BodyShake` and `PlayEndMove` stand above
  /// the avatars; the wiring fills these.
  using LaunchFollow = Delegate<void(AvatarControl&, const std::string&, float, Vector3)>;
  using LaunchNewFollow = Delegate<void(AvatarControl&, const std::string&, Vector2)>;
  static inline LaunchFollow launch_follow;
  static inline LaunchNewFollow launch_new_follow;
  static inline Delegate<void(AvatarControl&, const std::string&)> body_shake;
  static inline Delegate<void(AvatarControl&, AvatarControl&)> look_at;
  /// Starts a model's countdown, and says whether it had one.
  static inline Delegate<bool(GameObject&)> start_bullet_countdown;
  static inline Delegate<void(AvatarControl&, int, float, float, float, float, float, float)>
      end_move;

  LuaRef ObjRef;

  /// The unit's effect list; none before the first InitAvatar.
  AvatarEffectManager* effects() const;

  Handle<GameObject> AnimatedModel() const override { return game_object; }
  bool IsFollowingMoveDir() const override { return bGameObjectFollowMoveCtrDir; }
  Handle<GameObject> SoundPoint() override;
  Handle<OrvanEngine::Component> PlayEventEffect(const std::string& path) override;
  Handle<OrvanEngine::Component> StopEventEffect(const std::string& path) override;
  void StopBreakableEffect() override;
  void SetEventEffectRenderQueue(Handle<OrvanEngine::Component> effect, int queue) override;

 private:
  OrvanEngine::Transform* model() const {
    return game_object ? &game_object->transform() : nullptr;
  }
  SimpleAnimator* machine() const { return animation_ ? animation_->machine() : nullptr; }
  Ref<OrvanEngine::AnimationClip> current_clip() const;
  /// The skinned renderers below the animation component, inactive ones too.
  void ForEachSkin(base::FunctionRef<void(OrvanEngine::SkinnedMeshRenderer&)> visit) const;

  Handle<GameObject> TakeModel(const std::string& path, const std::string& name) const;
  void Wear(Handle<GameObject> new_model);
  void DetachAnimation();
  void TakeOff();
  void GiveBack(Handle<GameObject> old_model) const;
  void ContinueInNewForm(Handle<AnimationCallback> old_animation, std::string_view state_name,
                         int clip_id);

  void HeadFor(Vector3 target);
  void StopSliding();
  void TurnToMoveDir(OrvanEngine::Transform& body) const;
  void TurnBullet();
  void TurnDirTip(Vector3 position) const;
  void FindAudioListener();

  void StopScaleTween();
  void FinishScaleTween();
  template <class Mover, class... Path>
  void PlayPath(float duration, float delay, Path... path);

  void SetChildrenActive(const std::string& name, bool active);

  std::optional<Vector3> mNowTargetPos;  // From SetPosition to the next step.
  Vector3 mRealTargetPos;                // The latest target.
  Ref<TweenFramePos> mTween;
  bool mIsMainPlayer = false;
  float mPreSettlePosZ = 0;
  float moveSpeed = 2;        // Units per second.
  float onForceMoveTime = 0;  // Since the level was loaded.
  bool isView_ = false;
  ETowardDirection Dir = ETowardDirection::E_RIGHT;
  OrvanEngine::Quaternion mSavedRot;

  std::string nowAvatarPrefabPath;
  int avatarLayer = -1;
  Vector3 baseSize = Vector3::get_one();  // The model goes back to the pool at this scale.
  bool visiable_ = true;
  Handle<GameObject> RealGameObj;
  Handle<GameObject> audioListener;
  Handle<OrvanEngine::Component> CamCtr;
  Handle<RagDollController> ragDogControl;
  Handle<TweenScale> mTranScale;
  Handle<OrvanEngine::Collider2D> mAvatarCollider;
  Vector2 colliderSize = Vector2::get_one();

  float effectBaseSize = 1;
  std::optional<int> lastGetEffectScaleSizeFrameCount;
  float lastEffectScaleSize = 0;

  Ref<AvatarEffectManager> effectManager;
  Handle<EffectController> mControll;       // The latest rotated effect, or the model's own.
  base::TextMap<float> effectIntervalTime;  // Real time of the latest rotated play, by path.

  Handle<GameObject> dirTiprPlayer;
  base::TextMap<Handle<GameObject>> dirTiprPlayerDic;
  Vector2 m_targetPos;
};

}  // namespace client
