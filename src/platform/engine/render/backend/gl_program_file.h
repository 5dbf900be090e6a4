#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <GLES3/gl3.h>

#include "platform/engine/render/backend/gl_first_draw.h"

namespace OrvanEngine::gl {

/// The file in which a linked program is kept: the key that it was kept under (the driver and the
/// texts of the program's stages), the driver's binary and its format, and how the program was
/// first drawn, once that is known. Values lie as they do in memory, in this CPU's order.
struct ProgramFile {
  /// Far more than a driver's binary and a program's texts come to (the sample's files are 9 to
  /// 18 KiB): a larger file is not ours, and is never read.
  static constexpr std::uint64_t kMostBytes = 16 << 20;

  std::string_view key;
  GLenum format = 0;
  std::string_view binary;  ///< Never empty.
  std::optional<FirstDraw> first_draw;

  /// What the bytes hold, which it refers to; nothing unless every part is whole and every value
  /// is one that a draw can have, with nothing after.
  static std::optional<ProgramFile> Parse(std::string_view bytes);

  std::string Write() const;
};

/// Whether a draw could have been in that setting, every value of it one that the device makes.
bool IsPossible(const FirstDraw& draw);

}  // namespace OrvanEngine::gl
