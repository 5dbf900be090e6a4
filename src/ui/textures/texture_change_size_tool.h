#pragma once

#include "platform/engine/scene/script_component.h"

namespace client {

class UISlicedSprite;
class UITexture;

/// Makes a background as much taller as the screen is taller than the design, when it wakes.
class TextureChangeSizeTool : public OrvanEngine::ScriptComponent {
 public:
  int textureHeight = 0;  ///< On a screen of the design's shape.

  /// Each defaults to that of its own object.
  Handle<UITexture> texture;
  Handle<UISlicedSprite> sprite;

  bool needChangeByFullScreen = true;  ///< Leaves `FullScreenOffset_Y` free on screen type 1.
  bool bAdaptFullScreen = false;       ///< Whether it found that screen type.
  float FullScreenOffset_Y = 46;

  void Init();

 protected:
  void Awake() override { Init(); }
};

}  // namespace client
