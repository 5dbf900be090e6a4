#pragma once

#include "platform/engine/render/renderer.h"
#include "platform/engine/render/sprite.h"

namespace OrvanEngine {

/// Draws a sprite. The shader gets the sprite's texture as "_MainTex" and the colour as `u_tint`.
class SpriteRenderer : public Renderer {
 public:
  Ref<Sprite> sprite;
  Color color = {1, 1, 1, 1};
  bool flipX = false;
  bool flipY = false;

  SpriteRenderer() {}

  Bounds get_bounds() override;

  SK_HOST_SECTION;

  Geometry GetGeometry(const Camera& camera) override;

 protected:
  void Awake() override { DefaultToSpriteMaterial(); }

 private:
  Matrix4x4 Placement() const;
};

}  // namespace OrvanEngine
