#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "animation/avatar-animation/bind_bone_node.h"
#include "animation/state-machine/simple_animator.h"
#include "platform/engine/math/color.h"
#include "platform/engine/scene/script_component.h"

namespace OrvanEngine {
class Material;
class Renderer;
}  // namespace OrvanEngine

namespace client {

class AnimatedAvatar;
class AvatarMaterialManager;
class BornAniBehaviour;
class UIPanel;

/// The component of every animated unit model. It owns the model's clip state machine, steps it in
/// every frame, and turns its events into sounds, camera shakes, changes of form and script calls.
///
/// It is inert until an avatar takes the model and calls DoStart. The machine stays with the model
/// in the pool, so the next avatar builds none.
class AnimationCallback final : public OrvanEngine::ScriptComponent {
 public:
  using State = Ref<SimpleState>;
  using EventStateChanged = Delegate<void(State source, State destination)>;

  /// Keeps a dying unit's avatar alive until the state "Recycle" ends it.
  SK_TRANSIENT Ref<AnimatedAvatar> avatarCtrl;
  bool NoRenderNode = false;
  std::vector<Handle<OrvanEngine::GameObject>> attachObjList;
  SK_TRANSIENT Handle<OrvanEngine::GameObject> bornRoot;
  SK_TRANSIENT float initSclar = 1;  ///< The model's x scale when it first woke.

  bool enableAnimator = true;
  Ref<SimpleStateMachineData> stateMachineData;
  Ref<OverrideSimpleStateMachineData> overrideStateMachineData;  ///< Used without the former.
  Handle<OrvanEngine::Transform> animation_root_bone;
  std::vector<Ref<BindBoneNode>> bindBones;

  Event<State, State> OnStateBegin;  ///< Not raised for "Recycle".
  Event<State, State> OnStateEnd;

  SK_TRANSIENT int effectControllerRenderQueue = -1;  ///< -1 for none.
  bool ForceMainPlayer = false;                       ///< For the scripts.
  std::vector<Handle<OrvanEngine::GameObject>> renderNodes;
  std::vector<Handle<OrvanEngine::Renderer>> allRenderNodes;
  SK_TRANSIENT OrvanEngine::Color StartSillhoutteColor{0, 0, 0, 0};

  // The machine. Without one these do nothing, and give false, 0 or none.

  /// Builds the machine unless there is one, listens to it, and puts it in its default state.
  void DoStart();
  /// Stops listening, and takes every material look off.
  void DoEnd();
  /// The default state at once, and no material look.
  void ResetState();

  /// Replace the machine. Without a usable asset they log an error and keep the old one.
  void ChangeControllerData(const std::string& path);
  void ChangeStateMachineData(Ref<SimpleStateMachineData> data,
                              Ref<OverrideSimpleStateMachineData> overrideData);

  Ref<SimpleAnimator> get_Animator() const { return animator_; }
  State get_CurState() const { return animator_ ? animator_->currState : nullptr; }
  ELogicState get_LogicState() const;
  int get_AnimState() const;  ///< The current state's name hash.

  void SetInt(std::string_view name, int value);
  void SetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value, bool checkImmie);
  bool GetBool(std::string_view name) const { return animator_ && animator_->GetBool(name); }
  State GetState(std::string_view name) const;
  State EnterStateByName(std::string_view name);
  void EnterDefaultState(float fade_seconds);

  /// Takes over the other's main-player flag, and its machine's parameters.
  void CopyStateMachineState(Handle<AnimationCallback> other);

  /// A buff shows through one clip slot of a state; of several, the latest. The parameter "iBuff"
  /// counts them.
  void BuffAnimStart(std::string_view stateName, int buffId, int clipId);
  void BuffAnimEnd(std::string_view stateName, int buffId, int clipId);

  bool get_IsMainPlayer() const { return mIsMainPlayer; }
  void SetIsMainPlayer(bool isMain) { mIsMainPlayer = isMain; }

  // The render nodes. What touches a material touches each renderer's own.

