#pragma once

#include "ui/screen/ui_root.h"

// Components that stretch something to the screen, as measured in the interface's units. They do
// nothing without a root and a camera.

namespace client {

/// Sizes the widget, the box collider or the clip range on its object: when it wakes, and again
/// after the updates of the next `updateCount` frames.
class AutoScreenScale : public OrvanEngine::ScriptComponent {
 public:
  enum class Direction { Vertical, Horizontal, Both };
  /// A widget takes the object's box collider along.
  enum class ScaleThingsType { UIWidget, Collider, UIPanel };

  Handle<UIRoot> uiRoot;  ///< These two are found, unless they are given.
  Handle<OrvanEngine::Camera> uiCamera;
  Direction direcion = Direction::Both;
  /// The size is that of the screen times the rate, plus the offset.
  OrvanEngine::Vector2 scaleRate = {1, 1};
  OrvanEngine::Vector2 offset;
  ScaleThingsType WhatToScale = ScaleThingsType::UIWidget;
  bool keepRate = false;  ///< With one direction, the other follows in proportion.
  int updateCount = 1;
  OrvanEngine::Vector3 STANDARDSCREENSIZE = {960, 640, 0};  ///< The point that it measures by.

  void Reset();

  /// The new size, where `screenSize` is the screen point at which the standard size appears.
  OrvanEngine::Vector3 ScaleByType(OrvanEngine::Vector2 oriSize, OrvanEngine::Vector3 screenSize,
                                   Direction dir) const;

  /// The first root on the layer. With `ignoreLayer` the current root goes first.
  static Handle<UIRoot> FindUIRootForLayer(int layer, bool ignoreLayer);

 protected:
  void Awake() override;

 private:
  void LateUpdate() override;
};

/// Scales a full-screen object.
class AutoFullScreenScale : public OrvanEngine::ScriptComponent {
 public:
  /// Enlarges it once, by as much as the screen differs from 16:9, in place of a Reset each frame.
  bool IskeepRate = false;

  /// Makes the x scale the screen's width; y follows in proportion.
  void Reset();

 protected:
  void Start() override;

 private:
  void LateUpdate() override;
};

}  // namespace client
