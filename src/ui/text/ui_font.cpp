/*
 * Measures and wraps text for labels and passes printing on to VEXAText, filling in the shared
 * font where the caller gives none. The string methods convert to UTF-32 and end in Measure and
 * Wrap, which walk the markup tokens and add up glyph advances in whole pixels. The shared
 * instance, the two loaded fonts and a scratch string live in one state object. When the font is
 * replaced or its texture is rebuilt, the methods here do not refill labels themselves but mark
 * them or drop what they have cached.
 */
#include "ui/text/ui_font.h"

#include <optional>

#include "base/immortal.h"
#include "base/text.h"
#include "resources/loader/res_loader.h"
#include "ui/panels/ui_panel.h"
#include "ui/text/markup.h"
#include "ui/text/ui_label.h"
#include "ui/text/vexa_text.h"

namespace client {

using namespace OrvanEngine;

namespace {

/// A font that the pack lacks, which is asked for in every frame: the loader's line comes once,
/// until the loader reads another index.
struct Missing {
  std::optional<int> since;  // The loader's index generation in which the font was missing.

  // If a load fails in generation 3, further calls in generation 3 return null without asking the
  // loader; in generation 4 it is asked once more.
  Ref<Font> Load(const std::string& path) {
    const int generation = ResLoader::index_generation();
    if (since == generation) return nullptr;
    Ref<Font> font = Cast<Font>(ResLoader::Load(path));
    since = font ? std::nullopt : std::optional(generation);
    return font;
  }
};

struct Shared {
  Ref<UIFont> mSelf;
  Ref<Font> _DefaultFont;
  Ref<Font> _ArtFont;
  Missing default_missing;
  Missing art_missing;
  std::u32string stripped;  // Scratch for measuring.
};

Shared& State() { return base::Immortal<Shared>(); }

}  // namespace

// The subscription brings each rebuild of a font's texture to RefreshAllLables.
UIFont::UIFont() { Font::add_textureRebuilt({this, &UIFont::RefreshAllLables}); }

Ref<UIFont> UIFont::CreateInstance() {
  if (!State().mSelf) State().mSelf = MakeRef<UIFont>();
  return State().mSelf;
}

Ref<Font> UIFont::get_DefaultFont() {
  Ref<Font>& font = State()._DefaultFont;
  if (!font) font = State().default_missing.Load("UI/Fonts/New");
  // Whatever is found here is kept as the default font, so the path above is not tried again
  // afterwards.
  if (!font) font = Font::FindAny();
  return font;
}

// There is no substitute for this one, so callers can get null.
Ref<Font> UIFont::get_ArtFont() {
  Ref<Font>& font = State()._ArtFont;
  if (!font) font = State().art_missing.Load("UI/Fonts/HZGB");
  return font;
}

Ref<Font> UIFont::get_TrueTypeFont() {
  // The default is adopted on first use, so from then on set_TrueTypeFont compares new fonts with
  // it.
  if (!mTrueTypeFont) mTrueTypeFont = get_DefaultFont();
  return mTrueTypeFont;
}

void UIFont::set_TrueTypeFont(Ref<Font> font) {
  if (font == mTrueTypeFont) return;
  // Replaced before the labels are told, so that those asking for the font again get the new one.
  mTrueTypeFont = std::move(font);
  // Their glyphs now lie in another texture, so their quads and their materials are stale.
  for (const Handle<UILabel> label : GameObject::FindObjectsOfType<UILabel>()) {
    if (label->get_font() == this) label->OnSharedFontReplaced();
  }
}

void UIFont::RefreshText(std::string_view txt, int fontSize, FontStyle fontStyle,
                         Ref<Font> trueFont) {
  // Without a font of the caller's, of this object's or a default one, nothing is requested.
  if (const Ref<Font> font = OrOwn(trueFont)) {
    font->RequestCharactersInTexture(txt, fontSize, fontStyle);
  }
}

Vector2 UIFont::CalculatePrintedSize(std::string_view text, int SpacingY, bool encoding) {
  return CalculatePrintedSize(text, SpacingY, encoding, kDefaultSize);
}

Vector2 UIFont::CalculatePrintedSize(std::string_view text, int SpacingY, bool encoding,
                                     int fontSize) {
  return CalculatePrintedSize(text, SpacingY, encoding, fontSize, FontStyle::Normal, 0, nullptr);
}

Vector2 UIFont::CalculatePrintedSize(std::string_view text, int SpacingY, bool encoding,
                                     int fontSize, FontStyle fontStyle, int SpacingX,
                                     Ref<Font> trueFont) {
  return Measure(base::ToUtf32(text), {OrOwn(trueFont), fontSize, fontStyle, SpacingX, encoding},
                 SpacingY);
}

// Gives the size in ems of the widest line and of all lines together. No font or an empty text
// gives zero.
Vector2 UIFont::Measure(std::u32string_view text, const Metrics& metrics, int space_y) {
  if (!metrics.font || text.empty()) return {};
  const Glyphs glyphs(metrics.font, metrics.size, metrics.style, text);
  if (metrics.encoding) {
    // From here on the text is a view into the shared scratch string, which must stay untouched
    // until the walk below is over.
    std::u32string& stripped = State().stripped.assign(text);
    markup::ResolveLineBreaks(stripped);
    markup::StripSymbols(stripped, false);
    text = stripped;
  }

  Pixels x = 0, widest = 0, lines = 1;
  markup::ForEachToken(text, {.escapes = metrics.encoding}, [&](markup::Token token, std::size_t) {
    if (token.is_newline()) {
      widest = std::max(widest, std::exchange(x, 0));
      ++lines;
    } else if (token.is_printable()) {
      x += glyphs.Advance(token.character, metrics.space_x);
    }
    return true;
  });
  // Lines of 30 and 50 pixels at size 20 with 4 between lines come to 50 by 48 pixels, or 2.5 by
  // 2.4 ems. A newline at the very end counts as one more line. The last step avoids dividing by a
  // size of 0.
  const Vector2 pixels(std::max(widest, x), lines * (Pixels{metrics.size} + space_y));
  return pixels / std::max(metrics.size, 1);
}

std::string UIFont::WrapText(std::string_view text, float maxWidth, bool multiline, bool encoding) {
  return WrapText(text, maxWidth, multiline, encoding, kDefaultSize);
}

std::string UIFont::WrapText(std::string_view text, float maxWidth, bool multiline, bool encoding,
                             int fontSize) {
  return WrapText(text, maxWidth, multiline, encoding, fontSize, FontStyle::Normal, 0, nullptr);
}

std::string UIFont::WrapText(std::string_view text, float maxWidth, bool multiline, bool encoding,
                             int fontSize, FontStyle fontStyle, int SpaceingX, Ref<Font> trueFont) {
  std::u32string wrapped;
  // Wrapping works on whole code points, so a break cannot split a UTF-8 sequence.
  Wrap(base::ToUtf32(text), {OrOwn(trueFont), fontSize, fontStyle, SpaceingX, encoding}, maxWidth,
       multiline, wrapped);
  return base::ToUtf8(wrapped);
}

// Copies the text token by token while room for the line lasts. With a width of 50 and letters of
// 20, "abc" puts "a" and "b" on the first line, leaving 10, and "c" on the next.
void UIFont::Wrap(std::u32string_view text, const Metrics& metrics, float max_width, bool multiline,
                  std::u32string& wrapped) {
  const Glyphs glyphs(metrics.font, metrics.size, metrics.style, text);
  const Pixels width = Mathf::RoundToInt(metrics.size * max_width);
  // Without even a pixel of room no break would help, so the text is passed on as it is.
  if (width < 1) {
    wrapped = text;
    return;
  }

  wrapped.clear();
  Pixels room = width;
  const markup::Syntax syntax = markup::Measuring(metrics.encoding);
  markup::ForEachToken(text, syntax, [&](markup::Token token, std::size_t index) {
    const Pixels advance =
        token.is_printable() ? glyphs.Advance(token.character, metrics.space_x) : 0;
    // A glyph wider than the whole line leaves the room negative. Symbols and newlines advance by
    // 0 and must not count as overflowing then.
    const bool overflows = advance != 0 && advance > room;
    if (token.is_newline() || overflows) {
      // Ends the walk; what has fitted so far is the result.
      if (!multiline) return false;
      room = width;
    }
    if (overflows) markup::EndLine(wrapped);
    // The break takes the place of the space, which would otherwise indent the new line.
    if (overflows && token.character == ' ') return true;
    // A glyph that overflowed is charged to the new line, whose room was reset above. Newline
    // tokens cost nothing and are copied like the rest.
    room -= advance;
    wrapped += text.substr(index, token.length);
    return true;
  });
}

// Glyphs are laid out in font pixels, so at size 20 a width of 30 stretches them by 1.5.
Vector2 UIFont::PrintScale(int font_size, int width, int height) {
  return Vector2(width, height) / std::max(font_size, 1);
}

void UIFont::Print(std::string_view text, Color color, Color topColor, Color bottomColor,
                   VertexList& verts, UvList& uvs, ColorList& cols, bool encoding,
                   Alignment alignment, int lineWidth, int SpacingY, int fontSize,
                   FontStyle fontStyle, int SpacingX, Ref<Font> trueFont, int width, int height) {
  VEXAText::Print(text, OrOwn(trueFont), fontSize, fontStyle, color, encoding,
                  GetTextAlign(alignment), lineWidth, false, verts, uvs, cols,
                  PrintScale(fontSize, width, height), topColor, bottomColor, SpacingY, SpacingX,
                  width, height);
}

void UIFont::Print(std::string_view text, Color color, Color topColor, Color middleColor,
                   Color bottomColor, VertexList& verts, UvList& uvs, ColorList& cols,
                   bool encoding, Alignment alignment, int lineWidth, int SpacingY, int fontSize,
                   FontStyle fontStyle, int SpacingX, Ref<Font> trueFont, int width, int height) {
  VEXAText::Print(text, OrOwn(trueFont), fontSize, fontStyle, color, encoding,
                  GetTextAlign(alignment), lineWidth, false, verts, uvs, cols,
                  PrintScale(fontSize, width, height), topColor, middleColor, bottomColor, SpacingY,
                  SpacingX, width, height);
}

void UIFont::EndLine(std::string& text) { VEXAText::EndLine(text); }

// This can run in the middle of a label's own fill, so it only marks: the labels process their
// texts and request their glyphs when they are filled, which is still in this frame.
void UIFont::RefreshAllLables(Ref<Font> font) {
  for (const Handle<UIPanel> panel : UIPanel::active_panels()) {
    for (const Handle<UIWidget> widget : panel->get_widgets()) {
      const Handle<UILabel> label = Cast<UILabel>(widget);
      // The font compared is the one the label really prints with: its own if it has one, else the
      // shared one.
      if (label && label->get_TrueTypeFont() == font) label->MarkAsChanged();
    }
  }
  UIPanel::RequestSecondPass();
}

void UIFont::MarkAsDirty() {
  for (const Handle<UILabel> label : GameObject::FindObjectsOfType<UILabel>()) {
    // Clearing the font is what brings about the refill: set_font treats it as a change and drops
    // the material, and get_font fetches the shared instance again when next asked.
    if (label->get_enabled() && label->get_font() == this) label->set_font(nullptr);
  }
}

TextAlignment UIFont::GetTextAlign(Alignment alignment) {
  if (alignment == Alignment::Center) return TextAlignment::Center;
  return alignment == Alignment::Right ? TextAlignment::Right : TextAlignment::Left;
}

}  // namespace client
