/*
 * Spells a text with a row of sprites in two passes. SetText first names and sizes one sprite for
 * each mapped character and adds up the widths, then places the sprites from an origin that
 * depends on that total. Sprites left over from a longer text are moved away and used again later,
 * so `spriteList` only grows.
 */
#include "battle/hud/ui_label_art.h"

#include "platform/engine/scene/game_object.h"
#include "ui/common/vexa_tools.h"
#include "ui/sprites/ui_sprite.h"

namespace client {
namespace {

using namespace OrvanEngine;

constexpr int kFirstCapacity = 10;
constexpr int kCentred = 0;
constexpr int kEndsAtOrigin = 2;

/// The bytes of the UTF-8 character that starts at `at`.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  // Clips a character cut off at the end of the text, so that the caller's position never passes
  // the end.
  return std::min(length, text.size() - at);
}

/// Calls `visit(spriteName)` for each character of `text` that the map has, in order.
template <class Visit>
void EachMappedCharacter(const UILabelArt::SpriteNames& names, std::string_view text, Visit visit) {
  std::string character;  // One character fits in the string's own buffer.
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = CharacterLength(text, at);
    character.assign(text.substr(at, length));
    at += length;
    if (const auto found = names.find(character); found != names.end()) visit(found->second);
  }
}

float RowOrigin(int pivot, float total) {
  if (pivot == kCentred) return -total / 2;
  if (pivot == kEndsAtOrigin) return -total;
  return 0;
}

}  // namespace

void UILabelArt::Awake() {
  if (!Sprite) Sprite = GetComponentInChildren<UISprite>(true);
  spriteList.reserve(kFirstCapacity);
  // The template fills the first place, so a text of one character needs no clone.
  if (Sprite) spriteList.push_back(Sprite);
}

void UILabelArt::SetText(const SpriteNames& charSpriteNameDictionary, std::string_view text,
                         int pivot, float interval) {
  if (!Sprite) return;
  std::size_t count = 0;
  float total = 0;
  EachMappedCharacter(charSpriteNameDictionary, text, [&](const std::string& spriteName) {
    if (count >= spriteList.size()) {
      const Handle<GameObject> clone =
          VEXATools::AddChild(get_gameObject(), Sprite->get_gameObject());
      // A failed clone still takes a place, which keeps the indexes in step with the characters;
      // both passes skip it.
      spriteList.push_back(clone ? clone->GetComponent<UISprite>() : nullptr);
    }
    if (UISprite* const sprite = spriteList[count].get()) {
      sprite->set_spriteName(spriteName);
      // Must follow the new name and precede get_width, because the width added to the total is
      // that of the new sprite.
      sprite->MakePixelPerfectWithSizeInAtlas();
      total += static_cast<float>(sprite->get_width()) + interval;
    }
    ++count;
  });
  for (std::size_t k = count; k < spriteList.size(); ++k) {
    setActiveSprite(spriteList[k], false);
  }

  // Each sprite sits centred in a cell of its width plus the interval; the cells follow each
  // other from the origin.
  float x = RowOrigin(pivot, total);
  float previous_half_cell = 0;
  for (std::size_t k = 0; k < count; ++k) {
    UISprite* const sprite = spriteList[k].get();
    if (!sprite) continue;
    const float half_cell = (static_cast<float>(sprite->get_width()) + interval) / 2;
    x += previous_half_cell + half_cell;
    previous_half_cell = half_cell;
    sprite->get_transform()->set_localPosition({x, 0, 0});
  }
}

void UILabelArt::setActiveSprite(Handle<UISprite> sprite, bool value) {
  // The object stays active; the next SetText that needs the sprite brings it back by placing it.
  if (sprite && !value) sprite->get_transform()->set_localPosition(outPos);
}

void UILabelArt::SetAllHide() {
  for (const Handle<UISprite>& sprite : spriteList) setActiveSprite(sprite, false);
}

void UILabelArt::SetAtlas(Ref<UIAtlas> atlas) {
  for (const Handle<UISprite>& sprite : spriteList) {
    if (sprite) sprite->set_atlas(atlas);
  }
}

}  // namespace client
