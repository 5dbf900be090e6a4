/*
 * Draws with one material for each sub-mesh, mostly a private copy of the material the panel
 * handed in. A fill passes the materials and widgets to FillMesh, which swaps to the other of two
 * meshes, makes the copies again if the materials differ, and returns the emptied mesh. Changes to
 * the clipping mode only set a mark; OnWillRenderObject acts on it before drawing, then writes the
 * clip rectangle into the copies that have a clipping shader.
 */
#include "ui/panels/ui_draw_call.h"

#include <algorithm>

#include "base/text.h"
#include "platform/engine/render/mesh_renderer.h"
#include "resources/loader/res_loader.h"
#include "ui/panels/ui_panel.h"
#include "ui/widgets/ui_widget.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kHardEdge = 1000;

std::string_view SuffixOf(UIDrawCall::Clipping clipping) {
  switch (clipping) {
    case UIDrawCall::Clipping::HardClip:
      return " (HardClip)";
    case UIDrawCall::Clipping::AlphaClip:
      return " (AlphaClip)";
    case UIDrawCall::Clipping::SoftClip:
      return " (SoftClip)";
    default:
      return "";
  }
}

// With half a size of 200 and a softness of 10 this is 20. A softness of 0 or less takes the fixed
// value, which also avoids dividing by zero.
float Sharpness(float half_size, float softness) {
  return softness > 0 ? half_size / softness : kHardEdge;
}

}  // namespace

void UIDrawCall::set_renderQueue(int queue) {
  if (mRenderQueue == queue) return;
  mRenderQueue = queue;
  if (!mDynamicMats.empty()) UpdateRenderQueue();
}

void UIDrawCall::set_clipping(Clipping clipping) {
  if (std::exchange(mClipping, clipping) != clipping) mReset = true;
}

void UIDrawCall::set_depthPass(bool depthPass) {
  if (std::exchange(mDepthPass, depthPass) != depthPass) mReset = true;
}

Ref<Mesh> UIDrawCall::FillMesh(std::span<const Ref<Material>> mtls, bool ChangeMtl, int rq,
                               std::span<const DrawnWidget> widgets) {
  mRenderQueue = rq;
  mMesh = NextMesh();
  get_gameObject()->GetOrAddComponent<MeshFilter>()->set_sharedMesh(mMesh);
  // Stored before the materials are looked at, because TellWidgets walks this list.
  widgets_.assign(widgets.begin(), widgets.end());

  // The comparison goes by position, so the same materials in another order are copied again too.
  if (ChangeMtl || !std::ranges::equal(mSharedMats, mtls, std::equal_to<>())) {
    mSharedMats.assign(mtls.begin(), mtls.end());
    RebuildMaterials();
  } else if (mClipping != Clipping::None) {
    // The materials are the same, but the widgets or their sub-meshes may not be.
    TellWidgets();
  }
  return mMesh;
}

Ref<Mesh> UIDrawCall::NextMesh() {
  // The exchange yields the old value, so fills use index 0, 1, 0 and so on.
  Ref<Mesh>& mesh = fill_meshes_[std::exchange(mMeshSwitch, !mMeshSwitch)];
  if (!mesh) mesh = MakeRef<Mesh>();
  mesh->Clear();
  return mesh;
}

// With SoftClip, both "GUI/Text Shader" and "Unlit/Text" give "Shader/VEXA/Shaders/Unlit - Text
// (SoftClip)". An alpha or soft suffix already in the name is taken off first.
std::string UIDrawCall::ClipShaderPath(const std::string& shader_name, Clipping clipping) {
  std::string path = base::ReplaceAll(shader_name, "GUI/Text Shader", "Unlit/Text");
  path = base::ReplaceAll(path, "Unlit/", "Shader/VEXA/Shaders/Unlit - ");
  path = base::ReplaceAll(path, SuffixOf(Clipping::AlphaClip), "");
  path = base::ReplaceAll(path, SuffixOf(Clipping::SoftClip), "");
  return path.append(SuffixOf(clipping));
}

void UIDrawCall::RebuildMaterials() {
  mReset = false;
  for (const Ref<Material>& copy : mNewMats) Destroy(copy);
  mNewMats.clear();
  mNeedClippedMats.clear();
  mDynamicMats.clear();
  for (const Ref<Material>& shared : mSharedMats) mDynamicMats.push_back(MaterialToDraw(shared));

  get_gameObject()->GetOrAddComponent<MeshRenderer>()->set_sharedMaterials(mDynamicMats);
  if (mClipping != Clipping::None) TellWidgets();
  UpdateRenderQueue();
}

Ref<Material> UIDrawCall::MaterialToDraw(const Ref<Material>& shared) {
  const bool clips = mClipping != Clipping::None;
  // A null keeps its place in the list, so that later materials still match their sub-meshes. A
  // material drawn directly has its render queue written into the shared object itself.
  if (!shared || (!clips && mPanel && mPanel->DrawsDirectly(shared))) return shared;

  const Ref<Material> copy = mNewMats.emplace_back(MakeRef<Material>(shared));
  if (!clips || !shared->get_shader()) return copy;
  const std::string path = ClipShaderPath(shared->get_shader()->get_name(), mClipping);
  // If no variant is found, the copy keeps its shader and gets no clip values.
  if (const Ref<Shader> variant = Cast<Shader>(ResLoader::LoadAsset(path))) {
    copy->set_shader(variant);
    mNeedClippedMats.push_back(copy);
  }
  return copy;
}

void UIDrawCall::TellWidgets() const {
  for (const auto& [widget, submesh] : widgets_) {
    if (widget) widget->tempM = base::At(mDynamicMats, submesh);
  }
}

void UIDrawCall::UpdateRenderQueue() {
  double queue = mRenderQueue;
  for (const Ref<Material>& material : mDynamicMats) {
    // A null takes no number: A, null, B from 3100 get 3100 and 3101.
    if (material) material->set_renderQueue(base::Truncate(queue++));
  }
  if (mPanel) mPanel->OnUpdateRenderQueue();
}

// The clipping shaders multiply a vertex by the main texture's scale and add its offset, which
// takes the clip rectangle to -1..1.
void UIDrawCall::OnWillRenderObject() {
  if (mReset) RebuildMaterials();
  const auto [x, y, half_width, half_height] = mClipRange;
  if (half_width == 0 || half_height == 0) return;

  static const int kClipSharpness = Shader::PropertyToID("_ClipSharpness");
  for (const Ref<Material>& material : mNeedClippedMats) {
    if (!material) continue;
    // With a centre x of 100 and half a width of 200, the scale is 0.005 and the offset -0.5, so x
    // = 300 comes to 1 and x = -100 to -1.
    material->set_mainTextureOffset({-x / half_width, -y / half_height});
    material->set_mainTextureScale({1 / half_width, 1 / half_height});
    material->SetVector(kClipSharpness, {Sharpness(half_width, mClipSoft.x),
                                         Sharpness(half_height, mClipSoft.y), 0, 0});
  }
}

void UIDrawCall::OnDestroy() {
  for (const Ref<Mesh>& mesh : fill_meshes_) DestroyImmediate(mesh);
  // Only our own copies go; the shared materials stay.
  for (const Ref<Material>& copy : mNewMats) DestroyImmediate(copy);
}

}  // namespace client
