#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/vector3.h"
#include "platform/engine/scene/script_component.h"

namespace client {

class UIAtlas;
class UISprite;

/// A row of atlas sprites that spells a text, one sprite a character, each picked through a map
/// from the character to a sprite name. The row clones its template sprite as texts grow, and
/// never shrinks: sprites that a shorter text does not need move out of sight to `outPos`.
///
/// A character that the map lacks takes no sprite and no cell.
class UILabelArt : public OrvanEngine::ScriptComponent {
 public:
  /// By the character's UTF-8 bytes.
  using SpriteNames = std::map<std::string, std::string>;

  static inline OrvanEngine::Vector3 outPos{10000, 10000, 0};

  /// Set in the template, or else the first sprite among the children.
  Handle<UISprite> Sprite;
  /// The template sprite first, then its clones, in the order of the text.
  SK_TRANSIENT std::vector<Handle<UISprite>> spriteList;

  void SetAtlas(Ref<UIAtlas> atlas);
  /// Lays out `text`. A pivot of 0 centres the row on the label, 2 ends it there, any other starts
  /// it there; `interval` is the space after every sprite.
  void SetText(const SpriteNames& charSpriteNameDictionary, std::string_view text, int pivot,
               float interval);
  /// `false` moves the sprite out of sight; `true` does nothing.
  void setActiveSprite(Handle<UISprite> sprite, bool value);
  void SetAllHide();

 private:
  void Awake() override;
};

}  // namespace client
