#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "base/bytes.h"
#include "base/event.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/render/material.h"

namespace OrvanEngine {

class FontFace;
class GlyphAtlas;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class TextAlignment { Left, Center, Right };

/// One glyph at one size and style. Its box is in pixels from the pen on the baseline, y up.
/// Glyphs are never rotated in the texture.
struct SK_VALUE CharacterInfo {
  int advance = 0;
  int minX = 0;
  int maxX = 0;
  int minY = 0;
  int maxY = 0;
  Vector2 uvBottomLeft;
  Vector2 uvBottomRight;
  Vector2 uvTopLeft;
  Vector2 uvTopRight;
};

/// A typeface whose glyphs are drawn on request into one texture, which grows as it must.
///
/// When the texture grows, or is emptied because it can grow no more, all texture coordinates
/// handed out so far are stale, and `textureRebuilt` is raised. Its handlers may request
/// characters. It is emptied only where it holds glyphs that nothing has asked for in this frame:
/// of texts with more glyphs than the largest texture holds, those that fit are kept and the
/// others are missing, with one warning.
class Font : public Asset {
 public:
  static constexpr int kDefaultSize = 16;  ///< What a size of 0 or less means.
  static constexpr int kMaxSize = 500;     ///< Larger sizes are drawn at this one.

  static void add_textureRebuilt(Delegate<void(Ref<Font>)> handler);
  static void remove_textureRebuilt(Delegate<void(Ref<Font>)> handler);

  /// Has the shader "GUI/Text Shader". Its texture stays the same object as it grows.
  Ref<Material> get_material();

  /// Makes sure that the texture holds the glyphs of the text. `size` is the em in pixels.
  void RequestCharactersInTexture(std::string_view text, int size, FontStyle style);

  SK_HOST_SECTION;

  Font();
  ~Font() override;

  /// The data is a TrueType or OpenType file; of a collection the first face is used.
  void Load(base::ByteView data) override;
  void Adopt(base::Bytes data) override;

  /// Leaves the file where it is, and reads the glyphs from there: the bytes of most of them are
  /// never needed.
  void AdoptStored(const StoredData& data) override;

  static Ref<Font> FromBytes(base::ByteView file);

  /// The oldest font that is still loaded, if any.
  static Ref<Font> FindAny();

  void RequestCharactersInTexture(std::u32string_view text, int size, FontStyle style);

  /// False for a character that was not requested, or that could not be drawn. One that the
  /// typeface lacks has the box of MissingGlyph, unless it is one that no text shows.
  bool GetCharacterInfo(char32_t character, CharacterInfo& info, int size, FontStyle style) const;
  /// Whether the typeface itself has it, box or not.
  bool HasCharacter(char32_t character) const;

 protected:
  /// Lets the file go: a font that a scene's bundle brought is destroyed with it, while labels
  /// may still hold it.
  void Unload() override;

 private:
  static std::shared_ptr<const base::Bytes> LoadedFile(base::ByteView data);
  void Open(std::shared_ptr<const base::Bytes> file);
  GlyphAtlas& Atlas();
  void AddGlyphs(std::u32string_view text, int size, FontStyle style);
  void WarnIfFileChanged();

  std::shared_ptr<const base::Bytes> file_;   // Shared with the fonts of the same file.
  std::unique_ptr<const StoredData> stored_;  // Or the file is left in a bundle's.
  std::unique_ptr<FontFace> face_;
  std::unique_ptr<GlyphAtlas> atlas_;
  Ref<Material> material_;
  bool announcing_ = false;
  bool may_empty_ = true;  // Once for each outermost request.
  bool warned_of_room_ = false;
  bool warned_of_change_ = false;
};

}  // namespace OrvanEngine
