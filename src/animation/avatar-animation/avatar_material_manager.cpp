/*
 * Keeps a stack of material states for one unit and switches between the unit's own renderers and
 * the combined mesh. DoStart gathers the renderers into the material group that the states are
 * made with; a change request then goes from path to cached asset, from asset to a reusable state,
 * and onto the stack. DoUpdate steps the states and takes out one that has run out. The stack and
 * currState_ hold plain pointers to states that made_ owns; made_ never shrinks, so they stay
 * valid while the manager lives.
 */
#include "animation/avatar-animation/avatar_material_manager.h"

#include <algorithm>

#include "animation/avatar-animation/animated_avatar.h"
#include "animation/avatar-animation/animation_callback.h"
#include "animation/avatar-animation/i_show_hide_renderer.h"
#include "base/log.h"
#include "platform/engine/render/skinned_mesh_renderer.h"
#include "resources/loader/res_loader.h"

namespace client {

using namespace OrvanEngine;

AvatarMaterialManager::AvatarMaterialManager(AnimationCallback& animation) : anim(&animation) {
  // The first component that implements the interface is taken. Pointer and handle are set
  // together, since ShowCombined tests both.
  for (const Handle<Component> component : animation.get_gameObject()->GetComponents<Component>()) {
    if (auto* const batching = dynamic_cast<IShowHideRenderer*>(component.get())) {
      iShowHide = batching;
      iShowHideComponent = component;
      break;
    }
  }
}

AvatarMaterialManager::~AvatarMaterialManager() = default;

void AvatarMaterialManager::DoStart() {
  rdrList.clear();
  // Without its animation component a unit has no render nodes to take them from.
  if (anim) {
    for (const Handle<GameObject> node : anim->renderNodes) {
      if (!node) continue;
      if (const auto skin = node->GetComponent<SkinnedMeshRenderer>()) rdrList.push_back(skin);
    }
  }
  affectMats_ = std::make_unique<MatShaderGroup>(rdrList);
}

void AvatarMaterialManager::DoUpdate() {
  for (std::size_t index = states_.size(); index-- > 0;) {
    MatState& state = *states_[index];
    state.Update();
    if (state.duration <= 0) return RemoveAt(index);
  }
}

Ref<MaterialParameterAsset> AvatarMaterialManager::Load(const std::string& path) {
  // A new path gets a null entry, the same as a failed load leaves, so both go to the loader.
  Ref<MaterialParameterAsset>& entry = parametAssetDic[path];
  if (!entry) entry = Cast<MaterialParameterAsset>(ResLoader::Load(path));
  return entry;
}

void AvatarMaterialManager::ChangeMaterial(const std::string& matParaPath, bool permannet) {
  const Ref<MaterialParameterAsset> asset = Load(matParaPath);
  if (!asset) {
    static const std::string kNone;
    const std::string& prefab =
        anim && anim->avatarCtrl ? anim->avatarCtrl->get_NowPrefabPath() : kNone;
    return base::LogWarning("ChangeMaterial() null mat parameter where path = {},PrefPath:{}",
                            matParaPath, prefab);
  }
  PushState(asset, permannet);
}

void AvatarMaterialManager::ChangeMaterialBack(const std::string& matParaPath) {
  const Ref<MaterialParameterAsset> asset = Load(matParaPath);
  if (!asset) {
    return base::LogWarning("ChangeMaterialBack() null mat parameter where path = {}", matParaPath);
  }
  RemoveState(asset);
}

// Finds a state by its asset, and renews it instead of making another. PushState has taken that
// asset off the stack by then, so no state in use is renewed.
MatState& AvatarMaterialManager::StateFor(const Ref<MaterialParameterAsset>& asset,
                                          bool permanent) {
  for (const std::unique_ptr<MatState>& made : made_) {
    if (made->mparaAsset == asset) {
      made->Renew(permanent);
      return *made;
    }
  }
  return *made_.emplace_back(std::make_unique<MatState>(*affectMats_, asset, permanent));
}

void AvatarMaterialManager::PushState(const Ref<MaterialParameterAsset>& mparaAsset,
                                      bool permanent) {
  RemoveState(mparaAsset);
  // A push may come before DoStart, and StateFor dereferences the group.
  if (!affectMats_) affectMats_ = std::make_unique<MatShaderGroup>(rdrList);
  MatState& state = StateFor(mparaAsset, permanent);
  states_.push_back(&state);
  currState_ = &state;
  state.Apply();
  // Comes last because RemoveState, when it finds no look of this asset, has just asked for the
  // combined mesh.
  ShowCombined(false);
}

void AvatarMaterialManager::RemoveState(const Ref<MaterialParameterAsset>& mparaAsset) {
  for (std::size_t index = states_.size(); index-- > 0;) {
    if (states_[index]->mparaAsset == mparaAsset) return RemoveAt(index);
  }
  ShowCombined(true);
}

// Needs an index below the stack's size. Taking B out of A, B, C, D restores D, C and B, applies C
// and D again, and then erases B; for the top state neither loop does anything.
void AvatarMaterialManager::RemoveAt(std::size_t index) {
  for (std::size_t above = states_.size(); --above > index;) states_[above]->Restore();
  states_[index]->Restore();
  for (std::size_t above = index + 1; above < states_.size(); ++above) states_[above]->Apply();
  states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(index));
}

void AvatarMaterialManager::ClearState() {
  // Goes from the top down, as RemoveAt does. made_ isn't cleared, so the states can be used
  // again.
  for (std::size_t index = states_.size(); index-- > 0;) states_[index]->Restore();
  states_.clear();
  ShowCombined(true);
  parametAssetDic.clear();
  rdrList.clear();
}

void AvatarMaterialManager::SetShaderPassEnabled(const std::string& pass, bool enabled) {
  if (!affectMats_) return;
  for (const Ref<Material>& material : affectMats_->mats) {
    if (material) material->SetShaderPassEnabled(pass, enabled);
  }
}

// Reaches just the skinned renderers that DoStart collected; after ClearState there are none until
// the next start.
void AvatarMaterialManager::ShowOrHide(bool flag) {
  for (const Handle<Renderer> renderer : rdrList) {
    if (renderer) renderer->set_enabled(flag);
  }
}

void AvatarMaterialManager::ShowCombined(bool isShow) {
  if (iShowHide && iShowHideComponent) iShowHide->ShowHideRendererFromCombineMesh(isShow);
}

}  // namespace client
