/*
 * Checks how a font puts glyphs into its texture as text asks for them. A test requests characters
 * at a size and style, looks up their metrics, and may follow the texture coordinates back to the
 * coverage in the font's material. The fixture counts the notices of a rebuilt texture and lets a
 * test react inside the handler, where a further request can cause another rebuild. Derived
 * fixtures repeat this with a font read from the middle of a file, and print text in a window to
 * examine its pixels.
 */
#include "platform/engine/text/font.h"

#include <functional>

#include "base/file.h"
#include "platform/engine/assets/stored_data.h"
#include "platform/engine/render/quad_batch.h"
#include "platform/engine/render/texture_2d.h"
#include "platform/engine/text/backend/font_face.h"
#include "support/engine/block_font_file.h"
#include "support/render/render_test.h"
#include "support/temp_folder.h"

namespace OrvanEngine {
namespace {

constexpr FontStyle kNormal = FontStyle::Normal;

// Consecutive code points make many distinct glyphs cheaply: from U+4E00, a count of 3 gives
// U+4E00, U+4E01 and U+4E02.
std::u32string Ideographs(char32_t first, std::size_t count) {
  std::u32string text;
  while (text.size() < count) text += static_cast<char32_t>(first + text.size());
  return text;
}

// The rebuild event is static and outlives a test, so the handler, which captures this fixture,
// must be removed before the fixture goes. The removal needs no font, so a test may set `font` to
// null.
class Fonts : public test::EngineTest {
 protected:
  Fonts() { Font::add_textureRebuilt(handler_); }
  ~Fonts() override { Font::remove_textureRebuilt(handler_); }

  // Looks up without requesting, so nullopt means that the glyph is not in the texture at this
  // size and style.
  std::optional<CharacterInfo> Info(char32_t character, int size, FontStyle style = kNormal) {
    CharacterInfo info;
    return font->GetCharacterInfo(character, info, size, style) ? std::optional(info)
                                                                : std::nullopt;
  }

  // Asked for anew at each use, so the helpers follow whatever texture the material has now.
  Texture2D& texture() { return *Cast<Texture2D>(font->get_material()->get_mainTexture()); }

  /// The coverage that the glyph's texture coordinates lead to.
  std::vector<float> Coverage(char32_t character, int size) {
    // Throws if the glyph was not requested before, which fails the test.
    const CharacterInfo info = Info(character, size).value();
    // Texture coordinates are fractions of the current size, so they are scaled back to whole
    // texels. Rounding absorbs the error of the division, which truncation could turn into the
    // texel before.
    const int left = Mathf::RoundToInt(info.uvBottomLeft.x * texture().get_width());
    const int bottom = Mathf::RoundToInt(info.uvBottomLeft.y * texture().get_height());
    std::vector<float> coverage;
    // Rows run from the bottom up, so the texel at x, y of the glyph is element y * width + x.
    for (int y = 0; y < info.maxY - info.minY; ++y) {
      for (int x = 0; x < info.maxX - info.minX; ++x) {
        coverage.push_back(texture().GetPixel(left + x, bottom + y).a);
      }
    }
    return coverage;
  }

  Ref<Font> font = test::LoadTestFont();
  int notices = 0;
  // Does nothing by default, but is not empty: calling an empty std::function would throw from the
  // handler.
  std::function<void()> on_notice = [] {};

