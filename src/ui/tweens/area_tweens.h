#pragma once

#include "platform/engine/math/vector4.h"
#include "ui/tweens/ui_tweener.h"

// The tweens of how much is shown. They fail without their target.

namespace client {

class UIPanel;

/// Changes the clip range of its object's panel.
class TweenPanel : public UITweener {
 public:
  OrvanEngine::Vector4 from;
  OrvanEngine::Vector4 to;

  /// From the present range. None for a missing object.
  static Handle<TweenPanel> Begin(Handle<GameObject> go, float duration,
                                  OrvanEngine::Vector4 clipRange);

 protected:
  void OnUpdate(float factor) override;

 private:
  UIPanel& Panel();

  Handle<UIPanel> movePanel;
};

/// Moves the right or the top edge of the drawn region of the first widget on or below its object.
class TweenRegion : public UITweener {
 public:
  enum class Direction { Horizontal, Vertical };

  float from = 0;
  float to = 0;
  Direction direction = Direction::Horizontal;

  /// From the present edge.
  static Handle<TweenRegion> Begin(GameObject& go, float duration, float number);

 protected:
  void OnUpdate(float factor) override;

 private:
  UIWidget& Widget();
  float& EdgeOf(OrvanEngine::Vector4& region) const {
    return direction == Direction::Horizontal ? region.z : region.w;
  }

  Handle<UIWidget> mWidget;
};

}  // namespace client
