#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/engine/text/font.h"

namespace client {

/// A distance along a text. It is wide, so that no size or spacing can make it overflow.
using Pixels = std::int64_t;

/// The glyphs of one text, in a font at one size and style. Without a font there are none.
class Glyphs {
 public:
  /// Has the font prepare them.
  Glyphs(Ref<OrvanEngine::Font> font, int size, OrvanEngine::FontStyle style,
         std::u32string_view text)
      : font_(std::move(font)), size_(size), style_(style) {
    if (!font_) return;
    const bool may_escape = text.find('\\') != text.npos;
    if (may_escape) font_->RequestCharactersInTexture(U"[]", size, style);
    font_->RequestCharactersInTexture(text, size, style);
  }

  /// None for a character that the font lacks.
  std::optional<OrvanEngine::CharacterInfo> Find(char32_t character) const {
    OrvanEngine::CharacterInfo info;
    if (font_ && font_->GetCharacterInfo(character, info, size_, style_)) return info;
    return std::nullopt;
  }

  /// How far the pen moves: by the advance and the spacing, or not at all without a glyph.
  Pixels Advance(char32_t character, int spacing = 0) const {
    const auto info = Find(character);
    return info ? Pixels{info->advance} + spacing : 0;
  }

 private:
  Ref<OrvanEngine::Font> font_;
  int size_;
  OrvanEngine::FontStyle style_;
};

}  // namespace client
