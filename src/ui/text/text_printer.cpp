/*
 * Turns a string into quads appended to three parallel lists: positions, texture coordinates and
 * colours. PrintText drops the cases with nothing to draw and hands the rest to a Printer, which
 * walks the markup tokens, moves a pen along the line and adds a quad or two per glyph. At each
 * newline and at the end of the text, AlignLine shifts the line just written. Colour symbols go
 * through ApplySymbol to a stack that Printers share, so one text has to be finished before the
 * next begins.
 */
#include "ui/text/text_printer.h"

#include "base/immortal.h"
#include "ui/text/markup.h"
#include "ui/widgets/quad_writer.h"

namespace client {

using namespace OrvanEngine;

namespace {

/// The bottom of the first line's "a" lies this much more than the font size below the origin.
constexpr int kBaselineMargin = 2;

/// The colours of the text that is being printed.
ColorList& ColorStack() {
  struct Shared {
    ColorList mColors;
  };
  return base::Immortal<Shared>().mColors;
}

// With size 24 and an "a" whose minY is -1, the baseline lies 24 - 1 + 2 = 25 below the origin. A
// font without an "a" counts as minY 0.
Pixels FirstBaseline(const TextStyle& style) {
  const auto a = Glyphs(style.font, style.size, style.style, U"a").Find('a');
  return Pixels{style.size} + (a ? a->minY : 0) + kBaselineMargin;
}

// Serves a single Print call. It keeps references to the caller's style and lists, so it must not
// outlive them.
class Printer {
 public:
  Printer(const TextStyle& style, VertexList& verts, UvList& uvs, ColorList& cols)
      : style_(style), verts_(verts), uvs_(uvs), cols_(cols) {}

  void Print(std::u32string_view text) {
    baseline_ = FirstBaseline(style_);
    const Glyphs glyphs(style_.font, style_.size, style_.style, text);
    colors_.Clear();
    colors_.Add(style_.color);

    markup::Syntax syntax = markup::Printing(style_.encoding);
    if (style_.middle) syntax.escapes = false;
    markup::ForEachToken(text, syntax, [&](markup::Token token, std::size_t index) {
      if (token.is_newline()) {
        EndLine();
      } else if (token.is_symbol()) {
        ApplySymbol(text.substr(index, token.length), colors_, style_.premultiply);
      } else if (token.is_printable()) {
        if (const auto glyph = glyphs.Find(token.character)) AddGlyph(*glyph);
      }
      return true;
    });
    // The last line has no newline after it, so it is aligned here.
    EndLine();
  }

 private:
  void EndLine() {
    AlignLine(verts_, line_start_, style_.alignment, pen_, style_.line_width);
    line_start_ = verts_.size;
    pen_ = 0;
    baseline_ += Pixels{style_.size} + style_.space_y;
  }

  void AddGlyph(const CharacterInfo& glyph) {
    const Vector2 scale = style_.scale;
    // The pen and the baseline are unscaled and y grows upwards, so a glyph with minY 0 on a
    // baseline of 25 has its bottom at -25 times the scale.
    const Edges box(scale.x * (pen_ + glyph.minX), scale.y * (glyph.minY - baseline_),
                    scale.x * (pen_ + glyph.maxX), scale.y * (glyph.maxY - baseline_));
    const Edges uv(glyph.uvBottomLeft.x, glyph.uvBottomLeft.y, glyph.uvTopRight.x,
                   glyph.uvTopRight.y);
    pen_ += Pixels{style_.space_x} + glyph.advance;

    if (!style_.middle) return AddQuad(box, uv, style_.bottom, style_.top);
    // Box and texture rectangle are halved alike, so the picture stays continuous. A box from -24
    // to -4 splits at -14, where both quads have the middle colour.
    const auto upper = [](Edges e) { return Edges(e.x, (e.y + e.w) / 2, e.z, e.w); };
    const auto lower = [](Edges e) { return Edges(e.x, e.y, e.z, (e.y + e.w) / 2); };
    AddQuad(upper(box), upper(uv), *style_.middle, style_.top);
    AddQuad(lower(box), lower(uv), style_.bottom, *style_.middle);
  }

  /// Unlike other quads, a glyph's starts at the bottom right.
  void AddQuad(Edges box, Edges uv, Color bottom, Color top) {
    // There is a last entry to read because Print puts the style's colour in first and ApplySymbol
    // does not pop the only entry.
    const Color current = Color32(colors_[colors_.size - 1]);
    const Corners points = CornersOf(box);
    const Corners coordinates = CornersOf(uv);
    for (const int corner : {3, 0, 1, 2}) {
      verts_.Add(points[corner]);
      uvs_.Add(coordinates[corner]);
      cols_.Add(current * (corner == 1 || corner == 2 ? top : bottom));
    }
  }

  const TextStyle& style_;
  VertexList& verts_;
  UvList& uvs_;
  ColorList& cols_;
  ColorList& colors_ = ColorStack();
  // The list may already hold quads of earlier prints; starting at its present size keeps
  // AlignLine from moving them.
  int line_start_ = verts_.size;
  Pixels pen_ = 0;
  Pixels baseline_ = 0;  // Below the origin.
};

}  // namespace

void PrintText(std::u32string_view text, const TextStyle& style, VertexList& verts, UvList& uvs,
               ColorList& cols) {
  if (style.font && !text.empty()) Printer(style, verts, uvs, cols).Print(text);
}

void AlignLine(VertexList& verts, int first, TextAlignment alignment, Pixels width,
               int line_width) {
  if (alignment == TextAlignment::Left) return;
  // A line wider than the room gets a shift of 0 rather than one to the left. Centring a line of
  // 41 in 101 leaves 60, half of which is 30, and the odd room adds 0.5, giving 30.5.
  float shift = static_cast<float>(std::max<Pixels>(line_width - width, 0));
  if (alignment == TextAlignment::Center) {
    shift = Mathf::Round(shift / 2) + (line_width % 2 != 0 ? 0.5f : 0);
  }
  for (int i = std::max(first, 0); i < verts.size; ++i) verts[i].x += shift;
}

void ApplySymbol(std::u32string_view symbol, ColorList& stack, bool premultiply) {
  // The length alone tells a pop from a colour.
  if (symbol.size() == markup::kPopLength) {
    if (stack.size > 1) stack.RemoveAt(stack.size - 1);
    return;
  }
  Color color = markup::ColorAt(symbol, 1);
  if (stack.size > 0) color.a = stack[stack.size - 1].a;
  stack.Add(premultiply ? Color::Lerp(Color::get_clear(), color, color.a) : color);
}

}  // namespace client
