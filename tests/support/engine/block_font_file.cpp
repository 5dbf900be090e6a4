// Writes a TrueType file with just the tables that a rasteriser needs.

#include "support/engine/block_font_file.h"

#include <initializer_list>
#include <map>
#include <string>

namespace test {
namespace {

constexpr int kEm = 1024;
constexpr int kHeight = kEm * 3 / 4;

/// Every field is one or two big-endian words of 16 bits.
void Put(base::Bytes& bytes, std::initializer_list<int> words) {
  for (const int word : words) {
    bytes.push_back(static_cast<std::uint8_t>(word >> 8));
    bytes.push_back(static_cast<std::uint8_t>(word));
  }
}

base::Bytes Words(std::initializer_list<int> words) {
  base::Bytes bytes;
  Put(bytes, words);
  return bytes;
}

/// One contour of four points, in 17 words and one of padding.
void PutBlock(base::Bytes& glyphs, int width) {
  Put(glyphs, {1, 0, 0, width, kHeight, 3, 0, 0x0101, 0x0101});
  Put(glyphs, {0, 0, width, 0, 0, kHeight, 0, -kHeight, 0});
}

/// In `em` units to the em. The glyphs are: 0 for what is missing, 1 the space, 2 the narrow block
/// and 3 the wide one.
std::map<std::string, base::Bytes> Tables(int em) {
  base::Bytes glyphs;
  PutBlock(glyphs, kEm / 2);
  PutBlock(glyphs, kEm);

  // Of format 13, which maps whole ranges of characters to one glyph each.
  base::Bytes characters = Words({0, 1, 3, 10, 0, 12, 13, 0, 0, 52, 0, 0, 0, 3});
  Put(characters, {0, ' ', 0, ' ', 0, 1});
  Put(characters, {0, '!', 0, '~', 0, 2});
  Put(characters, {0, 0x4E00, 0, 0x9FFF, 0, 3});

  return {
      {"cmap", characters},
      {"glyf", glyphs},
      {"head", Words({1, 0, 1, 0, 0, 0, 0x5F0F, 0x3CF5,  3, em, 0, 0, 0, 0,
                      0, 0, 0, 0, 0, 0, kEm,    kHeight, 0, 1,  2, 0, 0})},
      {"hhea", Words({1, 0, kHeight, kHeight - kEm, 0, kEm, 0, 0, kEm, 1, 0, 0, 0, 0, 0, 0, 0, 4})},
      {"hmtx", Words({kEm, 0, kEm / 2, 0, kEm / 2, 0, kEm, 0})},
      {"loca", Words({0, 0, 0, 18, 36, 36})},
      {"maxp", Words({1, 0, 4, 4, 1, 0, 0, 2, 0, 0, 0, 0, 0, 1, 0, 0})},
  };
}

}  // namespace

base::Bytes BlockFontFile(int units_per_em) {
  const auto tables = Tables(units_per_em);
  const int count = static_cast<int>(tables.size());
  base::Bytes file = Words({1, 0, count, 0, 0, 0});
  base::Bytes bodies;
  for (const auto& [tag, body] : tables) {
    file.insert(file.end(), tag.begin(), tag.end());
    Put(file, {0, 0, 0, 12 + 16 * count + static_cast<int>(bodies.size()), 0,
               static_cast<int>(body.size())});
    bodies.insert(bodies.end(), body.begin(), body.end());
  }
  file.insert(file.end(), bodies.begin(), bodies.end());
  return file;
}

}  // namespace test
