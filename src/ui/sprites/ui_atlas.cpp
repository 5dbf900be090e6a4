/*
 * Finds images by name in an atlas, follows chains of replacement atlases, and packs loose
 * textures into one at run time. The material, sprite list and pixel size are read and set at the
 * end of the chain, through Last, while packing works on this atlas's own fields. Setters reach
 * live widgets through MarkAsDirty, and a repack does so through ReloadLiveSprites; both pick
 * their sprites with CheckIfRelated.
 */
#include "ui/sprites/ui_atlas.h"

#include <algorithm>

#include "base/log.h"
#include "resources/loader/res_loader.h"
#include "resources/log/qv_debug.h"
#include "ui/common/vexa_math.h"
#include "ui/sprites/ui_sprite.h"
#include "ui/sprites/ui_texture_packer.h"
#include "ui/text/ui_label.h"

namespace client {

using namespace OrvanEngine;

namespace {

/// Ends the walk along replacements that were authored in a circle.
constexpr int kMaxChainLength = 64;

constexpr int kPackStartSize = 4;
constexpr int kPackPadding = 1;
constexpr int kPackMaxSize = 4096;

}  // namespace

UIAtlas& UIAtlas::Last() {
  UIAtlas* last = this;
  for (int i = 0; i < kMaxChainLength && last->mReplacement; ++i) last = last->mReplacement.get();
  return *last;
}

bool UIAtlas::References(Ref<UIAtlas> atlas) const {
  const UIAtlas* link = this;
  // Looks at this atlas and up to 64 replacements, the same reach as Last. A null atlas matches
  // nothing, as the loop ends before link can be null.
  for (int i = 0; i <= kMaxChainLength && link; ++i, link = link->mReplacement.get()) {
    if (atlas == link) return true;
  }
  return false;
}

bool UIAtlas::CheckIfRelated(Ref<UIAtlas> a, Ref<UIAtlas> b) {
  return a && b && (a->References(b) || b->References(a));
}

void UIAtlas::set_replacement(Ref<UIAtlas> atlas) {
  if (mReplacement == atlas) return;
  if (atlas && atlas->References(this)) base::Fail("The atlas {} would replace itself", get_name());
  // Done before and after the change, since relatedness is judged by the chain as it stands: the
  // first call finds sprites tied to the old replacement, the second those tied to the new one.
  if (mReplacement) MarkAsDirty();
  mReplacement = std::move(atlas);
  MarkAsDirty();
}

void UIAtlas::set_spriteMaterial(Ref<Material> value) {
  UIAtlas& last = Last();
  // Refreshes only when there was a material before; the first one set does not walk the scene.
  if (std::exchange(last.material, std::move(value))) last.MarkAsDirty();
}

Ref<Texture> UIAtlas::get_texture() const {
  const Ref<Material> shown = get_spriteMaterial();
  return shown ? shown->get_mainTexture() : nullptr;
}

bool UIAtlas::IsNoLoaded() const {
  const Ref<Material> shown = get_spriteMaterial();
  return !shown || shown->get_name() == "DefaultUI";
}

void UIAtlas::set_coordinates(Coordinates coordinates) {
  UIAtlas& last = Last();
  if (last.mCoordinates == coordinates) return;
  // Fetched before anything changes, because the conversion needs its size; without it the mode
  // and the rectangles stay as they were.
  const Ref<Texture> texture = get_texture();
  if (!texture) {
    return QVDebug::LogError(
        "Can't switch coordinates until the atlas material has a valid texture");
  }

  last.mCoordinates = coordinates;
  const int width = texture->get_width(), height = texture->get_height();
  for (const Ref<Sprite>& sprite : last.sprites) {
    if (!sprite) continue;
    for (Rect* rect : {&sprite->outer, &sprite->inner}) {
      *rect = coordinates == Coordinates::TexCoords
                  ? VEXAMath::ConvertToTexCoords(*rect, width, height)
                  : VEXAMath::ConvertToPixels(*rect, width, height, true);
    }
  }
}

void UIAtlas::set_pixelSize(float size) {
  UIAtlas& last = Last();
  // Clamped before the comparison, so asking for 5 when the size is already 4 refreshes nothing.
  size = Mathf::Clamp(size, 0.25f, 4);
  if (std::exchange(last.mPixelSize, size) != size) last.MarkAsDirty();
}

Ref<UIAtlas::Sprite> UIAtlas::GetSprite(std::string_view name) {
  if (name.empty()) {
    QVDebug::LogWarning("Expected a valid name, found nothing");
    return nullptr;
  }
  UIAtlas& last = Last();
  // An empty index is filled from the list, so an atlas without sprites tries again at each
  // lookup. emplace leaves an existing key alone, which is why the first of two equal names wins.
  if (last.spriteLinkedName.empty()) {
    for (const Ref<Sprite>& sprite : last.sprites) {
      if (sprite) last.spriteLinkedName.emplace(sprite->name, sprite);
    }
  }
  const auto found = last.spriteLinkedName.find(name);
  return found != last.spriteLinkedName.end() ? found->second : nullptr;
}

bool UIAtlas::TryGetSprite(std::string_view name, Ref<Sprite>& sprite) {
  sprite = GetSprite(name);
  return static_cast<bool>(sprite);
}

int UIAtlas::CompareString(std::string_view a, std::string_view b) {
  const int by_letters = base::ToLower(a).compare(base::ToLower(b));
  // compare may return any magnitude, hence the clamp. A tie compares the other way round, which
  // puts lower case first: "a" against "A" gives -1.
  return std::clamp(by_letters != 0 ? by_letters : b.compare(a), -1, 1);
}

std::vector<std::string> UIAtlas::GetListOfSprites() const {
  std::vector<std::string> names;
  for (const Ref<Sprite>& sprite : get_spriteList()) {
    if (sprite && !sprite->name.empty()) names.push_back(sprite->name);
  }
  std::ranges::sort(names, [](const auto& a, const auto& b) { return CompareString(a, b) < 0; });
  return names;
}

std::vector<std::string> UIAtlas::GetListOfSprites(std::string_view match) const {
  if (match.empty()) return GetListOfSprites();
  const std::string filter = base::ToLower(match);
  const std::vector<std::string_view> words = base::Split(filter, ' ');

  std::vector<std::string> names;
  for (const Ref<Sprite>& sprite : get_spriteList()) {
    if (!sprite) continue;
    const std::string name = base::ToLower(sprite->name);
    // An exact match drops what was gathered so far. Otherwise "btn red" keeps "red_btn_1", in
    // list order rather than sorted.
    if (name == filter) return {sprite->name};
    const auto is_in_name = [&](std::string_view word) { return name.find(word) != name.npos; };
    if (std::ranges::all_of(words, is_in_name)) names.push_back(sprite->name);
  }
  return names;
}

void UIAtlas::MarkAsDirty() {
  for (const Handle<UISprite> sprite : GameObject::FindObjectsOfType<UISprite>()) {
    if (!sprite || !CheckIfRelated(this, sprite->get_atlas())) continue;
    // Passing through null makes the second call a real change even for a sprite already on this
    // atlas.
    sprite->set_atlas(nullptr);
    sprite->set_atlas(this);
  }
  for (const Handle<UILabel> label : GameObject::FindObjectsOfType<UILabel>()) {
    label->set_font(nullptr);
  }
}

void UIAtlas::AddTex(const std::string& path) {
  if (std::ranges::find(spriteTex, path) == spriteTex.end()) spriteTex.push_back(path);
}

void UIAtlas::PackTextures() {
  if (!material) base::Fail("The atlas {} has no material to pack for", get_name());
  std::vector<Ref<Texture2D>> textures;
  std::vector<Ref<Sprite>> packed_sprites;
  for (const std::string& path : spriteTex) {
    if (const Ref<Texture2D> texture = ResLoader::Load<Texture2D>(path)) {
      // Both lists grow together, so index i means the same image in textures, packed_sprites and
      // places.
      textures.push_back(texture);
      packed_sprites.emplace_back(MakeRef<Sprite>())->name = path;
    } else {
      base::LogError("{},PackTexture not found", path);
    }
  }

  const auto texture = MakeRef<Texture2D>(1, 1, TextureFormat::RGBA32, false);
  const auto places = UITexturePacker::PackTextures(*texture, textures, kPackStartSize,
                                                    kPackStartSize, kPackPadding, kPackMaxSize);
  if (!places) base::Fail("The textures of the atlas {} do not fit into one", get_name());
  texture->set_wrapMode(TextureWrapMode::Clamp);
  texture->Apply();
  for (std::size_t i = 0; i < packed_sprites.size(); ++i) {
    Sprite& sprite = *packed_sprites[i];
    // Inner equals outer, so packed images have no borders.
    sprite.outer = sprite.oriOuter = sprite.inner =
        VEXAMath::ConvertToPixels((*places)[i], texture->get_width(), texture->get_height(), true);
  }

  // The atlas's own fields are written only from here on, past both failures. The index must go
  // too, or GetSprite would keep returning sprites of the old layout.
  sprites = std::move(packed_sprites);
  spriteLinkedName.clear();
  mCoordinates = Coordinates::Pixels;
  material->set_mainTexture(texture);
  // Comes after the material has its new texture, so that it is not left pointing at a destroyed
  // one.
  Destroy(std::exchange(packed_, texture.get()).Lock());
  ReloadLiveSprites();
}

// The inactive ones look their image up when they next join a panel.
void UIAtlas::ReloadLiveSprites() {
  for (const Handle<UISprite> sprite : GameObject::FindObjectsOfType<UISprite>()) {
    if (!sprite || !CheckIfRelated(this, sprite->get_atlas())) continue;
    // The material is the same object with another texture in it, so the sprite has to be told of
    // the edit.
    sprite->MarkMaterialEdited();
    sprite->ReloadSprite();
  }
}

}  // namespace client
