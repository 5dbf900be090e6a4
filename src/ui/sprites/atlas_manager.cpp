/*
 * Hands out one separate atlas per atlas name, made on first request, and points a sprite at it
 * when its component wakes. The copies and their materials are held in static containers until
 * ReleaseAll.
 */
#include "ui/sprites/atlas_manager.h"

#include "ui/sprites/ui_sprite.h"

namespace client {

using namespace OrvanEngine;

Handle<UIAtlas> AtlasManager::GetAtlas(UIAtlas& oldAtlas) {
  Handle<UIAtlas>& copy = atlasDir[oldAtlas.get_name()];
  // A handle whose object is gone tests false, so the copy is then made again.
  if (copy) return copy;

  const Ref<Material> material = Material::New(oldAtlas.get_spriteMaterial()->get_shader());
  mats.push_back(material);
  copy = GameObject::New("atlas_" + oldAtlas.get_name())->AddComponent<UIAtlas>();
  copy->set_spriteMaterial(material);
  return copy;
}

void AtlasManager::ReleaseAll() {
  for (const Ref<Material>& material : mats) Object::Destroy(material);
  mats.clear();
  atlasDir.clear();
}

void AtlasSetter::Awake() {
  const Handle<UISprite> sprite = GetComponent<UISprite>();
  if (sprite && sprite->get_atlas())
    sprite->set_atlas(AtlasManager::GetAtlas(*sprite->get_atlas()));
}

}  // namespace client
