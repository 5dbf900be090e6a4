#pragma once

#include <string>

#include "platform/engine/render/renderer.h"
#include "platform/engine/sprites2d/sprite_collection_data.h"

namespace OrvanEngine {

/// Draws one sprite of a collection, chosen by name.
class CollectionSprite : public Renderer {
 public:
  Color color = {1, 1, 1, 1};
  Vector3 scale = {1, 1, 1};  ///< Unlike the transform's, it leaves children and colliders alone.

  /// A slot that the scripts and the fog of war share. Shaders see it as the global "_FogTex".
  static Ref<Texture> get_FogTexture();
  static void set_FogTexture(Ref<Texture> texture);

  Ref<SpriteCollectionData> get_Collection() const { return collection_; }
  const std::string& get_spriteName() const { return spriteName_; }

  /// For a name that the collection lacks these log an error, change nothing and return false.
  bool SetSprite(const std::string& name) { return SetSprite(collection_, name); }
  bool SetSprite(Ref<SpriteCollectionData> collection, const std::string& name);

  Bounds get_bounds() override;

  SK_HOST_SECTION;

  Geometry GetGeometry(const Camera& camera) override;

 protected:
  void Awake() override { DefaultToSpriteMaterial(); }

 private:
  const Sprite* CurrentSprite();
  Matrix4x4 Placement() const;

  SK_AUTHORED Ref<SpriteCollectionData> collection_;
  SK_AUTHORED std::string spriteName_;
  Ref<Sprite> sprite_;  // Looked up on first use.
};

}  // namespace OrvanEngine
