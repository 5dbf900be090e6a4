#pragma once

#include <optional>
#include <string_view>

#include "ui/text/glyphs.h"
#include "ui/widgets/ui_geometry.h"

namespace client {

/// How a text is printed. Distances are in pixels before scaling.
struct TextStyle {
  Ref<OrvanEngine::Font> font;
  int size = 0;
  OrvanEngine::FontStyle style = OrvanEngine::FontStyle::Normal;
  OrvanEngine::Color color;
  bool encoding = false;
  OrvanEngine::TextAlignment alignment = OrvanEngine::TextAlignment::Left;
  int line_width = 0;  ///< What lines are centred or right-aligned in.
  bool premultiply = false;
  OrvanEngine::Vector2 scale = {1, 1};
  int space_y = 0;
  int space_x = 0;

  /// The gradient over each glyph. With a middle colour a glyph takes two quads.
  OrvanEngine::Color top;
  std::optional<OrvanEngine::Color> middle;
  OrvanEngine::Color bottom;
};

/// Appends the quads of a text, whose top left corner is the origin. It allocates nothing.
void PrintText(std::u32string_view text, const TextStyle& style, VertexList& verts, UvList& uvs,
               ColorList& cols);

/// Moves the vertices from `first` on, a line of that width, to the centre or the right.
void AlignLine(VertexList& verts, int first, OrvanEngine::TextAlignment alignment, Pixels width,
               int line_width);

/// Pushes or pops what a symbol says. The bottom of the stack stays, and gives the alpha.
void ApplySymbol(std::u32string_view symbol, ColorList& stack, bool premultiply);

}  // namespace client
