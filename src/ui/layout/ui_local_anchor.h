#pragma once

#include "ui/widgets/ui_widget.h"

namespace client {

/// Puts its object on a side or a corner of a widget that has the same parent.
class UILocalAnchor : public OrvanEngine::ScriptComponent {
 public:
  Handle<UIWidget> target;
  UIWidget::Pivot RelativeWay = UIWidget::Pivot::Center;
  OrvanEngine::Vector2 OffsetFromTargeCenter;
  /// Goes on by these multiples of the way from the target's origin to that point.
  OrvanEngine::Vector2 RatioOffset;
  bool RePosOnStart = true;

  void RePos();

 protected:
  void Start() override;
};

}  // namespace client
