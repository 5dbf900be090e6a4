// The component's life, and its machine.

#include "animation/avatar-animation/animation_callback.h"

#include <algorithm>

#include "animation/avatar-animation/animated_avatar.h"
#include "animation/avatar-animation/avatar_material_manager.h"
#include "animation/state-machine/name_hash.h"
#include "base/log.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/time.h"
#include "resources/loader/res_loader.h"

namespace client {

using namespace OrvanEngine;
using State = AnimationCallback::State;

namespace {

constexpr std::string_view kBuffCountParameter = "iBuff";

}  // namespace

AnimationCallback::~AnimationCallback() = default;

void AnimationCallback::Awake() {
  for (const Ref<BindBoneNode>& node : bindBones) {
    // Empty slots are skipped, and emplace leaves an earlier node of the same name in place.
    if (node) mBindBoneDictionary.emplace(NameHash(node->name_), node);
  }
  initSclar = get_transform()->get_localScale().x;
}

void AnimationCallback::OnEnable() {
  if (animator_) animator_->OnEnable();
}

void AnimationCallback::OnDisable() {
  if (animator_) animator_->OnDisable();
}

void AnimationCallback::OnDestroy() {
  LeavePanel();
  // Drops the reference that would otherwise keep the avatar alive through a destroyed model.
  avatarCtrl = nullptr;
}

void AnimationCallback::Update() {
  // In a crowd the looks have left the cache since the last frame. Asked for now, they arrive
  // while the machine steps.
  __builtin_prefetch(materialMgr.get());
  if (enableAnimator && animator_) animator_->Update(Time::get_deltaTime());
  // The looks are updated after the machine's step, so one that an event pushes during the step is
  // updated in the same frame.
  if (materialMgr) materialMgr->DoUpdate();
}

void AnimationCallback::DoStart() {
  if (!enableAnimator) return;
  // Made once and kept through DoEnd, so a pooled model brings its stack along to the next avatar.
  // NoRenderNode is handed over before the stack starts, and a later change to it is not passed on
  // here.
  if (!materialMgr && Application::get_isPlaying()) {
    materialMgr = std::make_unique<AvatarMaterialManager>(*this);
    materialMgr->NoRenderNode = NoRenderNode;
    materialMgr->DoStart();
  }
  if (!FindAnimation()) return;
  // A model from the pool already has its machine and needs no data asset here.
  if (!animator_) {
    if (!stateMachineData && !overrideStateMachineData) {
      return base::LogError("{}'s animation callback DoStart() failed! Need controller!",
                            get_name());
    }
    BuildMachine();
  }
  // Listening comes before the reset, so that whatever the machine reports on entering its default
  // state reaches the handlers.
  Listen();
  ResetState();
}

void AnimationCallback::DoEnd() {
  if (enableAnimator) StopListening();
  if (materialMgr) materialMgr->ClearState();
}

void AnimationCallback::ResetState() {
  EnterDefaultState(0);
  if (materialMgr) materialMgr->ClearState();
}

void AnimationCallback::ChangeMaterial(const std::string& path, bool permanent) {
  if (materialMgr && !path.empty()) materialMgr->ChangeMaterial(path, permanent);
}

void AnimationCallback::ChangeMaterialBack(const std::string& path) {
  if (materialMgr && !path.empty()) materialMgr->ChangeMaterialBack(path);
}

void AnimationCallback::ChangeMaterialBackColor() {
  if (materialMgr && materialMgr->currState()) materialMgr->currState()->RestoreColor();
}

bool AnimationCallback::FindAnimation() {
  animation_ = GetComponent<Animation>();
  if (animation_) return true;
  base::LogError("{}'s animation callback DoStart() failed! Need animation!", get_name());
  return false;
}

// FindAnimation must have succeeded first, as animation_ is used unchecked. The component is
// disabled because the machine is stepped from Update instead.
void AnimationCallback::BuildMachine() {
  animation_->set_enabled(false);
  animator_ = stateMachineData ? MakeRef<SimpleAnimator>(stateMachineData)
                               : MakeRef<SimpleAnimator>(overrideStateMachineData);
  animator_->Init(animation_, animation_root_bone, get_transform());
}

void AnimationCallback::Listen() {
  // The flag makes a repeated call harmless: DoStart may run twice without a DoEnd, and each
  // handler is still added once, so a sound event does not play its sound twice.
  if (std::exchange(registered, true)) return;
  animator_->add_OnStateChangeDel({this, &AnimationCallback::OnStateChanged});
  animator_->add_OnEventFire({this, &AnimationCallback::OnEventFire});
  animator_->add_OnClipReachEnd({this, &AnimationCallback::OnClipReachEnd});
}

void AnimationCallback::StopListening() {
  // The flag is set only when there is a machine, so animator_ needs no check of its own.
  if (!std::exchange(registered, false)) return;
  animator_->remove_OnStateChangeDel({this, &AnimationCallback::OnStateChanged});
  animator_->remove_OnEventFire({this, &AnimationCallback::OnEventFire});
  animator_->remove_OnClipReachEnd({this, &AnimationCallback::OnClipReachEnd});
}

void AnimationCallback::ChangeControllerData(const std::string& path) {
  const Ref<Object> asset = ResLoader::Load(path);
  // The asset is one kind or the other, so at least one of the casts gives null; both do when the
  // path holds neither.
  const auto data = Cast<SimpleStateMachineData>(asset);
  const auto override_data = Cast<OverrideSimpleStateMachineData>(asset);
  if (!data && !override_data)
    return base::LogError("{}: no state machine at {}", get_name(), path);
  ChangeStateMachineData(data, override_data);
}

void AnimationCallback::ChangeStateMachineData(Ref<SimpleStateMachineData> data,
                                               Ref<OverrideSimpleStateMachineData> overrideData) {
  // An override needs the machine data that it overrides. This and the search for the animation
  // come before the old machine is touched, so a failure leaves it running and listened to.
  if (!data && !(overrideData && overrideData->srcData)) {
    return base::LogError("empty SimpleStateMachineData");
  }
  if (!FindAnimation()) return;

  if (animator_) {
    animation_->Stop();
    // The handlers must come off while animator_ is still the old machine. This also clears the
    // flag, without which Listen below would skip the new one.
    StopListening();
    animator_->RemoveAllClip();
    // It may be in the middle of a step, whose rest must not disturb its successor's pose.
    animator_->Init(nullptr, nullptr, nullptr);
  }
  stateMachineData = std::move(data);
  overrideStateMachineData = std::move(overrideData);
  BuildMachine();
  Listen();
  ResetState();
}

ELogicState AnimationCallback::get_LogicState() const {
  const State state = get_CurState();
  return state ? state->logicState : ELogicState::E_Invalid;
}

int AnimationCallback::get_AnimState() const {
  const State state = get_CurState();
  return state ? state->namehash : 0;
}

void AnimationCallback::SetInt(std::string_view name, int value) {
  if (animator_) animator_->SetInt(name, value);
}

void AnimationCallback::SetTrigger(std::string_view name) {
  if (animator_) animator_->SetTrigger(name);
}

void AnimationCallback::SetBool(std::string_view name, bool value, bool checkImmie) {
  if (animator_) animator_->SetBool(name, value, checkImmie);
}

State AnimationCallback::GetState(std::string_view name) const {
  return animator_ ? animator_->GetState(name) : nullptr;
}

State AnimationCallback::EnterStateByName(std::string_view name) {
  return animator_ ? animator_->EnterStateByName(name) : nullptr;
}

void AnimationCallback::EnterDefaultState(float fade_seconds) {
  if (animator_) animator_->EnterDefaultState(fade_seconds);
}

void AnimationCallback::CopyStateMachineState(Handle<AnimationCallback> other) {
  if (!other) return;
  // The flag is taken over even when this model has no machine.
  mIsMainPlayer = other->mIsMainPlayer;
  if (animator_) animator_->CopyStateMachineState(other->animator_);
}

void AnimationCallback::BuffAnimStart(std::string_view stateName, int buffId, int clipId) {
  if (!animator_) return;
  const State state = GetState(stateName);
  if (!state) {
    return base::LogError("{} on buff start, not find anim state : BuffAnim",
                          avatarCtrl ? avatarCtrl->get_NowPrefabPath() : "");
  }
  // A buff that starts again moves to the end of the list and is not counted twice. With buffs 7
  // and 9 running, starting 7 again with clip 3 gives the order 9, 7: the count stays 2, and clip
  // 3 shows.
  std::erase_if(buffAnimClip, [&](BuffAnim buff) { return buff.id == buffId; });
  buffAnimClip.push_back({buffId, clipId});
  ShowBuff(*state, clipId);
}

void AnimationCallback::BuffAnimEnd(std::string_view stateName, int buffId, int /*clipId*/) {
  if (!animator_) return;
  // An id that is not running, such as one that has already ended, changes nothing.
  if (std::erase_if(buffAnimClip, [&](BuffAnim buff) { return buff.id == buffId; }) == 0) return;
  if (buffAnimClip.empty()) return SetInt(kBuffCountParameter, 0);

  const State state = GetState(stateName);
  if (!state) return base::LogError("on buff end, not find anim state : BuffAnim");
  // The latest of those left takes over. With buffs 7, 8 and 9 started in that order, ending 9
  // brings back the clip of 8.
  const int clip = buffAnimClip.back().clip;
  // Ending an older buff leaves the latest one's clip on show, and that clip is not set again.
  const bool is_showing = state == animator_->currState && state->clipId == clip;
  if (!is_showing) ShowBuff(*state, clip);
}

void AnimationCallback::ShowBuff(SimpleState& state, int clip) {
  // The clip is chosen before the parameter changes, so that a transition which the count sets off
  // finds the right slot.
  state.SetClipId(clip);
  SetInt(kBuffCountParameter, static_cast<int>(buffAnimClip.size()));
}

}  // namespace client
