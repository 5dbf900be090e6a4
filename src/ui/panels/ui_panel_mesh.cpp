// From the widgets' quads to the draw call's mesh.

#include "platform/engine/render/screen.h"
#include "ui/panels/panel_vertex_buffer.h"
#include "ui/panels/ui_panel.h"

namespace client {

using namespace OrvanEngine;

namespace {

/// Two triangles for each four vertices of the range.
std::span<const int> QuadIndexes(int begin, int end) {
  static constexpr int kQuad[] = {0, 1, 2, 2, 3, 0};
  const int count = (end - begin) / 4 * 6;
  const std::span<int> indexes = PanelVertexBuffer::GetBuffer(count).first(count);
  for (int i = 0; i < count; ++i) indexes[i] = begin + i / 6 * 4 + kQuad[i % 6];
  return indexes;
}

}  // namespace

void UIPanel::Fill() {
  if (GatherDrawnWidgets() == 0) {
    DestroyImmediate(GameObject::Of(mDrawCall));
    return;
  }

  const bool copy_again = std::exchange(ChangeMtl, false);
  const Ref<Mesh> mesh = GetDrawCall().FillMesh(mMtls, copy_again, mRenderQueue, drawn_);
  if (mesh) WriteMesh(*mesh);  // A listener to the queues may have switched the panel off.
}

/// Lists the widgets to draw and the runs of their materials, copies their vertices and counts
/// them.
int UIPanel::GatherDrawnWidgets() {
  drawn_.clear();
  mMtls.clear();
  mTriangleIdx.clear();
  int vertex_count = 0;
  for (const Handle<UIWidget> widget : mWidgets) {
    if (!widget || !widget->get_gameObject()->get_activeSelf()) continue;
    if (!mDontUpdateTrans && widget->get_visibleFlag() != 1) continue;
    Ref<Material> material = widget->get_material();
    if (!material) continue;

    if (mMtls.empty() || mMtls.back() != material) {
      mMtls.push_back(std::move(material));
      mTriangleIdx.push_back(vertex_count);
    }
    drawn_.push_back({widget, static_cast<int>(mMtls.size()) - 1});
    CopyVertices(*widget, vertex_count);
    vertex_count += widget->get_bufferSize();
  }
  mTriangleIdx.push_back(vertex_count);
  return vertex_count;
}

void UIPanel::CopyVertices(const UIWidget& widget, int offset) {
  const std::size_t end = offset + widget.get_bufferSize();
  if (mVerts.size() < end) {
    mVerts.resize(end);
    mUvs.resize(end);
    mCols.resize(end);
  }
  widget.WriteToBuffers(mVerts, mUvs, mCols, offset);
}

void UIPanel::WriteMesh(Mesh& mesh) {
  const int vertex_count = mTriangleIdx.back();
  mesh.SetVertices(std::span(mVerts).first(vertex_count));
  mesh.SetUVs(std::span(mUvs).first(vertex_count));
  mesh.SetColors(std::span(mCols).first(vertex_count));

  const int submesh_count = static_cast<int>(mMtls.size());
  mesh.set_subMeshCount(submesh_count);
  for (int submesh = 0; submesh < submesh_count; ++submesh) {
    mesh.SetTriangles(QuadIndexes(mTriangleIdx[submesh], mTriangleIdx[submesh + 1]), submesh);
  }
}

// Its object is a root, so it must be told to last as long as the panel, which may outlast scenes.
UIDrawCall& UIPanel::GetDrawCall() {
  if (!mDrawCall) {
    const Handle<GameObject> object = GameObject::New("_UIDrawCall [" + get_name() + "]");
    DontDestroyOnLoad(object);
    object->set_layer(get_gameObject()->get_layer());
    mDrawCall = object->AddComponent<UIDrawCall>();
    UpdateDrawcalls();
  }
  mDrawCall->mPanel = this;
  return *mDrawCall;
}

void UIPanel::UpdateDrawcalls() {
  if (!mDrawCall) return;
  Vector4 range;
  if (mClipping != UIDrawCall::Clipping::None) {
    range = {mClipRange.x, mClipRange.y, mClipRange.z / 2, mClipRange.w / 2};
  }
  if (range.z == 0) range.z = Screen::get_width() / 2.0f;
  if (range.w == 0) range.w = Screen::get_height() / 2.0f;

  mDrawCall->set_clipping(mClipping);
  mDrawCall->set_clipRange(range);
  mDrawCall->set_clipSoftness(mClipSoftness);
  mDrawCall->set_depthPass(depthPass);

  const Transform& transform = *get_transform();
  mDrawCall->get_transform()->SetLocal(transform.get_position(), transform.get_rotation(),
                                       transform.get_lossyScale());
}

}  // namespace client
