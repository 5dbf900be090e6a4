#pragma once

#include "ui/panels/ui_panel.h"

namespace client {

/// A panel clips only to its own range. On a panel inside another one, this narrows that range in
/// every frame to what the outer panel shows of the range that it started with.
class ClipOccur : public OrvanEngine::ScriptComponent {
 public:
  Handle<UIPanel> parent;  ///< The outer panel.

  void SetUIPanel(Handle<UIPanel> panel) { parent = panel; }

  /// The lower and the upper corner of a clip range.
  static void RangeToPoints(OrvanEngine::Vector4 range, OrvanEngine::Vector3& min,
                            OrvanEngine::Vector3& max);

 protected:
  void Start() override;
  /// After whatever moves the panels. A range that is written counts from the next draw on.
  OrvanEngine::Phase late_phase() const override { return OrvanEngine::Phase::kLateLast; }

 private:
  void LateUpdate() override;

  Handle<UIPanel> mSelf;
  OrvanEngine::Vector4 mBackClipRange;
};

}  // namespace client
