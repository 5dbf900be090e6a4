#pragma once

#include <string>
#include <string_view>

#include "battle/hud/ui_label_art.h"
#include "platform/engine/assets/asset.h"
#include "platform/engine/gui/gui_behaviour.h"

namespace client {

/// A test scene of the sprite-text label: it shows the name of the mapping text, and with one set
/// a text to edit and "设置文字", which spells the text on `labelArt` through the mapping.
///
/// The mapping text reads as pairs: a character, then the name of its sprite, the pieces parted
/// by "|" or line breaks ("a|sprite_a\r\nb|sprite_b").
class UILabelArtTest : public OrvanEngine::GUIBehaviour {
 public:
  Handle<UILabelArt> labelArt;
  Ref<OrvanEngine::TextAsset> mapText;
  std::string text = "1234567890123";

  /// The map of a mapping text: the first character of each odd piece names the piece after it.
  static UILabelArt::SpriteNames ReadSpriteNames(std::string_view mapping);

  /// Spells `text` on the label, centred, without spacing.
  void SetText();

 protected:
  void OnGUI() override;
};

}  // namespace client
