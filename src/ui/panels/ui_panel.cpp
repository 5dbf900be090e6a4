// A panel's life, its widgets and its frame. The mesh, the order among panels and the clip range
// have files of their own.

#include "ui/panels/ui_panel.h"

#include <algorithm>

#include "platform/engine/render/camera.h"
#include "platform/engine/scene/time.h"
#include "ui/common/vexa_tools.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kMinAlpha = 0.001f;

/// Leaves out the subtrees of other panels.
void SetLayerBelow(const Transform& parent, int layer) {
  for (const Transform* child : parent.children()) {
    if (child->GetComponent<UIPanel>()) continue;
    child->get_gameObject()->set_layer(layer);
    SetLayerBelow(*child, layer);
  }
}

}  // namespace

Handle<UIPanel> UIPanel::Find(Handle<Transform> trans) {
  return trans ? trans->GetComponentInParent<UIPanel>() : nullptr;
}

Handle<UIPanel> UIPanel::Find(Handle<Transform> trans, bool) { return Find(trans); }

// Widgets that wake with the panel add themselves. Those that ran on without it are taken back.
void UIPanel::OnEnable() {
  mActiveList().Add(this);
  for (const Handle<UIWidget> widget : GetComponentsInChildren<UIWidget>()) {
    // The search also reaches widgets below nested panels; the last test leaves those to their own
    // panel.
    if (!widget || !widget->get_isActiveAndEnabled() || widget->get_panel() != this) continue;
    AddWidget(widget);
    // Looked at again, because a listener to OnAddWidget may have destroyed the widget.
    if (widget) widget->MarkAsChanged();
  }
}

void UIPanel::Start() {
  // From here on FollowLayer acts only when the object's layer differs from this one.
  mLayer = get_gameObject()->get_layer();
  mCam = VEXATools::FindCameraForLayer(mLayer, true);
}

// The widgets are forgotten along with the mesh, and OnEnable collects them again. With nothing
// left to draw, a pending refill is dropped.
void UIPanel::OnDisable() {
  mActiveList().Remove(this);
  DestroyImmediate(GameObject::Of(mDrawCall));
  mWidgetDicts.clear();
  mWidgets.clear();
  mMtls.clear();
  mtlChanged = false;
}

// Registration goes by transform, so adding a widget twice lists it once, and a second widget on
// the same transform is not listed while the first one lives. The widget's own OnAddWidget is
// called in each of these cases.
void UIPanel::AddWidget(Handle<UIWidget> w) {
  if (!w) return;
  Handle<UIWidget>& registered = mWidgetDicts[w->get_transform().id()];
  if (!registered) {
    registered = w;
    mWidgets.push_back(w);
    mtlChanged = mDepthChanged = true;
    OnAddWidget(w);
  }
  if (w) w->OnAddWidget();
}

void UIPanel::RemoveWidget(Handle<UIWidget> w) {
  if (!w) return;
  const auto entry = mWidgetDicts.find(w->get_transform().id());
  // The entry must be this very widget, or another one on the same transform would push out the
  // registered one. No sort is asked for, since taking one out leaves the rest in order.
  if (entry != mWidgetDicts.end() && entry->second == w) {
    mWidgetDicts.erase(entry);
    std::erase_if(mWidgets, [id = w.id()](Handle<UIWidget> other) { return other.id() == id; });
    mtlChanged = true;
  }
  w->OnRemoveWidget();
}

// A widget whose `panel` was written takes leave of the wrong panel.
void UIPanel::ForgetDestroyedWidgets() {
  // A destroyed widget's handle equals null. Rebuild calls this before SortWidgets, which follows
  // the handles without a test.
  if (std::erase(mWidgets, nullptr) == 0) return;
  std::erase_if(mWidgetDicts, [](const auto& entry) { return !entry.second; });
  mtlChanged = true;
}

bool UIPanel::WatchesTransform(Handle<Transform> t) const {
  return t && (t == get_transform() || mWidgetDicts.contains(t.id()));
}

bool UIPanel::IsVisible(UIWidget& w) const {
  return w.get_enabled() && w.get_gameObject()->get_activeSelf() && w.get_color().a >= kMinAlpha &&
         w.get_mainTexture();
}

void UIPanel::MarkMaterialAsChanged(const Ref<Material>& material, bool sort) {
  if (!material) return;
  mtlChanged = true;
  // Or-ed in, so that a call without `sort` does not cancel a sort asked for earlier.
  mDepthChanged |= sort;
}

void UIPanel::MarkAllChanged() {
  for (const Handle<UIWidget> widget : mWidgets) {
    if (widget) widget->MarkAsChanged();
  }
}

void UIPanel::MarkAllPanelChanged() {
  for (const Handle<UIPanel> panel : mActiveList()) {
    if (panel) panel->MarkAllChanged();
  }
}

