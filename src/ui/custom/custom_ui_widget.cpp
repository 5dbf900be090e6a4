/*
 * Start gives the renderer its own copies of its materials, and then CheckParent looks for a
 * panel, again in every frame until one is found. Joining adds the widget to the panel's list and,
 * under soft clipping, changes the shaders of the copies. Disabling leaves the panel but keeps the
 * copies, so the widget can join again once enabled; they last until ReleaseMats.
 */
#include "ui/custom/custom_ui_widget.h"

#include "base/text.h"
#include "resources/loader/res_loader.h"
#include "ui/custom/custom_ui_panel.h"

namespace client {

using namespace OrvanEngine;

namespace {

/// The shader of outlined models: its name, and its path.
constexpr char kOutlineName[] = "Cartoon Sihoutte";
constexpr char kOutlinePath[] = "Shader/Cartoon Silhoutte";

std::string ShaderNameOf(const Material& material) {
  return material.get_shader() ? material.get_shader()->get_name() : "";
}

void ClipSoftly(Material& material) {
  const std::string path = UIDrawCall::ClipShaderPath(
      base::ReplaceAll(ShaderNameOf(material), kOutlineName, kOutlinePath),
      UIDrawCall::Clipping::SoftClip);
  const Ref<Shader> variant = Cast<Shader>(ResLoader::LoadAsset(path));
  // Without a variant the material keeps its shader and does not get the keyword.
  if (!variant) return;
  material.set_shader(variant);
  material.EnableKeyword("WORLD_CLIP");  // Tells it what our panel means by "_ClipSharpness".
}

}  // namespace

void CustomUIWidget::Start() {
  mRender = GetComponent<Renderer>();
  if (!mRender) return;

  std::vector<Ref<Material>> copies;
  for (const Ref<Material>& source : mRender->get_sharedMaterials()) {
    if (source) copies.push_back(CopyOf(source));
  }
  copies.resize(mRender->get_sharedMaterials().size());
  mRender->set_sharedMaterials(copies);
  CheckParent();
}

Ref<Material> CustomUIWidget::CopyOf(const Ref<Material>& source) {
  // A reference into the map, so assigning to it stores the copy. A source used in several slots
  // is copied once and shared.
  Ref<Material>& copy = mNewMatDir[source->GetInstanceID()];
  if (copy) return copy;
  copy = MakeRef<Material>(source);
  // The outline's width is in world units, and the interface is tiny in those.
  if (ShaderNameOf(*copy).find(kOutlineName) != std::string::npos) {
    // A width of 2 under a scale of 0.01 becomes 0.02. It is computed once, so later scaling
    // doesn't change it.
    copy->SetFloat("_ScaleSize",
                   source->GetFloat("_ScaleSize") * get_transform()->get_lossyScale().x);
  }
  return copy;
}

void CustomUIWidget::CheckParent() {
  // Until Start has found a renderer no panel is joined, since the panel sorts and draws through
  // it.
  if (!mRender || mPanel) return;
  mPanel = GetComponentInParent<CustomUIPanel>();
  if (!mPanel) return;
  mPanel->OnAdd(this);
  if (mPanel->get_clipping() != UIDrawCall::Clipping::SoftClip) return;
  for (const auto& [id, copy] : mNewMatDir) {
    if (copy) ClipSoftly(*copy);
  }
}

void CustomUIWidget::OnDisable() {
  // Emptying `mPanel` is what lets CheckParent search again after the widget is re-enabled.
  if (mPanel) std::exchange(mPanel, nullptr)->OnRemove(this);
}

void CustomUIWidget::ReleaseMats() {
  for (const auto& [id, copy] : mNewMatDir) DestroyImmediate(copy);
  mNewMatDir.clear();
}

}  // namespace client
