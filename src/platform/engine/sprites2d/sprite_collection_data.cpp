/*
 * Cuts the texture into one sprite per definition on loading, then serves them by id.
 */
#include "platform/engine/sprites2d/sprite_collection_data.h"

#include <algorithm>

#include "base/error.h"

namespace OrvanEngine {

void SpriteCollectionData::Load(base::ByteView) {
  if (!texture_) base::Fail("The sprite collection has no texture");
  // Keeps the order of the definitions, so an id found there also indexes sprites_.
  for (const auto& [name, rect, pivot] : spriteDefinitions_) {
    sprites_.push_back(Sprite::Create(texture_, rect, pivot, pixelsPerUnit_));
    sprites_.back()->set_name(name);
  }
}

int SpriteCollectionData::GetSpriteIdByName(std::string_view name) const {
  const auto found = std::ranges::find(spriteDefinitions_, name, &SpriteDefinition::name);
  return found != spriteDefinitions_.end() ? static_cast<int>(found - spriteDefinitions_.begin())
                                           : -1;
}

Ref<Sprite> SpriteCollectionData::GetSprite(int id) const {
  // Takes the -1 of an unknown name too, and before Load any id gives null.
  return id >= 0 && id < get_Count() ? sprites_[id] : nullptr;
}

}  // namespace OrvanEngine
