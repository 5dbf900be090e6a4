#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/render/material.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// One material whose texture holds many images, and where each of them lies. It is authored in a
/// template that sprites refer to, or packed from loose textures while the game runs.
///
/// An atlas that has a replacement answers for that one, except when it packs.
class UIAtlas : public OrvanEngine::ScriptComponent {
 public:
  /// Pixels count from the top left, texture coordinates from the bottom left.
  enum class Coordinates { Pixels, TexCoords };

  /// One image. The bands between `inner` and `outer` are its borders, which do not stretch.
  class SK_AUTHORED Sprite : public HostObject {
   public:
    std::string name = "Orvan Bug";
    OrvanEngine::Rect outer = {0, 0, 1, 1};
    OrvanEngine::Rect outerOffset;              ///< Only carried along.
    OrvanEngine::Rect oriOuter = {0, 0, 1, 1};  ///< Only carried along.
    OrvanEngine::Rect inner = {0, 0, 1, 1};

    /// The empty margins that were trimmed off it.
    float paddingLeft = 0;
    float paddingRight = 0;
    float paddingTop = 0;
    float paddingBottom = 0;

    float get_borderLeft() const { return inner.get_xMin() - outer.get_xMin(); }
    float get_borderRight() const { return outer.get_xMax() - inner.get_xMax(); }
    float get_borderTop() const { return inner.get_yMin() - outer.get_yMin(); }
    float get_borderBottom() const { return outer.get_yMax() - inner.get_yMax(); }
    bool get_hasPadding() const {
      return paddingLeft != 0 || paddingRight != 0 || paddingTop != 0 || paddingBottom != 0;
    }
  };

  std::string MaterialPath;  ///< Only carried along.

  Ref<OrvanEngine::Material> get_spriteMaterial() const { return Last().material; }
  void set_spriteMaterial(Ref<OrvanEngine::Material> value);
  Ref<OrvanEngine::Texture> get_texture() const;
  /// Whether it has no material, or only the placeholder "DefaultUI".
  bool IsNoLoaded() const;

  /// Lookups by name go by the list as it was at the first of them.
  const std::vector<Ref<Sprite>>& get_spriteList() const { return Last().sprites; }
  void set_spriteList(const std::vector<Ref<Sprite>>& list) { Last().sprites = list; }

  /// Writing converts the rectangles, which takes a texture.
  Coordinates get_coordinates() const {
    return (mReplacement ? *mReplacement : *this).mCoordinates;
  }
  void set_coordinates(Coordinates coordinates);

  /// The size of a texture pixel in widget units, from 0.25 to 4.
  float get_pixelSize() const { return Last().mPixelSize; }
  void set_pixelSize(float size);

  /// Throws for one that leads back to this atlas.
  Ref<UIAtlas> get_replacement() const { return mReplacement; }
  void set_replacement(Ref<UIAtlas> atlas);
  /// Whether the atlas is this one, or one of its chain of replacements.
  bool References(Ref<UIAtlas> atlas) const;
  static bool CheckIfRelated(Ref<UIAtlas> a, Ref<UIAtlas> b);

  /// Of two sprites of one name, this gives the first.
  Ref<Sprite> GetSprite(std::string_view name);
  bool TryGetSprite(std::string_view name, Ref<Sprite>& sprite);
  bool ContainSprite(std::string_view name) { return static_cast<bool>(GetSprite(name)); }

  /// Alphabetical; case only breaks ties.
  static int CompareString(std::string_view a, std::string_view b);
  /// All names, sorted.
  std::vector<std::string> GetListOfSprites() const;
  /// The name that equals `match`, or else those that hold all its words; case is ignored.
  std::vector<std::string> GetListOfSprites(std::string_view match) const;

  /// Gives this atlas anew to the active sprites of related ones, and refreshes the active labels.
  void MarkAsDirty();

  /// Notes a texture's resource path for packing.
  void AddTex(const std::string& path);
  /// Replaces the texture and the sprites by the noted textures, each named by its path. One that
  /// is missing is logged and left out. Throws, changing nothing, when they do not fit or when
  /// there is no material.
  void PackTextures();
  void UpdateAtlas() { PackTextures(); }

 private:
  UIAtlas& Last();
  const UIAtlas& Last() const { return const_cast<UIAtlas*>(this)->Last(); }
  void ReloadLiveSprites();

  SK_AUTHORED Ref<OrvanEngine::Material> material;
  SK_AUTHORED std::vector<Ref<Sprite>> sprites;
  SK_AUTHORED Coordinates mCoordinates = Coordinates::Pixels;
  SK_AUTHORED Ref<UIAtlas> mReplacement;
  SK_AUTHORED float mPixelSize = 1;
  SK_AUTHORED std::vector<std::string> spriteTex;
  base::TextMap<Ref<Sprite>> spriteLinkedName;
  WeakRef<OrvanEngine::Texture> packed_;  // Ours to destroy, unlike an authored one.
};

}  // namespace client
