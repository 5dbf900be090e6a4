// Each input is opened as a font that a bundle left in its file: read block by block through the
// checks of StoredData, as glyphs are drawn. Until the file changes it must draw what the same
// bytes draw from memory. Then a part of the file is overwritten, or the file is cut short, as an
// update that reuses the space does, and the face must go on drawing without reading what changed.

#include <algorithm>
#include <stdexcept>

#include "base/error.h"
#include "base/file.h"
#include "platform/engine/assets/stored_data.h"
#include "platform/engine/text/backend/font_face.h"
#include "support/engine/block_font_file.h"
#include "support/fuzz/fuzz.h"
#include "support/temp_folder.h"

using namespace OrvanEngine;

namespace {

// What the bundle holds before the font: the record's name and document, which its checksum covers
// too.
constexpr std::string_view kBefore = "the record's name and document";
constexpr std::string_view kAfter = "the next record";

constexpr char32_t kCharacters[] = {0, ' ', 'A', '~', 0x4E2D, 0x1F600};
constexpr int kSizes[] = {1, 16, 500};

std::uint32_t Word(const base::Bytes& bytes, std::size_t at) {
  return std::uint32_t{bytes[at]} << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
}

void PutWord(base::Bytes& bytes, std::size_t at, std::uint32_t word) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(word >> (24 - 8 * i));
}

/// The same font with each table moved to start a few bytes before the end of a block, so that
/// every read of a table spans two blocks, and the tables lie in as many blocks as they are.
base::Bytes Spread(base::Bytes font) {
  constexpr std::size_t kBlock = StoredData::kBlockSize;
  const std::size_t count = font[4] << 8 | font[5];
  base::Bytes spread = font;
  for (std::size_t table = 0; table < count; ++table) {
    const std::size_t record = 12 + 16 * table;
    const std::uint32_t offset = Word(font, record + 8);
    const std::uint32_t length = Word(font, record + 12);
    const std::size_t at = (spread.size() / kBlock + 1) * kBlock - 6;
    spread.resize(at);
    spread.insert(spread.end(), font.begin() + offset, font.begin() + offset + length);
    PutWord(spread, record + 8, static_cast<std::uint32_t>(at));
  }
  return spread;
}

/// Draws each character in each style, and adds what it drew to `drawn`.
void DrawAll(FontFace& face, std::span<const int> sizes, std::string& drawn) {
  for (const char32_t character : kCharacters) {
    drawn += face.Has(character) ? 'y' : 'n';
    for (const int size : sizes) {
      for (const bool bold : {false, true}) {
        const std::optional<GlyphBitmap> glyph = face.Draw(character, size, bold, !bold);
        if (!glyph) {
          drawn += '-';
          continue;
        }
        const int measures[] = {glyph->advance, glyph->left, glyph->top, glyph->width,
                                glyph->height};
        drawn.append(reinterpret_cast<const char*>(measures), sizeof measures);
        for (std::int64_t row = 0; row < glyph->height; ++row) {
          drawn.append(reinterpret_cast<const char*>(glyph->coverage + row * glyph->stride),
                       glyph->width);
        }
      }
    }
  }
}

}  // namespace

std::vector<base::Bytes> fuzz::Seeds() {
  return {test::BlockFontFile(), test::BlockFontFile(127), Spread(test::BlockFontFile())};
}

void fuzz::Run(base::ByteView input) {
  static const test::TempFolder folder;
  const std::string path = folder / "bundle";
  {
    base::File file(path, base::File::Mode::kReplace);
    file.WriteAt(0, base::AsBytes(kBefore));
    file.WriteAt(kBefore.size(), input);
    file.WriteAt(kBefore.size() + input.size(), base::AsBytes(kAfter));
  }
  const std::uint32_t before = base::Crc32c(base::AsBytes(kBefore));
  StoredData stored(std::make_shared<const base::File>(path, base::File::Mode::kRead),
                    kBefore.size(), input.size(), before, base::Crc32c(input, before));
  stored.Verify();

  std::optional<FontFace> from_file;
  std::optional<FontFace> from_memory;
  try {
    from_file.emplace(stored);
  } catch (const base::Error&) {
  }
  try {
    from_memory.emplace(input);
  } catch (const base::Error&) {
  }
  if (from_file.has_value() != from_memory.has_value()) {
    throw std::logic_error("A font opens from its file and not from memory, or the other way");
  }
  if (!from_file) return;

  std::string drawn_from_file;
  std::string drawn_from_memory;
  DrawAll(*from_file, kSizes, drawn_from_file);
  DrawAll(*from_memory, kSizes, drawn_from_memory);
  if (drawn_from_file != drawn_from_memory) {
    throw std::logic_error("A font draws otherwise from its file than from memory");
  }

  // Which part changes, and how, comes from the input, so that every place is tried.
  std::uint32_t choice = 0x9E3779B9;
  for (const std::uint8_t byte : input) choice = choice * 31 + byte;
  const std::uint64_t at = kBefore.size() + choice % (input.size() + 1);
  {
    base::File file(path, base::File::Mode::kUpdate);
    if (choice & 1) {
      file.Resize(at);
    } else {
      file.WriteAt(at, base::Bytes(1 + (choice >> 8) % StoredData::kBlockSize, 0xA5));
    }
  }
  std::string ignored;
  constexpr int kOtherSizes[] = {12, 40};
  DrawAll(*from_file, kOtherSizes, ignored);

  // What still reads is what was verified.
  base::Bytes read(input.size());
  const std::size_t count = stored.ReadAt(0, read);
  if (count != 0 && (count != input.size() || !std::ranges::equal(read, input))) {
    throw std::logic_error("Data that has changed was handed out");
  }
}
