#pragma once

#include <vector>

#include "ui/panels/ui_panel.h"

namespace client {

class CustomUIWidget;

/// A panel for models and particles instead of widgets. It takes its place among the panels like
/// any other, and hands its render queues to the renderers below it that have a CustomUIWidget.
/// Of the clipping modes it knows only SoftClip.
class CustomUIPanel : public UIPanel {
 public:
  /// Custom widgets call these themselves.
  void OnAdd(Handle<CustomUIWidget> widget);
  void OnRemove(Handle<CustomUIWidget> widget);

  /// Gathers the renderers' materials again, and gives them their queues.
  void GetMaterials();

  /// The renderers of the lowest depth get this queue, and each further depth the next.
  void SetRenderQueue(int queue) override;

 protected:
  void OnEnable() override { mActiveList().Add(this); }
  void Start() override {}
  void OnDisable() override { mActiveList().Remove(this); }

 private:
  void LateUpdate() override;
  void PassLayerToChildren();
  void PassClipRange() const;

  std::vector<Ref<OrvanEngine::Material>> renderMat;
  std::vector<Handle<CustomUIWidget>> widgetList;  // By depth.
  int mLayer = -1;
};

}  // namespace client
