#pragma once

#include <string>

#include "ui/sprites/ui_atlas.h"
#include "ui/widgets/ui_widget.h"

namespace client {

/// A widget that stretches one image of an atlas over its rectangle.
///
/// For a name that the atlas lacks it goes on showing the last image. The operations that measure
/// the image do nothing, or give 0, while there is no texture.
class UISprite : public UIWidget {
 public:
  bool IsKeepOriSize = false;  ///< Takes the size of its image when it starts.

  /// A sprite that has no name yet takes the new atlas's first image.
  Ref<UIAtlas> get_atlas() const { return mAtlas; }
  void set_atlas(Ref<UIAtlas> atlas);
  const std::string& get_spriteName() const { return mSpriteName; }
  void set_spriteName(const std::string& name);

  /// The image in texture coordinates.
  OrvanEngine::Rect get_outerUV();
  /// Looks the image up if need be, and works out its texture coordinates.
  virtual void UpdateUVs();

  /// In texture pixels; z is 1.
  OrvanEngine::Vector3 GetSpriteSize();
  OrvanEngine::Vector2 GetSpriteSizeByName(const std::string& name);
  /// Takes the size of its image.
  virtual void MakePixelPerfectWithSizeInAtlas();
  void MakePixelPerfect() override;

  /// UIAtlas::AddTex and UIAtlas::UpdateAtlas. They throw without an atlas.
  void AddAtlasTex(const std::string& path) { mAtlas->AddTex(path); }
  void UpdateAtlas() { Ref<UIAtlas>(mAtlas)->UpdateAtlas(); }

  /// Allows for the image's padding; zero without an image.
  OrvanEngine::Vector2 get_pivotOffset() const override;
  OrvanEngine::Vector4 get_drawingDimensions() const override;

  void OnAddWidget() override;
  bool OnUpdate() override;
  void OnFill(VertexList& verts, UvList& uvs, ColorList& cols) override;

  SK_HOST_SECTION;

  /// None until it has been looked up.
  Ref<UIAtlas::Sprite> get_sprite() const { return mSprite; }
  void set_sprite(Ref<UIAtlas::Sprite> sprite) { mSprite = std::move(sprite); }

  /// Looks the image up again, after the atlas changed.
  void ReloadSprite();

 protected:
  void OnStart() override;

  /// Takes the atlas's material and looks the image up, where either is missing.
  void Init();
  float pixel_size() const { return mAtlas ? mAtlas->get_pixelSize() : 1; }

  SK_AUTHORED Ref<UIAtlas> mAtlas;
  SK_AUTHORED std::string mSpriteName;
  Ref<UIAtlas::Sprite> mSprite;
  OrvanEngine::Rect mOuterUV;

 private:
  std::string mLastName;  // As of the last OnUpdate.
};

}  // namespace client
