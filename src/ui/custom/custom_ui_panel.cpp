/*
 * Keeps the custom widgets sorted by depth and numbers their materials' render queues in that
 * order. Joining and leaving only mark the materials as changed; the next LateUpdate gathers them
 * once, however many widgets came or went, and gives them their queues. The clip range goes to the
 * gathered materials, so it is passed after that.
 */
#include "ui/custom/custom_ui_panel.h"

#include <algorithm>
#include <optional>

#include "ui/custom/custom_ui_widget.h"

namespace client {

using namespace OrvanEngine;

void CustomUIPanel::OnAdd(Handle<CustomUIWidget> widget) {
  // Dead handles must go before the sort below, which reads the depth through every handle.
  std::erase(widgetList, nullptr);
  if (!widget || std::ranges::find(widgetList, widget) != widgetList.end()) return;
  widgetList.push_back(widget);
  // Being stable, the sort keeps widgets of equal depth in the order they joined.
  std::ranges::stable_sort(widgetList, {}, [](Handle<CustomUIWidget> w) { return w->depth; });
  ChangeMtl = true;
}

void CustomUIPanel::OnRemove(Handle<CustomUIWidget> widget) {
  std::erase(widgetList, widget);
  ChangeMtl = true;
}

void CustomUIPanel::GetMaterials() {
  renderMat.clear();
  for (const Handle<CustomUIWidget> widget : widgetList) {
    if (!widget || !widget->get_Render()) continue;
    for (const Ref<Material>& material : widget->get_Render()->get_sharedMaterials()) {
      if (material) renderMat.push_back(material);
    }
  }
  ChangeMtl = false;
  // Gives newly gathered materials their place in the queue the panel already holds.
  SetRenderQueue(mRenderQueue);
}

void CustomUIPanel::SetRenderQueue(int queue) {
  mRenderQueue = queue;
  std::optional<int> last_depth;
  for (const Handle<CustomUIWidget> widget : widgetList) {
    if (!widget || !widget->get_Render()) continue;
    // Gaps in depth use up no queues: from 3000, the depths 0, 0, 2 and 5 get 3000, 3000, 3001 and
    // 3002.
    if (last_depth && last_depth != widget->depth) queue = base::Truncate(queue + 1.0);
    last_depth = widget->depth;

    Renderer& renderer = *widget->get_Render();
    renderer.set_sortingOrder(0);
    for (const Ref<Material>& material : renderer.get_sharedMaterials()) {
      if (material) material->set_renderQueue(queue);
    }
  }
}

void CustomUIPanel::LateUpdate() {
  GiveOutRenderQueues();
  if (!get_isActiveAndEnabled()) return;  // A listener to the queues switched it off.
  if (ChangeMtl) GetMaterials();
  PassLayerToChildren();
  if (get_clipping() == UIDrawCall::Clipping::SoftClip) PassClipRange();
}

void CustomUIPanel::PassLayerToChildren() {
  const int layer = get_gameObject()->get_layer();
  // Stores the layer and compares it with the previous one, so the direct children are touched
  // only when it changes.
  if (std::exchange(mLayer, layer) == layer) return;
  for (const Transform* child : get_transform()->children()) {
    child->get_gameObject()->set_layer(layer);
  }
}

// As half the size, then the centre, in the world: these vertices are not in the panel's space.
void CustomUIPanel::PassClipRange() const {
  static const int kClipSharpness = Shader::PropertyToID("_ClipSharpness");
  const Vector3 scale = get_transform()->get_lossyScale();
  const Vector3 origin = get_transform()->get_position();
  const auto [x, y, width, height] = get_clipRange();
  // With a scale of 0.5, a width of 400, an x of 20 and an origin at 1, the half width is 100 and
  // the centre 11.
  const Vector4 range(scale.x * width / 2, scale.y * height / 2, origin.x + scale.x * x,
                      origin.y + scale.y * y);
  for (const Ref<Material>& material : renderMat) {
    if (material) material->SetVector(kClipSharpness, range);
  }
}

}  // namespace client
