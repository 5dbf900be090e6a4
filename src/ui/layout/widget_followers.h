#pragma once

#include "ui/widgets/ui_widget.h"

// These follow a target in each frame in which it is marked changed, before the panels draw. They
// go by the bounds of the target and the widgets below it, so by a label's text, and they expect to
// have the same parent as the target.

namespace client {

/// Makes its widget a frame around the target, or puts it beside that.
class UIWidgetPosAdaption : public OrvanEngine::ScriptComponent {
 public:
  enum class SetType { Position, Size };

  Handle<UIWidget> target;
  SetType type = SetType::Size;
  OrvanEngine::Vector4 mSize;  ///< The left, right, top and bottom margin.

  void SetDimensions();

 private:
  void LateUpdate() override;
};

/// Keeps its object at the far end of the target.
class UIChangePos : public OrvanEngine::ScriptComponent {
 public:
  Handle<UIWidget> target;
  float pos_x = 0;
  float pos_y = 0;

  void SetPos();

 private:
  void LateUpdate() override;
};

/// Keeps its widget larger than the target by this much.
class UIChangeSize : public OrvanEngine::ScriptComponent {
 public:
  Handle<UIWidget> target;
  float size_x = 0;
  float size_y = 0;

  void SetDimensions();

 private:
  void LateUpdate() override;
};

}  // namespace client