 private:
  Delegate<void(Ref<Font>)> handler_ = [this](Ref<Font>) {
    ++notices;
    on_notice();
  };
};

TEST_F(Fonts, GlyphsAreKnownAtTheSizeAndStyleRequested) {
  font->RequestCharactersInTexture("ag 战\U0010FFFD", 40, kNormal);
  font->RequestCharactersInTexture("a", 40, FontStyle::Bold);
  // An ideograph is as wide as the em, so its advance equals the size.
  EXPECT_EQ(Info(U'战', 40)->advance, 40);
  // The tail of the g hangs below the baseline, which is at 0, while the a stands on it.
  EXPECT_LT(Info('g', 40)->minY, -5);
  EXPECT_NEAR(Info('a', 40)->minY, 0, 1);
  EXPECT_GT(Info('a', 40, FontStyle::Bold)->advance, Info('a', 40)->advance);
  EXPECT_GT(Info(' ', 40)->advance, 0);
  EXPECT_EQ(Info(' ', 40)->maxX, Info(' ', 40)->minX);
  // Neither pair was requested: the a exists at 40 only, and the g only in the normal style.
  EXPECT_FALSE(Info('a', 41) || Info('g', 40, FontStyle::Bold));
  EXPECT_EQ(notices, 0);
}

// The test font has no emoji, and nothing of the last plane.
TEST_F(Fonts, ACharacterThatTheTypefaceLacksShowsAsABoxUnlessNoTextShowsIt) {
  // An emoji, a character of the last plane, an invisible tag character, a variation selector and
  // a tab. The first two get the box, and the other three get no glyph.
  font->RequestCharactersInTexture(U"\U0001F600\U0010FFFD\U000E0020\uFE0F\t", 32, kNormal);
  const CharacterInfo box = Info(U'\U0001F600', 32).value();
  EXPECT_EQ(box.minY, 0) << "on the baseline";
  EXPECT_GT(box.advance, box.maxX - box.minX);
  EXPECT_TRUE(Info(U'\U0010FFFD', 32));
  EXPECT_FALSE(font->HasCharacter(U'\U0001F600'));

  const int width = box.maxX - box.minX, height = box.maxY - box.minY;
  ASSERT_GE(width, 3);
  ASSERT_GE(height, 3);
  const std::vector<float> coverage = Coverage(U'\U0001F600', 32);
  // Row 0 is the bottom one, so height - 1 is the top edge of the box.
  const auto at = [&](int x, int y) { return coverage[y * width + x]; };
  EXPECT_EQ(at(0, 0), 1);
  EXPECT_EQ(at(width - 1, height / 2), 1);
  EXPECT_EQ(at(width / 2, height - 1), 1);
  EXPECT_EQ(at(width / 2, height / 2), 0) << "hollow";

  for (const char32_t unseen : {U'\U000E0020', U'\uFE0F', U'\t'}) {
    EXPECT_FALSE(Info(unseen, 32)) << static_cast<int>(unseen);
  }
}

// Its em is 16 units, and its glyphs are drawn in 1024ths of one: they are 48 ems high.
TEST(FontFaceTest, DrawsNoGlyphThatTheLargestTextureCouldNotHold) {
  const base::Bytes file = test::BlockFontFile(16);
  FontFace face(file);
  // At 85 pixels the glyph is 85 * 48 = 4080 high and still fits. One size more makes it 4128,
  // which is refused.
  EXPECT_EQ(face.Draw('A', 85, false, false).value().height, 85 * 48);
  EXPECT_FALSE(face.Draw('A', 86, false, false));
  EXPECT_FALSE(face.Draw('A', Font::kMaxSize, true, true));
}

// The handler's own request outgrows the texture again. That second notice must come after the
// handler has returned, not from within it, or depth would be 1 on entry.
TEST_F(Fonts, GrowingKeepsTheGlyphsAndIsAnnouncedAgainWhenAHandlerCausesMore) {
  font->RequestCharactersInTexture("a", 30, kNormal);
  const std::vector<float> before = Coverage('a', 30);
  const Texture2D* const first_texture = &texture();

  int depth = 0;
  int width_last_announced = 0;
  on_notice = [&] {
    EXPECT_EQ(depth++, 0);
    width_last_announced = texture().get_width();
    // During the second notice these glyphs are already there, so the repeated request changes
    // nothing and the notices end at two.
    font->RequestCharactersInTexture(Ideographs(U'一', 400), 60, kNormal);
    --depth;
  };
  font->RequestCharactersInTexture(Ideographs(U'一', 100), 30, kNormal);
  EXPECT_EQ(notices, 2);
  // The last notice came after the last growth, so whoever laid out text in it has valid
  // coordinates.
  EXPECT_EQ(width_last_announced, texture().get_width());
  // The texture grows in place: the object stays the same, and so do pointers to it.
  EXPECT_EQ(&texture(), first_texture);
  // The coordinates are looked up again here, since growing changes the fractions even where the
  // texels stay.
  EXPECT_EQ(Coverage('a', 30), before);
}

TEST_F(Fonts, AFullTextureMakesRoomAndTextsThatCanNeverFitDoNotHang) {
  font->RequestCharactersInTexture("a", 30, kNormal);
  // Asks for the b again at each rebuild, as a text on the screen would. That is why the b
  // survives below and the a, which nobody asks for again, does not.
  on_notice = [&] { font->RequestCharactersInTexture("b", 30, kNormal); };
  for (const char32_t character : Ideographs(U'鐀', 80)) {
    RunFrames();  // What the frames before asked for is no longer in use.
    font->RequestCharactersInTexture(std::u32string(1, character), Font::kMaxSize, kNormal);
    ASSERT_TRUE(Info(character, Font::kMaxSize));
  }
  EXPECT_FALSE(Info('a', 30));
  EXPECT_TRUE(Info('b', 30));

  // Two sets of 90 huge glyphs compete: a request for one set makes the handler ask for the other.
  // This has to end with a warning instead of rebuilding for ever.
  on_notice = [&] { font->RequestCharactersInTexture(Ideographs(U'鐀', 90), INT_MAX, kNormal); };
  font->RequestCharactersInTexture(Ideographs(U'驀', 90), INT_MAX, kNormal);
  EXPECT_THAT(log.TakeWarnings(), testing::Contains(testing::HasSubstr("no room")));
}

TEST_F(Fonts, FontsOfOneFileShareItAndEachOutlivesTheOther) {
  Ref<Font> twin = test::LoadTestFont();
  font->RequestCharactersInTexture("a", 30, kNormal);
  // Lets go of the first font before the twin draws, so the twin must hold the shared file itself.
  font = nullptr;
  twin->RequestCharactersInTexture("战a", 40, kNormal);
  CharacterInfo info;
  ASSERT_TRUE(twin->GetCharacterInfo(U'战', info, 40, kNormal));
  EXPECT_EQ(info.advance, 40);
  EXPECT_FALSE(twin->GetCharacterInfo('a', info, 30, kNormal));  // Each keeps its own glyphs.
}

// As a font in a bundle's file is read: from the file, block by block, as glyphs are drawn.
class StoredFonts : public Fonts {
 protected:
  // Puts the font 18 bytes into the file, so a read that forgets the offset gets wrong bytes.
  static constexpr std::string_view kBefore = "the bundle's table";

