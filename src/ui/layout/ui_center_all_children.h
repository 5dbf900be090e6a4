#pragma once

#include <vector>

#include "platform/engine/scene/script_component.h"
#include "ui/widgets/ui_widget.h"

namespace client {

/// Lines up the widgets below its object in a row, left-aligned, centred or right-aligned on the
/// object's origin, whenever one of them changes. It keeps the widgets it found when it woke.
class UICenterAllChildren : public OrvanEngine::ScriptComponent {
 public:
  UIWidget::Pivot pivot =
      UIWidget::Pivot::Center;  ///< Left, Center or Right; others place nothing.
  float centerSpaceWidth = 0;   ///< Between neighbours.

  void SetPos();

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  std::vector<Handle<UIWidget>> mWidgets;
  std::vector<float> mHalfWidths;
  std::vector<float> mRightEdges;
};

}  // namespace client
