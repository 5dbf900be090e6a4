// The unit's materials: the stack of looks, and the direct colour changes that bypass it.

#include "animation/avatar-animation/avatar_material_manager.h"
#include "avatars/avatar/avatar_control.h"
#include "platform/engine/render/skinned_mesh_renderer.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr std::string_view kSilhouetteColor = "_SillhoutteColor";
constexpr float kScaleSizeUnits = 10000;  // The scripts give "_ScaleSize" in ten-thousandths.

}  // namespace

void AvatarControl::ChangeMaterial(const std::string& matPath, bool permannet) {
  if (animation_) animation_->ChangeMaterial(matPath, permannet);
}

void AvatarControl::ChangeMaterialBack(const std::string& matPath) {
  if (animation_) animation_->ChangeMaterialBack(matPath);
}

void AvatarControl::ChangeMaterialBackColor(const std::string& /*matPath*/) {
  if (animation_) animation_->ChangeMaterialBackColor();
}

// An empty first path cancels the whole change, while an empty second path is passed on.
void AvatarControl::ChangeTexture(const std::string& texPath1, const std::string& texPath2) {
  if (animation_ && !texPath1.empty()) animation_->ChangeTexture(texPath1, texPath2);
}

void AvatarControl::SetShaderPassEnabled(const std::string& pass, bool enabled) {
  if (!animation_) return;
  if (AvatarMaterialManager* const manager = animation_->material_manager()) {
    manager->SetShaderPassEnabled(pass, enabled);
  }
}

// Visits the skinned renderers under the model, and true asks for those on inactive objects as
// well. Without a model the visitor is never called, so the colour methods below do nothing.
void AvatarControl::ForEachSkin(base::FunctionRef<void(SkinnedMeshRenderer&)> visit) const {
  if (!animation_) return;
  for (const Handle<SkinnedMeshRenderer> skin :
       animation_->GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
    visit(*skin);
  }
}

void AvatarControl::InitHeroMaterialColor() {
  ForEachSkin([&](SkinnedMeshRenderer& skin) {
    // Each skin overwrites StartColor, so with several skins the last one that has a shared
    // material decides it.
    if (const Ref<Material> shared = skin.get_sharedMaterial()) StartColor = shared->get_color();
  });
}

// Sets plain white and does not read StartColor.
void AvatarControl::RevertHeroMaterialColor() {
  ForEachSkin([](SkinnedMeshRenderer& skin) {
    if (const Ref<Material> shared = skin.get_sharedMaterial())
      shared->set_color(Color::get_white());
  });
}

// Writes to the shared material, so the colour shows on whatever else uses that material. Alpha is
// fixed at 1, whatever the caller passes.
void AvatarControl::ChangeHeroMaterialColor(float ColorR, float ColorG, float ColorB,
                                            float /*ColorA*/) {
  ForEachSkin([&](SkinnedMeshRenderer& skin) {
    if (const Ref<Material> shared = skin.get_sharedMaterial()) {
      shared->set_color({ColorR, ColorG, ColorB, 1});
    }
  });
}

void AvatarControl::SetRenderSillhoutteColor(float ColorR, float ColorG, float ColorB,
                                             float ColorA) {
  ForEachSkin([&](SkinnedMeshRenderer& skin) {
    // get_material() gives the renderer a material of its own, so this colour stays on this unit,
    // unlike the shared one in ChangeHeroMaterialColor().
    if (const Ref<Material> own = skin.get_material()) {
      own->SetColor(kSilhouetteColor, {ColorR, ColorG, ColorB, ColorA});
    }
  });
}

void AvatarControl::InitRenderSillhoutteColor() {
  ForEachSkin([&](SkinnedMeshRenderer& skin) {
    if (const Ref<Material> own = skin.get_material()) {
      // The last skin visited wins here too. Even this read goes through get_material(), so it can
      // leave the renderer with its own copy.
      StartSillhoutteColor = own->GetColor(kSilhouetteColor);
    }
  });
}

void AvatarControl::SetRenderNodesScaleSize(float num) {
  ForEachSkin([&](SkinnedMeshRenderer& skin) {
    if (const Ref<Material> own = skin.get_material()) {
      // A script value of 15000 sets 1.5.
      own->SetFloat("_ScaleSize", num / kScaleSizeUnits);
    }
  });
}

}  // namespace client
