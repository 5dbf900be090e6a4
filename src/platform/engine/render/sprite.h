#pragma once

#include "platform/engine/math/rect.h"
#include "platform/engine/render/geometry.h"
#include "platform/engine/render/mesh.h"
#include "platform/engine/render/texture_2d.h"

namespace OrvanEngine {

/// A rectangle of a texture, with a size and a pivot in the world.
class Sprite : public Asset {
 public:
  static Ref<Sprite> Create(Ref<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit);

  Ref<Texture2D> get_texture() const { return texture_; }

  /// In pixels from the bottom left. An empty one is authored for the whole texture.
  Rect get_rect() const;
  float get_pixelsPerUnit() const { return pixelsPerUnit_; }
  Bounds get_bounds() const { return quad().get_bounds(); }

  SK_HOST_SECTION;

  /// What to draw for it: a quad in the plane z = 0 of its placement. Nothing without a texture.
  Geometry Place(const Matrix4x4& placement, Color tint) const;

 private:
  const Mesh& quad() const;

  SK_AUTHORED Ref<Texture2D> texture_;
  SK_AUTHORED Rect rect_;
  SK_AUTHORED Vector2 pivot_ = {0.5f, 0.5f};  // As a fraction of the rectangle.
  SK_AUTHORED float pixelsPerUnit_ = 100;
  mutable Ref<Mesh> quad_;
};

}  // namespace OrvanEngine
