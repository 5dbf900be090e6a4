// The files in which linked programs are kept, read as a start reads them, and what a start would
// make of a first draw that one holds, all without a driver.

#include <stdexcept>

#include "platform/engine/render/backend/gl_program_file.h"
#include "platform/engine/render/backend/gl_stand_ins.h"
#include "support/fuzz/fuzz.h"

using namespace OrvanEngine;
using namespace OrvanEngine::gl;

std::vector<base::Bytes> fuzz::Seeds() {
  FirstDraw draw = {.microseconds = 4200};
  draw.setting.pass.blend = GL_TRUE;
  draw.setting.pass.blend_factors[0] = GL_SRC_ALPHA;
  draw.setting.pass.blend_factors[1] = GL_ONE_MINUS_SRC_ALPHA;
  draw.setting.attributes = 0b1011011;
  draw.setting.skinned = GL_TRUE;
  draw.setting.texture_count = 2;
  draw.setting.textures[0] = {.width = 256, .height = 100, .mipmaps = 1, .filter = 2};
  draw.setting.textures[1] = {.width = 64, .height = 64, .alpha_only = 1, .wrap = 1};
  const std::string key = "Vendor\nRenderer\nOpenGL ES 3.0\n12\nvoid main(){}\n12\nvoid main(){}";
  const std::string binary(300, '\x5a');
  return {base::ToBytes(ProgramFile{key, 0x8741, binary, draw}.Write()),
          base::ToBytes(ProgramFile{key, 1, "b"}.Write())};
}

void fuzz::Run(base::ByteView input) {
  const std::optional<ProgramFile> file = ProgramFile::Parse(base::AsText(input));
  if (!file) return;
  if (file->Write() != base::AsText(input)) {
    throw std::logic_error("A kept program's file does not read back as it was written");
  }
  if (!file->first_draw) return;
  const DrawSetting& setting = file->first_draw->setting;
  StandIns stand_ins;
  stand_ins.MeshWith(setting.attributes);
  for (std::uint32_t unit = 0; unit < setting.texture_count; ++unit) {
    stand_ins.Like(setting.textures[unit]);
  }
}
