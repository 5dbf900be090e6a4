#pragma once

#include "platform/engine/math/vector2.h"
#include "platform/engine/scene/script_component.h"
#include "script-host/timers/qv_timer_tool.h"

namespace OrvanEngine {
class Renderer;
}

namespace client {

/// Scrolls the main texture of its renderer's own material. Without a textured renderer it disables
/// itself.
class QVUVAnimation final : public OrvanEngine::ScriptComponent {
 public:
  float scrollSpeedX = 1;  ///< Textures per scaled second.
  float scrollSpeedY = 0;
  float tilingX = 1;
  float tilingY = 1;
  float offsetX = 0;
  float offsetY = 0;
  bool mbUseSmoothDeltaTime = false;

  /// Keeps a tile's size in the world as it is at that scale with that tiling.
  bool mbFixedTileSize = false;
  OrvanEngine::Vector3 mOriginalScale;
  OrvanEngine::Vector2 mOriginalTiling;

  /// Otherwise it ends when the texture's far edge has come round: it then disables itself and,
  /// with mbAutoDestruct, destroys its object.
  bool mbRepeat = true;
  bool mbAutoDestruct = false;

  void SetFixedTileSize(bool bFixedTileSize) { mbFixedTileSize = bFixedTileSize; }

  /// Enables it, and starts again from the offset that it has.
  void ResetAnimation();

 protected:
  void Start() override;

 private:
  void Update() override;
  bool HasTexture() const;
  void FitTiling();
  bool AdvanceSinglePass(float seconds);

  Handle<OrvanEngine::Renderer> mRenderer;
  Ref<QVTimerTool> mTimer;
  OrvanEngine::Vector2 mEndOffset;
  OrvanEngine::Vector2 mRepeatOffset;  // A single pass ends when this leaves 0..1.
};

}  // namespace client
