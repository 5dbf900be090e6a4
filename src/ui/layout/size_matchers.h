#pragma once

#include "ui/widgets/ui_widget.h"

namespace client {

/// Gives its widget, or its box collider, the size of another widget on its first frame, and
/// removes itself.
class UIMatchSize : public OrvanEngine::ScriptComponent {
 public:
  /// Which of the target's sides are taken.
  enum class Direction { Vertical, Horizontal, Both };

  Handle<UIWidget> target;
  Direction direction = Direction::Vertical;
  OrvanEngine::Vector2 offset;      ///< Added to the target's size.
  bool transformDirection = false;  ///< The target's width becomes the height, and the reverse.
  bool useForCollider = false;

  void DoMatchSize();

 protected:
  void Start() override;

 private:
  OrvanEngine::Vector2 Matched(OrvanEngine::Vector2 own) const;
};

/// Sizes a widget to all the widgets below another object: on its first frame, and again in the
/// frame after it was asked to.
class UIWidgetScaleDependOnOther : public OrvanEngine::ScriptComponent {
 public:
  Handle<OrvanEngine::GameObject> dependOnGameObject;
  Handle<UIWidget> scaledWidget;  ///< Defaults to that of its own object.
  OrvanEngine::Vector2 sizeOffset;

  /// Asks for a fit, whatever the value.
  void set_IsNeedUpdate(bool) { isNeedUpdate = true; }
  void StartScaleImmediate();

 protected:
  void Awake() override;
  void Start() override { Update(); }

 private:
  void Update() override;
  void StartScale();

  SK_AUTHORED bool isNeedUpdate = true;
};

}  // namespace client
