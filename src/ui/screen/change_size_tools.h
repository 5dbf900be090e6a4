#pragma once

#include "platform/engine/scene/script_component.h"

// Corrections for the screen's shape. Each Init does nothing while there is no UIRoot.

namespace OrvanEngine {
class BoxCollider;
}

namespace client {

class UIPanel;

/// Gives an object unit scale on a screen that is wider than the design.
class ObjChangeSizeTool : public OrvanEngine::ScriptComponent {
 public:
  Handle<OrvanEngine::GameObject> obj;

  void Init();

 protected:
  void Awake() override { Init(); }
};

/// Fits a softly clipped panel, and its box collider, between two margins of the screen.
class PanelChangeSizeTool : public OrvanEngine::ScriptComponent {
 public:
  float upHeight = 0;  ///< The margins, in the interface's units.
  float bottomHeight = 0;
  Handle<UIPanel> clipPanel;
  Handle<OrvanEngine::BoxCollider> boxCol;
  bool needChangeByFullScreen = true;  ///< Whether the notch adds to the upper margin.
  bool bAdaptFullScreen = false;       ///< Whether the screen was of type 1 at the last Init.
  float FullScreenOffset_Y = 46;       ///< The notch's height.
  bool isAwake = true;                 ///< Whether waking calls Init.

  void Init();

  /// Makes the range that the first call found taller by `value`: upward for type -1, both ways for
  /// 0, downward for 1. Any other type changes nothing.
  void SetClipRelationSize(float value, int type);

 protected:
  void Awake() override;

 private:
  float initClipX = 0;
  float initClipY = 0;
  float initClipZ = 0;
  float initClipW = 0;
};

}  // namespace client