  bool get_visiable() const { return visiable_; }
  void set_visiable(bool visible);
  void SetRenderNodeActive(int index, bool active);
  void SetEffectNodeActive(int index, bool active);

  // Material looks, through the stack that the first DoStart makes. Without it, or with an empty
  // path, they do nothing.

  /// Pushes the look at that path, for as long as its asset says or for good.
  void ChangeMaterial(const std::string& path, bool permanent);
  void ChangeMaterialBack(const std::string& path);
  /// Takes back only the colours of the look pushed last, even when it has come off since.
  void ChangeMaterialBackColor();

  /// The main textures of the first renderer and, given a second path, of the second.
  void ChangeTexture(const std::string& path1, const std::string& path2);

  /// From now on the model is drawn just over that panel.
  void SetPanel(Handle<UIPanel> panel);
  void UpdateRenderNodesQueueChange();
  void SetRenderNodesQueueChange(int queue);

  void SetRenderNodesScaleSize(float size);
  void SetHeroDissolve();
  void SetHeroDissolveShow(float alpha);
  void SetRenderSillhoutteColor(float r, float g, float b, float a);
  void InitRenderSillhoutteColor();

  /// With two decimals.
  static std::string f2str(float value);

  // Bones and the born animation.

  /// For an unknown name or index: a new node on the model itself.
  Ref<BindBoneNode> GetBindBoneNode(std::string_view name) const;
  Ref<BindBoneNode> GetBindBoneNode(int index) const;

  /// Hangs the model into an instance of that template, which is made once.
  void AniBorn(const std::string& path);
  void PlayAniBorn(const std::string& clip_name);
  void PlayAniRotate(float x, float y, float goTime, float count);

  /// Stops the spiral and hands the model's local offset over to the born root. With a type: 1 does
  /// only the first, and 0 only the second, in the root's scale.
  void RestPlayAniPos();
  void RestPlayAniPos(int type);

  SK_HOST_SECTION;

  /// Null or none when there is no such thing.
  SimpleAnimator* machine() const { return animator_.get(); }
  AvatarMaterialManager* material_manager() const { return materialMgr.get(); }
  Handle<BornAniBehaviour> born_behaviour() const;

  ~AnimationCallback() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct BuffAnim {
    int id;
    int clip;
  };

  /// A sound that ends with the current state.
  struct StateSound {
    std::string path;
    Handle<OrvanEngine::GameObject> emitter;
  };

  void Update() override;

  bool FindAnimation();
  void BuildMachine();
  void Listen();
  void StopListening();

  void OnStateChanged(State source, State destination);
  void OnClipReachEnd(State state);
  void OnEventFire(Ref<SimpleAnimationEvent> event);
  void PlayEventSound(const SimpleAnimationEvent& event);
  void PlayEventEffect(const std::string& path, bool once_per_state);
  Handle<OrvanEngine::GameObject> EmitterFor(int place);
  void StopFollowingMoveDir();

  void ShowBuff(SimpleState& state, int clip);
  void ForEachOwnMaterial(base::FunctionRef<void(OrvanEngine::Material&)> change);
  void LeavePanel();
  Ref<BindBoneNode> MakeRootNode() const;

  Ref<SimpleAnimator> animator_;
  Handle<OrvanEngine::Animation> animation_;
  std::unique_ptr<AvatarMaterialManager> materialMgr;
  bool registered = false;
  bool visiable_ = true;
  bool mIsMainPlayer = false;
  Handle<UIPanel> uiPanel;
  std::map<int, Ref<BindBoneNode>> mBindBoneDictionary;  // By name hash; the first of a name.
  std::vector<BuffAnim> buffAnimClip;                    // In the order of their starts.
  std::vector<StateSound> audioPathSet;
  std::vector<std::string> effectPathSet;  // Played once in this state, stopped as it is left.
  std::vector<Handle<OrvanEngine::Component>> effectControllerSet;  // Started by events.
};

}  // namespace client
