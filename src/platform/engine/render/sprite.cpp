/*
 * Shows a rectangle of a texture as a quad measured in units. The quad is built when first asked
 * for and then kept, while Place adds the transform and tint for each drawing.
 */
#include "platform/engine/render/sprite.h"

#include "base/error.h"
#include "platform/engine/render/quad_batch.h"

namespace OrvanEngine {

Ref<Sprite> Sprite::Create(Ref<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
  if (!(pixelsPerUnit > 0)) base::Fail("A sprite cannot have {} pixels to a unit", pixelsPerUnit);
  const Ref<Sprite> sprite = MakeRef<Sprite>();
  // Must precede the move below, which empties the texture reference.
  sprite->set_name(texture->get_name());
  sprite->texture_ = std::move(texture);
  sprite->rect_ = rect;
  sprite->pivot_ = pivot;
  sprite->pixelsPerUnit_ = pixelsPerUnit;
  return sprite;
}

Rect Sprite::get_rect() const {
  if (rect_ != Rect() || !texture_) return rect_;
  return Rect(0, 0, texture_->get_width(), texture_->get_height());
}

Geometry Sprite::Place(const Matrix4x4& placement, Color tint) const {
  if (!texture_) return {};
  return {
      .mesh = &quad(), .object_to_world = placement, .main_texture = texture_.get(), .tint = tint};
}

const Mesh& Sprite::quad() const {
  if (quad_) return *quad_;
  quad_ = MakeRef<Mesh>();
  if (!texture_) return *quad_;

  const Rect rect = get_rect();
  const Vector2 size = rect.get_size() / pixelsPerUnit_;
  const Vector2 texel(1.0f / texture_->get_width(), 1.0f / texture_->get_height());
  QuadBatch batch;
  // A rect of 200 by 100 pixels at 100 to the unit measures 2 by 1; with pivot (0.5, 0.5) the quad
  // starts at (-1, -0.5), so the pivot lies at the origin.
  batch.Add({-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y},
            {rect.x * texel.x, rect.y * texel.y, rect.width * texel.x, rect.height * texel.y});
  batch.WriteTo(*quad_);
  return *quad_;
}

}  // namespace OrvanEngine
