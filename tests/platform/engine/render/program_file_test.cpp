/*
 * Writes a program file to bytes and parses it back, then spoils it in one way at a time to see
 * that Parse refuses it. The checking is done on reading: Write puts out the values it is given,
 * so a draw that cannot be is made by writing it. No driver or window is needed.
 */
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "platform/engine/render/backend/gl_program_file.h"

namespace OrvanEngine::gl {
namespace {

// Some values lie right at their limit: a side of 8192 and a filter and wrap of 2 are accepted,
// while 8193 and 3 are refused further down.
FirstDraw TexturedDraw() {
  FirstDraw draw = {.microseconds = 900};
  draw.setting.attributes = 0b11;
  draw.setting.texture_count = 1;
  draw.setting.textures[0] = {.width = 8192, .height = 3, .mipmaps = 1, .filter = 2, .wrap = 2};
  return draw;
}

// A start draws with what a file says of a program's first draw, so each value of it must be one
// that a draw can have; a file that holds any other is not ours.
TEST(ProgramFile, ReadsBackWhatItWroteAndRefusesADrawThatCannotBe) {
  const ProgramFile file = {"key", 0x8741, "binary", TexturedDraw()};
  const std::string bytes = file.Write();
  const std::optional<ProgramFile> read = ProgramFile::Parse(bytes);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->key, "key");
  EXPECT_EQ(read->binary, "binary");
  EXPECT_EQ(read->format, 0x8741u);
  EXPECT_EQ(read->first_draw->setting, file.first_draw->setting);
  EXPECT_TRUE(ProgramFile::Parse(ProgramFile{"key", 1, "b"}.Write())) << "no draw yet";

  using Change = std::function<void(DrawSetting&)>;
  // Each case changes one value in a fresh copy, so a refusal can be put down to that value.
  // Texture slot 7 is checked although texture_count is 1, so unused slots must hold acceptable
  // values too.
  for (const auto& [what, change] : std::initializer_list<std::pair<const char*, Change>>{
           {"a filter past the last", [](DrawSetting& s) { s.textures[0].filter = 3; }},
           {"a negative filter", [](DrawSetting& s) { s.textures[0].filter = -1; }},
           {"a wrap past the last", [](DrawSetting& s) { s.textures[0].wrap = 3; }},
           {"an unused texture's wrap", [](DrawSetting& s) { s.textures[7].wrap = 9; }},
           {"a side of 0", [](DrawSetting& s) { s.textures[0].width = 0; }},
           {"a side too long", [](DrawSetting& s) { s.textures[0].height = 8193; }},
           {"a mip flag of 2", [](DrawSetting& s) { s.textures[0].mipmaps = 2; }},
           {"more textures than kept", [](DrawSetting& s) { s.texture_count = 9; }},
           {"an unknown attribute", [](DrawSetting& s) { s.attributes |= 1u << 7; }},
           {"points", [](DrawSetting& s) { s.primitive = GL_POINTS; }},
           {"a switch of 2", [](DrawSetting& s) { s.skinned = 2; }},
           {"an unknown factor",
            [](DrawSetting& s) { s.pass.blend_factors[3] = GL_CONSTANT_COLOR; }},
           {"no comparison", [](DrawSetting& s) { s.pass.depth_test = 0; }},
           {"an unknown stencil step", [](DrawSetting& s) { s.pass.stencil_pass = GL_LESS; }},
           {"both faces culled", [](DrawSetting& s) { s.pass.cull_face = GL_FRONT_AND_BACK; }},
           {"no winding", [](DrawSetting& s) { s.pass.front_face = 0; }},
           {"an offset of NaN", [](DrawSetting& s) { s.pass.offset_units = std::nanf(""); }},
           {"a colour mask of 3", [](DrawSetting& s) { s.pass.color_mask[1] = 3; }}}) {
    ProgramFile spoilt = file;
    change(spoilt.first_draw->setting);
    EXPECT_FALSE(ProgramFile::Parse(spoilt.Write())) << what;
  }

  // The length has to match exactly: one byte more or one byte less and the whole file is refused,
  // not just its draw.
  EXPECT_FALSE(ProgramFile::Parse(bytes + "x")) << "bytes after the draw";
  EXPECT_FALSE(ProgramFile::Parse(bytes.substr(0, bytes.size() - 1))) << "a draw cut short";
  EXPECT_FALSE(ProgramFile::Parse(ProgramFile{"key", 1, ""}.Write())) << "no binary";
  // The binary alone is as large as the limit, so with the key and the rest around it the file is
  // over.
  const std::string too_large(ProgramFile::kMostBytes, 'b');
  EXPECT_FALSE(ProgramFile::Parse(ProgramFile{"key", 1, too_large}.Write()));
}

}  // namespace
}  // namespace OrvanEngine::gl
