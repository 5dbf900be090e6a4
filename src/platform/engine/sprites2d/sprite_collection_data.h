#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/render/sprite.h"

namespace OrvanEngine {

struct SK_VALUE SpriteDefinition {
  std::string name;
  Rect rect;                     ///< In pixels from the bottom left; empty for the whole texture.
  Vector2 pivot = {0.5f, 0.5f};  ///< As a fraction of the rectangle.
};

/// Named sprites in one texture. A sprite's id is its place in the list.
class SpriteCollectionData : public Asset {
 public:
  int get_Count() const { return static_cast<int>(sprites_.size()); }

  /// -1 for a name that it does not have.
  int GetSpriteIdByName(std::string_view name) const;

  /// None for an id out of range.
  Ref<Sprite> GetSprite(int id) const;

  SK_HOST_SECTION;

  void Load(base::ByteView data) override;

 private:
  SK_AUTHORED Ref<Texture2D> texture_;
  SK_AUTHORED float pixelsPerUnit_ = 100;
  SK_AUTHORED std::vector<SpriteDefinition> spriteDefinitions_;
  std::vector<Ref<Sprite>> sprites_;
};

}  // namespace OrvanEngine
