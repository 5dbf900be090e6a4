/*
 * Turns a sprite and the object's transform into bounds and drawable geometry; both go through
 * Placement, so they agree, and both are empty without a sprite.
 */
#include "platform/engine/render/sprite_renderer.h"

#include "platform/engine/scene/transform.h"

namespace OrvanEngine {

Matrix4x4 SpriteRenderer::Placement() const {
  // The mirroring scale stands on the right, so it acts in the sprite's own axes before the
  // object's transform.
  return get_transform()->get_localToWorldMatrix() *
         Matrix4x4::Scale({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f, 1});
}

Bounds SpriteRenderer::get_bounds() {
  return (sprite ? sprite->get_bounds() : Bounds()).Transformed(Placement());
}

Geometry SpriteRenderer::GetGeometry(const Camera&) {
  return sprite ? sprite->Place(Placement(), color) : Geometry();
}

}  // namespace OrvanEngine