bool UIPanel::DrawsDirectly(const Ref<Material>& material) const {
  return std::ranges::find(OnCheckRenderMat, material) != OnCheckRenderMat.end();
}

// Erasing first keeps a material from being listed twice and also drops null entries. Copies in
// use stay until the draw call next rebuilds its materials.
void UIPanel::SetDrawsDirectly(const Ref<Material>& material, bool directly) {
  std::erase_if(OnCheckRenderMat, [&](const auto& other) { return !other || other == material; });
  if (material && directly) OnCheckRenderMat.push_back(material);
}

void UIPanel::LateUpdate() {
  GiveOutRenderQueues();
  if (!get_isActiveAndEnabled()) return;  // A listener to the queues switched it off.
  FollowLayer();
  get_transform()->set_hasChanged(false);
  Rebuild();

  // The flag is cleared before the loop, so a request made during the second pass waits for the
  // next panel's LateUpdate instead of looping here. Panels not yet rebuilt in this frame are
  // passed over, as their own turn is still to come.
  if (!std::exchange(second_pass_requested_, false)) return;
  for (int i = 0; i < mActiveList().size; ++i) {
    const Handle<UIPanel> panel = mActiveList()[i];
    if (panel && panel->rebuilt_frame_ == Time::get_frameCount()) panel->Rebuild();
  }
}

void UIPanel::Rebuild() {
  rebuilt_frame_ = Time::get_frameCount();
  // Taken before the widgets are visited, because UpdateGeometryOf hands it to each of them.
  mWorldToLocal = get_transform()->get_worldToLocalMatrix();
  ForgetDestroyedWidgets();
  ForEachWidget([this](UIWidget& widget) {  // Both steps while it is in the cache.
    if (!mDontUpdateTrans) UpdateTransformOf(widget);
    UpdateGeometryOf(widget);
  });
  // Sorting comes before filling, because the fill starts a sub-mesh wherever the material
  // changes: the order A, B, A makes three, and A, A, B two. Each flag is cleared before its work,
  // so a request made meanwhile is kept for the next pass.
  if (std::exchange(mDepthChanged, false)) SortWidgets();
  if (std::exchange(mtlChanged, false)) Fill();
  // Done even without a refill, so that the draw call's object follows the panel's transform.
  UpdateDrawcalls();
}

void UIPanel::FollowLayer() {
  const int layer = get_gameObject()->get_layer();
  if (std::exchange(mLayer, layer) == layer) return;
  mCam = VEXATools::FindCameraForLayer(layer, true);
  SetLayerBelow(*get_transform(), layer);
  // The draw call's object is not below the panel, so SetLayerBelow does not reach it.
  if (mDrawCall) mDrawCall->get_gameObject()->set_layer(layer);
}

// By index: a widget may join or leave in the middle of a pass.
void UIPanel::ForEachWidget(base::FunctionRef<void(UIWidget&)> visit) {
  for (std::size_t i = 0; i < mWidgets.size(); ++i) {
    if (UIWidget* const widget = mWidgets[i].get()) visit(*widget);
  }
}

void UIPanel::UpdateTransforms() {
  ForEachWidget([this](UIWidget& widget) { UpdateTransformOf(widget); });
}

void UIPanel::UpdateWidgets() {
  ForEachWidget([this](UIWidget& widget) { UpdateGeometryOf(widget); });
}

void UIPanel::UpdateTransformOf(UIWidget& widget) {
  widget.changeFlag = widget.UpdateTransform(Time::get_frameCount()) ? 1 : -1;
  if (widget.changeFlag != 1) return;

  const bool visible = IsVisible(widget);
  // A widget that stays hidden costs no refill. One that was just hidden goes on, so that its flag
  // falls from 1 to 0 and the refill leaves it out.
  if (!visible && widget.get_visibleFlag() == 0) return;
  widget.set_visibleFlag(visible ? 1 : 0);
  mtlChanged = true;
}

// Relies on the flags that UpdateTransformOf has just set. With mDontUpdateTrans that step is
// skipped, so the flags are not consulted and no widget counts as moved.
void UIPanel::UpdateGeometryOf(UIWidget& widget) {
  if (!mDontUpdateTrans && widget.get_visibleFlag() != 1) return;
  const bool moved = !mDontUpdateTrans && widget.changeFlag == 1;
  if (widget.UpdateGeometry(mWorldToLocal, moved)) mtlChanged = true;
}

// Stable, so that widgets of one depth and material do not trade places from sort to sort.
void UIPanel::SortWidgets() {
  ++sort_count_;
  std::ranges::stable_sort(mWidgets, [](Handle<UIWidget> left, Handle<UIWidget> right) {
    return UIWidget::CompareFunc(*left, *right) < 0;
  });
}

}  // namespace client
