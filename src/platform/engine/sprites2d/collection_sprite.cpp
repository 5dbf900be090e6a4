/*
 * Finds a sprite by name in a collection and places it with the object's world matrix and its own
 * extra scale. SetSprite looks the sprite up at once, while authored fields are resolved by
 * CurrentSprite when bounds or geometry are first asked for.
 */
#include "platform/engine/sprites2d/collection_sprite.h"

#include "base/log.h"
#include "platform/engine/scene/transform.h"

namespace OrvanEngine {
namespace {

constexpr std::string_view kFogTexture = "_FogTex";

Ref<Sprite> FindSprite(const Ref<SpriteCollectionData>& collection, std::string_view name) {
  return collection ? collection->GetSprite(collection->GetSpriteIdByName(name)) : nullptr;
}

}  // namespace

Ref<Texture> CollectionSprite::get_FogTexture() { return Shader::GetGlobalTexture(kFogTexture); }

void CollectionSprite::set_FogTexture(Ref<Texture> texture) {
  Shader::SetGlobalTexture(kFogTexture, std::move(texture));
}

bool CollectionSprite::SetSprite(Ref<SpriteCollectionData> collection, const std::string& name) {
  // Looked up before anything is assigned, so a failure keeps the old sprite showing.
  Ref<Sprite> sprite = FindSprite(collection, name);
  if (!sprite) {
    base::LogError("The sprite collection of {} has no \"{}\"", get_name(), name);
    return false;
  }
  collection_ = std::move(collection);
  spriteName_ = name;
  sprite_ = std::move(sprite);
  return true;
}

const Sprite* CollectionSprite::CurrentSprite() {
  // A failed lookup is not remembered and is tried again at each call.
  if (!sprite_) sprite_ = FindSprite(collection_, spriteName_);
  return sprite_.get();
}

Matrix4x4 CollectionSprite::Placement() const {
  // The extra scale acts first, along the object's own axes: 2 here under a transform scale of 3
  // draws at 6.
  return get_transform()->get_localToWorldMatrix() * Matrix4x4::Scale(scale);
}

Bounds CollectionSprite::get_bounds() {
  const Sprite* const sprite = CurrentSprite();
  return (sprite ? sprite->get_bounds() : Bounds()).Transformed(Placement());
}

Geometry CollectionSprite::GetGeometry(const Camera&) {
  const Sprite* const sprite = CurrentSprite();
  return sprite ? sprite->Place(Placement(), color) : Geometry();
}

}  // namespace OrvanEngine