  // The base class has already loaded a font from memory. It is replaced here by one that reads
  // from the file.
  StoredFonts() {
    const std::string text(base::AsText(file));
    path = folder.Write("data", std::string(kBefore) + text + "the next record");
    font = MakeRef<Font>();
    font->AdoptStored(Stored());
  }

  /// Through a handle of its own, which goes when the bundle closes.
  StoredData Stored() const {
    // The checksum is taken from the bytes in memory, not from the disk, so a file that was
    // overwritten no longer matches it.
    return StoredData(std::make_shared<const base::File>(path, base::File::Mode::kRead),
                      kBefore.size(), file.size(), 0, base::Crc32c(file));
  }

  // The offset counts from the start of the font, not of the file.
  void Overwrite(std::size_t offset, base::ByteView bytes) const {
    base::File(path, base::File::Mode::kUpdate).WriteAt(kBefore.size() + offset, bytes);
  }

  const base::Bytes file = test::TestFontFile();
  test::TempFolder folder;
  std::string path;
};

TEST_F(StoredFonts, DrawAsFromMemoryAfterTheirBundleClosed) {
  const Ref<Font> loaded = test::LoadTestFont();
  loaded->RequestCharactersInTexture("ag 战", 40, kNormal);
  font->RequestCharactersInTexture("ag 战", 40, kNormal);
  for (const char32_t character : std::u32string_view(U"ag 战")) {
    CharacterInfo expected;
    ASSERT_TRUE(loaded->GetCharacterInfo(character, expected, 40, kNormal));
    const std::optional<CharacterInfo> info = Info(character, 40);
    ASSERT_TRUE(info);
    // Only the metrics are compared, since the two fonts may place a glyph differently in their
    // textures.
    EXPECT_EQ(
        std::tie(info->advance, info->minX, info->maxX, info->minY, info->maxY),
        std::tie(expected.advance, expected.minX, expected.maxX, expected.minY, expected.maxY));
  }
  // Equal metrics would not reveal an empty picture, so at least one texel must be nearly full.
  EXPECT_GT(std::ranges::max(Coverage(U'战', 40)), 0.9f);
}

TEST_F(StoredFonts, AreRefusedWhenDamagedAndDrawNothingThatChangedSince) {
  Overwrite(file.size() / 2, base::ToBytes("damage"));
  // Adopting checks the whole font, so damage in the middle is found before any glyph needs it.
  EXPECT_THAT([&] { MakeRef<Font>()->AdoptStored(Stored()); },
              testing::ThrowsMessage<base::Error>(testing::HasSubstr("damaged")));

  // What was drawn before stays. An update that reuses the space leaves the rest missing.
  font->RequestCharactersInTexture("a", 40, kNormal);
  Overwrite(0, base::Bytes(file.size(), 0));
  font->RequestCharactersInTexture("战斗", 40, kNormal);
  // The a is already in the texture and needs no further read.
  EXPECT_TRUE(Info('a', 40));
  EXPECT_FALSE(Info(U'战', 40) || Info(U'斗', 40));
  // Two characters failed, yet the change is reported once.
  EXPECT_THAT(log.TakeWarnings(), testing::ElementsAre(testing::HasSubstr("has changed")));
  // Now the file ends where the font began, so reads find nothing at all instead of other bytes.
  base::File(path, base::File::Mode::kUpdate).Resize(kBefore.size());
  font->RequestCharactersInTexture("胜利", 40, kNormal);
  EXPECT_FALSE(Info(U'胜', 40) || Info(U'利', 40));
}

class Printing : public test::RenderTest {
 protected:
  Printing() : RenderTest(320, 200) { NewPixelCamera(); }

  void Print(std::u32string_view text, Vector2 pen, FontStyle style, Color color) {
    // The request must come before the lookups: it draws the glyphs, and it may rebuild the
    // texture and so move their coordinates.
    font->RequestCharactersInTexture(text, 32, style);
    const Handle<MeshRenderer> label = NewQuad({}, font->get_material());
    QuadBatch batch;
    for (const char32_t character : text) {
      CharacterInfo c;
      font->GetCharacterInfo(character, c, 32, style);
      const auto at = [&](int x, int y) { return pen + Vector2(x, y); };
      // Corners go from bottom left over top left and top right to bottom right, relative to the
      // pen on the baseline.
      batch.Add(
          {at(c.minX, c.minY), at(c.minX, c.maxY), at(c.maxX, c.maxY), at(c.maxX, c.minY)},
          Rect::MinMaxRect(c.uvBottomLeft.x, c.uvBottomLeft.y, c.uvTopRight.x, c.uvTopRight.y),
          color);
      pen.x += c.advance;
    }
    batch.WriteTo(*label->GetComponent<MeshFilter>()->get_mesh());
  }

  /// The lit pixels of a block.
  int Ink(int left, int bottom, int width, int height) {
    const Image picture = window.Picture();
    int ink = 0;
    for (int i = 0; i < width * height; ++i) {
      // Only red is tested, so yellow and white text counts and cyan text does not. The index
      // walks the block by rows: with a width of 32, i = 35 is column 3 of row 1.
      ink += picture.At(left + i % width, bottom + i / width).r > 128;
    }
    return ink;
  }

  Ref<Font> font = test::LoadTestFont();
};

TEST_F(Printing, ChineseStandsUprightAndLaterGlyphsReachTheDevice) {
  Print(U"上 Skirmish 战斗", {0, 160}, FontStyle::Normal, Color::get_yellow());
  // Sends the texture to the device once, so the glyphs printed next must reach it as a later
  // change.
  RunFrames();
  Print(U"下 Bold 胜利", {0, 110}, FontStyle::Bold, Color::get_white());
  Print(U"Italic jump 英雄", {0, 60}, FontStyle::Italic, Color::get_cyan());
  RunFrames();
  window.Keep("text");

  // One has its long stroke at the bottom, and the other at the top.
  EXPECT_GT(Ink(0, 155, 32, 8), 2 * Ink(0, 181, 32, 8));
  // The second line stands on 110: its upper strip begins at 131 and its lower one at 105.
  EXPECT_GT(Ink(0, 131, 32, 8), 2 * Ink(0, 105, 32, 8));
  // Empty space beside the upright stroke; a quad filled without regard to coverage would light
  // it.
  EXPECT_THAT(window.Pixel(1, 185), test::Shows(Color::get_black()));
}

}  // namespace
}  // namespace OrvanEngine
